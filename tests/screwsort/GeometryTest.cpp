// Polygon predicates the validator and the picking rely on.
#include <gtest/gtest.h>

#include <cmath>

#include "screwsort/rules/Geometry.h"

using namespace screwsort::geom;

// Checks the polygon predicates on small hand-made shapes whose answers can be worked out on
// paper. Most come in near pairs, one accepted and one refused, so that the boundary of each rule
// is pinned down.
TEST(ScrewRules_Geometry, ConvexCounterClockwiseOnly) {
    const Polygon square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(IsConvexCcw(square));
    EXPECT_FALSE(IsConvexCcw(Polygon(square.rbegin(), square.rend())));            // clockwise
    EXPECT_FALSE(IsConvexCcw(Polygon{{0, 0}, {2, 0}, {1, 0.5}, {2, 2}, {0, 2}}));  // dent
    // A pentagram turns left at every point yet winds twice.
    Polygon star;
    // Each step turns 144 degrees, so five steps make 720 degrees, two full turns. Looking only at
    // the sign of each corner would accept this shape.
    for (int k = 0; k < 5; ++k) {
        const double a = k * 4 * 3.14159265358979 / 5;
        star.push_back(Vec2{std::cos(a), std::sin(a)});
    }
    EXPECT_FALSE(IsConvexCcw(star));
    EXPECT_TRUE(IsConvexCcw(Polygon{{0, 0}, {1, 0}, {2, 0}, {2, 1}}));  // collinear run allowed
}

TEST(ScrewRules_Geometry, SimplePolygon) {
    EXPECT_TRUE(IsSimplePolygon(Polygon{{0, 0}, {2, 0}, {2, 1}, {1, 0.5}, {0, 1}}));
    EXPECT_FALSE(IsSimplePolygon(Polygon{{0, 0}, {1, 1}, {1, 0}, {0, 1}}));  // bow tie
    EXPECT_FALSE(IsSimplePolygon(Polygon{{0, 0}, {1, 0}, {1, 1}, {1, 0}}));  // repeated point
}

TEST(ScrewRules_Geometry, ConvexOverlapIgnoresTouching) {
    const Polygon a = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(ConvexPolygonsOverlap(a, Polygon{{0.5, 0.5}, {2, 0.5}, {2, 2}, {0.5, 2}}));
    // The squares share the edge x = 1 but no area.
    EXPECT_FALSE(ConvexPolygonsOverlap(a, Polygon{{1, 0}, {2, 0}, {2, 1}, {1, 1}}));
    EXPECT_FALSE(ConvexPolygonsOverlap(a, Polygon{{1.5, 1.5}, {2.5, 1.5}, {2.5, 2.5}}));
}

TEST(ScrewRules_Geometry, PointInConcavePolygon) {
    const Polygon ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_TRUE(PointInPolygon({0.5, 1.5}, ell));
    // This point lies in the notch of the L, though inside its 2 by 2 bounding box.
    EXPECT_FALSE(PointInPolygon({1.5, 1.5}, ell));
    EXPECT_TRUE(PointInPolygon({2, 0.5}, ell, 1e-9));  // on the boundary
}
