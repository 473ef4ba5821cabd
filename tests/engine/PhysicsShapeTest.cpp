// Collider outlines: invalid polygons are refused without a crash, valid ones are reordered and split.
#include <cmath>

#include "engine/media/physics/ConvexPath.h"
#include "PhysicsFixture.h"

using namespace eng;
using physics_test::PhysicsFixture;

namespace {
// Checks how polygon outlines become collision shapes, mostly through colliders living in the
// fixture's engine and at the end by calling the path helpers directly. The collider tests set
// points, a path or a scale, then read the shape count, the log and point overlaps straight away,
// without stepping first. The log is shared state, so it is cleared wherever an earlier message
// could satisfy or spoil a later check.
struct Physics_Polygon : PhysicsFixture {};

// The string in what names both the trace and the game object, so the log can be searched for it.
// The reason is only a fragment of the expected message.
struct BadPath {
    const char* what;
    std::vector<Vec2> points;
    const char* reason;
};

// Corner i lies at angle 2 pi i / corners, so corner 0 is at (radius, 0) in either direction. The
// clockwise flag negates the angle, which reverses the winding but keeps the same outline.
std::vector<Vec2> Ring(int corners, float radius, bool clockwise = false) {
    std::vector<Vec2> out;
    for (int i = 0; i < corners; ++i) {
        float a = (clockwise ? -1.0f : 1.0f) * 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}
}  // namespace

TEST_F(Physics_Polygon, InvalidPathsAreRefusedWithALoggedReason) {
    // The concave and bow tie outlines turn both left and right along the way. The five-pointed
    // star turns the same way at every corner, 144 degrees each and 720 in total, so the sign of
    // the turns alone cannot reveal it; that is why it has its own reason.
    const std::vector<BadPath> cases = {
        {"collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, "collinear"},
        {"two points", {{0, 0}, {1, 1}}, "at least 3 distinct points"},
        {"repeated points", {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {0, 0}}, "at least 3 distinct points"},
        {"NaN", {{0, 0}, {NAN, 1}, {1, 0}}, "not a finite number"},
        {"infinite", {{0, 0}, {1, INFINITY}, {1, 0}}, "not a finite number"},
        {"concave", {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}, "not convex"},
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 1}}, "not convex"},
        {"star drawn point to point",
         {Ring(5, 1)[0], Ring(5, 1)[2], Ring(5, 1)[4], Ring(5, 1)[1], Ring(5, 1)[3]},
         "crosses itself"},
        {"empty", {}, "at least 3 distinct points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases expect the same reason, so a message left from an earlier one would let a
        // silent refusal pass.
        Log::Clear();
        auto* poly = Object(c.what, {0, 0})->AddComponent<PolygonCollider2D>();
        poly->SetPoints(c.points);
        EXPECT_EQ(poly->shapeCount(), 0);
        EXPECT_TRUE(Logged(c.reason));
        EXPECT_TRUE(Logged(c.what));  // the message names the object
        engine.Destroy(&poly->gameObject());
        // Stepping after each refusal makes the world simulate in between, not just in the final
        // drop.
        engine.Step(1.0f / 60);
    }
    // The world is still sound: a body falls onto a valid floor after all of that.
    Box("floor", {0, -0.5f}, {4, 1});
    auto* rb = Box("crate", {0, 1}, {0.5f, 0.5f})->gameObject().AddComponent<Rigidbody2D>();
    Run(1.5f);
    // The floor is 1 high and centred at -0.5, so its top is at 0; a crate 0.5 high rests with its
    // centre at 0.25.
    EXPECT_NEAR(rb->transform().position().y, 0.25f, 0.03f);
}

TEST_F(Physics_Polygon, ScaleThatFlattensABoxIsRefusedAndRecovers) {
    auto* box = Box("flat", {0, 0});
    box->transform().SetLocalScale(Vec3{1, 0, 1});
    // A y scale of 0 puts all corners on one line. The count is read without a step, so a scale
    // change has to show at once.
    EXPECT_EQ(box->shapeCount(), 0);
    EXPECT_TRUE(Logged("flat"));
    box->transform().SetLocalScale(Vec3{-2, 1, 1});  // mirrored: the winding flips, still accepted
    EXPECT_EQ(box->shapeCount(), 1);
    EXPECT_TRUE(box->OverlapPoint({0.9f, 0.4f}));
    EXPECT_FALSE(box->OverlapPoint({1.1f, 0}));
}

