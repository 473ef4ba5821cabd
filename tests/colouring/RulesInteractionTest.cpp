// The colouring screen's interaction rules: picking with its tolerance, zoom and pan limits, aid
// counters, the rating rule, colour difference references, the effect transform and the mail link.
#include <gtest/gtest.h>

#include "colouring/rules/Aids.h"
#include "colouring/rules/ColorComparison.h"
#include "colouring/rules/Effects.h"
#include "colouring/rules/GestureMath.h"
#include "colouring/rules/Picking.h"

using namespace colouring;

namespace {

// A square region as two triangles, corner (x, y), side `w`.
struct Square {
    std::vector<Point2> v;
    std::vector<int> idx{0, 1, 2, 0, 2, 3};
    Bounds box;
    Square(float x, float y, float w) : v{{x, y}, {x + w, y}, {x + w, y + w}, {x, y + w}}, box{x, y, w, w} {}
    PickShape<Point2> Shape(bool grey = true) const { return {box, &v, &idx, grey}; }
};

}  // namespace

TEST(ColouringPicking, ToleranceNearestCentroidInsideAndTopLayer) {
    const Square small(0, 0, 0.1f), other(0.5f, 0, 0.1f), under(0, 0, 1), top(0.2f, 0.2f, 0.3f);
    // A tap just outside a small region, within 0.2, still picks it.
    EXPECT_EQ(GetHighestLayer<Point2>({{small.Shape()}}, {0.15f, 0.05f}, 0.2f), 0);
    // Outside the grown box: nothing.
    EXPECT_EQ(GetHighestLayer<Point2>({{small.Shape()}}, {0.35f, 0.05f}, 0.2f), std::nullopt);
    // Two candidates: the nearer centroid wins (whatever the layer order).
    EXPECT_EQ(GetHighestLayer<Point2>({{small.Shape()}, {other.Shape()}}, {0.2f, 0.05f}, 0.2f), 0);
    EXPECT_EQ(GetHighestLayer<Point2>({{small.Shape()}, {other.Shape()}}, {0.42f, 0.05f}, 0.2f), 1);
    // Inside wins at once, checking from the top layer down.
    EXPECT_EQ(GetHighestLayer<Point2>({{under.Shape()}, {top.Shape()}}, {0.3f, 0.3f}, 0.2f), 1);
    EXPECT_EQ(GetHighestLayer<Point2>({{top.Shape()}, {under.Shape()}}, {0.3f, 0.3f}, 0.2f), 1);
    // Only highlighted shapes take part.
    EXPECT_EQ(GetHighestLayer<Point2>({{under.Shape()}, {top.Shape(false)}}, {0.3f, 0.3f}, 0.2f), 0);
    // A negative tolerance leaves only taps inside.
    EXPECT_EQ(GetHighestLayer<Point2>({{small.Shape()}}, {0.15f, 0.05f}, -0.04f), std::nullopt);
}

TEST(ColouringPicking, ToleranceShrinksAsThePanRangeGrows) {
    struct Case {
        float width, factor;
    } cases[] = {{0, 0.2f}, {5, 0.1f}, {10, 0.2f}, {12, -0.04f}};
    for (const Case& c : cases) EXPECT_NEAR(UpdateBufferFactor(c.width), c.factor, 1e-6) << c.width;
}

TEST(ColouringGestures, ZoomIsCappedAndSlowsWhenClose) {
    EXPECT_FLOAT_EQ(ZoomedSize(12, 0, 12), 12);
    EXPECT_FLOAT_EQ(ZoomedSize(12, -500, 12), 12);      // never above the start size
    EXPECT_FLOAT_EQ(ZoomedSize(1.2f, 5000, 12), 1);     // never below 1
    EXPECT_NEAR(ZoomedSize(12, 100, 12), 11, 1e-5);     // factor 1 at size 12
    EXPECT_NEAR(ZoomedSize(1, -100, 12), 1.01f, 1e-5);  // factor 0.01 at size 1
}

TEST(ColouringGestures, PanLimitsGrowWithZoom) {
    const PanLimits d{-1, 1, -2, 2};
    const PanLimits at12 = UpdateTheLimit(d, 12, 12, 0.5f, 0.8f, 0.6f);
    EXPECT_FLOAT_EQ(at12.minX, -1);
    EXPECT_FLOAT_EQ(at12.maxY, 2);
    const PanLimits at1 = UpdateTheLimit(d, 12, 1, 0.5f, 0.8f, 0.6f);
    EXPECT_FLOAT_EQ(at1.maxX, 1 + 11 * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(at1.minY, -2 - 11 * 0.6f);
    float x = 9, y = -9;
    ClampInto(at12, x, y);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, -2);
}

TEST(ColouringAids, RewardsAt40th60thAnd120thRegion) {
    AidCounters c;
    int hints = 0, buckets = 0;
    for (int i = 1; i <= 120; ++i) {
        const Earned e = c.Count();
        hints += e.hint;
        buckets += e.bucket;
        if (i == 40) {
            EXPECT_TRUE(e.hint && !e.bucket);
        } else if (i == 60) {
            EXPECT_TRUE(e.bucket && !e.hint);
        } else if (i == 120) {
            EXPECT_TRUE(e.hint && e.bucket);
        } else if (i == 39 || i == 59 || i == 119) {
            EXPECT_FALSE(e.hint || e.bucket) << i;
        }
    }
    EXPECT_EQ(hints, 3);
    EXPECT_EQ(buckets, 2);
}

TEST(ColouringAids, RatingOnlyAtCounts0Or10AndOncePerRun) {
    for (int count : {0, 10}) {
        bool first = true;
        EXPECT_TRUE(ShouldOfferRating(0, first, count));
        EXPECT_FALSE(ShouldOfferRating(0, first, count));  // once per run
    }
    bool first = true;
    EXPECT_FALSE(ShouldOfferRating(0, first, 3));
    EXPECT_FALSE(ShouldOfferRating(0, first, 0));  // the first completion used the chance
    bool fresh = true;
    EXPECT_FALSE(ShouldOfferRating(1, fresh, 0));  // remind later set
    EXPECT_TRUE(fresh);
}

TEST(ColouringMatching, DeltaEReferencePairs) {
    ColorComparison cc;
    EXPECT_NEAR(cc.CompareTo(Rgba32::Black(), Rgba32::White()), 100.000, 5e-4);
    EXPECT_DOUBLE_EQ(cc.CompareTo({12, 200, 40, 255}, {12, 200, 40, 0}), 0);
    // Pure red against pure green and against pure blue (CIE 1976, D65).
    EXPECT_NEAR(cc.CompareTo({255, 0, 0, 255}, {0, 255, 0, 255}), 170.584, 5e-4);
    EXPECT_NEAR(cc.CompareTo({255, 0, 0, 255}, {0, 0, 255, 255}), 176.333, 5e-4);
}

TEST(ColouringEffects, TextureTransformAccumulates) {
    const Matrix2x3 once = TextureContent({}, {0, 0}, 0, {0.1f, 0.1f});
    EXPECT_FLOAT_EQ(once.a, 0.1f);
    const Matrix2x3 twice = TextureContent(once, {0, 0}, 0, {0.1f, 0.1f});
    EXPECT_NEAR(twice.a, 0.01f, 1e-7);
    const Matrix2x3 moved = TextureContent({}, {2, 3}, 90, {1, 1});
    const Point2 p = moved.Apply({2, 4});  // (0, 1) after the shift, turned a quarter
    EXPECT_NEAR(p.x, -1, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
}

TEST(ColouringFeedback, MailLinkIsEncoded) {
    EXPECT_EQ(FeedbackMailLink("help@example.org", "Torvix Puzzles"),
              "mailto:help@example.org?subject=Torvix%20Puzzles&body=Tell%20us%20How%20we%20can%20improve%20"
              "the%20experience...");
    EXPECT_EQ(FeedbackMailLink("a@b.c?cc=x", "P&Q"),
              "mailto:a@b.c%3Fcc%3Dx?subject=P%26Q&body=" +
                  UrlEncode("Tell us How we can improve the experience..."));
}