TEST_F(Physics_Polygon, ClockwiseAndLargePathsAreAccepted) {
    auto* poly = Object("round", {5, 5})->AddComponent<PolygonCollider2D>();
    poly->SetPoints(Ring(12, 1, /*clockwise=*/true));
    EXPECT_EQ(poly->shapeCount(), 2);  // 12 corners: two fan pieces of at most 8
    for (int i = 0; i < 12; ++i) {
        // The half step aims at the middle of an edge, where the 12-gon is closest to its centre:
        // cos(15 degrees) is about 0.966. So 0.9 is inside and 1.05 outside in each sector, and a
        // lost fan piece would show as a hole.
        float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / 12;
        EXPECT_TRUE(poly->OverlapPoint({5 + 0.9f * std::cos(a), 5 + 0.9f * std::sin(a)})) << "sector " << i;
        EXPECT_FALSE(poly->OverlapPoint({5 + 1.05f * std::cos(a), 5 + 1.05f * std::sin(a)}))
            << "sector " << i;
    }
    Bounds2D b = poly->bounds();
    EXPECT_NEAR(b.center.x, 5.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-4f);
}

TEST_F(Physics_Polygon, OneBadPathLeavesTheOthersWorking) {
    auto* poly = Object("pair", {0, 0})->AddComponent<PolygonCollider2D>();
    poly->SetPath(0, {{0, 0}, {1, 0}, {0, 1}});
    poly->SetPath(1, {{5, 5}, {6, 6}});
    poly->SetPath(2, {{3, 0}, {4, 0}, {4, 1}, {3, 1}});
    // The triangle and the square give one shape each; the two-point path between them gives none
    // and keeps its index in the message.
    EXPECT_EQ(poly->shapeCount(), 2);
    EXPECT_TRUE(Logged("path 1: needs at least 3 distinct points"));
    EXPECT_TRUE(poly->OverlapPoint({0.2f, 0.2f}));
    EXPECT_TRUE(poly->OverlapPoint({3.5f, 0.5f}));

    // Fixing the path rebuilds it; the error is not repeated every step meanwhile.
    Log::Clear();
    // The world runs on with path 1 still bad, so a rebuild attempted on each step would log the
    // error again.
    Run(0.25f);
    EXPECT_FALSE(Logged("path 1"));
    poly->SetPath(1, {{5, 5}, {6, 5}, {6, 6}});
    EXPECT_EQ(poly->shapeCount(), 3);
}

TEST(Physics_ConvexPath, CleansStraightPointsAndWelds) {
    // Mid-edge points and near-duplicates go; the corners stay, counter-clockwise.
    std::vector<Vec2> square = {{0, 0}, {0, 2}, {0, 2.0001f}, {2, 2}, {2, 1}, {2, 0}, {1, 0}};
    // The input runs clockwise, so the positive area below also proves the reversal. The points
    // 0.0001 apart fall within the 0.005 tolerance and count as one.
    ConvexPathResult r = CleanConvexPath(square, 0.005f);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.points.size(), 4u);
    EXPECT_GT(SignedArea2(r.points), 0);

    // A fan keeps every corner and shares corner 0; pieces never exceed the limit.
    auto ring = Ring(20, 1);
    auto pieces = SplitConvexFan(ring, 8);
    float area = 0;
    for (auto& p : pieces) {
        EXPECT_LE(p.size(), 8u);
        EXPECT_EQ(p.front(), ring.front());
        area += SignedArea2(p);
    }
    // Fan pieces meet only along lines from corner 0, so their signed areas add up to the whole; a
    // missing or flipped piece would change the sum.
    EXPECT_NEAR(area, SignedArea2(ring), 1e-4f);
}
