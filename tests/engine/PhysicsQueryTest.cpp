// Ray casts, point and shape overlaps: hit order, layer filters, and what queries skip.
#include <cmath>

#include "PhysicsFixture.h"

using namespace eng;
using physics_test::PhysicsFixture;

namespace {
struct Physics_Raycast : PhysicsFixture {
    std::vector<std::string> HitNames(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.gameObject()->name);
        return out;
    }
};
}  // namespace

TEST_F(Physics_Raycast, ReturnsEveryHitNearestFirst) {
    // Created out of order so the result cannot simply follow creation.
    Box("far", {8, 0});
    Circle("near", {2, 0}, 0.5f);
    Box("mid", {5, 0});
    Box("off the line", {5, 3});

    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(HitNames(hits), (std::vector<std::string>{"near", "mid", "far"}));
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hits[1].point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-3f);

    // A non-unit direction is only a direction; the distance still counts in metres.
    EXPECT_EQ(HitNames(Physics2D::RaycastAll({0, 0}, {10, 0}, 5.0f)),
              (std::vector<std::string>{"near", "mid"}));
    EXPECT_EQ(HitNames(Physics2D::RaycastAll({0, 0}, {1, 0}, kMaxRayDistance, ~(1u << 0))),
              std::vector<std::string>{});
}

TEST_F(Physics_Raycast, ShapesTheRayStartsInAreHitsAtDistanceZero) {
    // The screw picker casts a 1 mm ray down from the touch point to find everything under it.
    Box("plate", {0, 0}, {4, 4}, 2);
    Circle("screw", {0.2f, 0}, 0.3f, 5);
    Box("below", {0, -3}, {1, 1}, 1);

    auto hits = Physics2D::RaycastAll({0.2f, 0.1f}, {0, -1}, 0.001f);
    ASSERT_EQ(HitNames(hits), (std::vector<std::string>{"screw", "plate"}));  // tie: higher layer first
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, (Vec2{0.2f, 0.1f}));

    auto longer = Physics2D::RaycastAll({0.2f, 0.1f}, {0, -1}, 10);
    EXPECT_EQ(HitNames(longer), (std::vector<std::string>{"screw", "plate", "below"}));
}

TEST_F(Physics_Raycast, OneHitPerColliderAndBadRaysAreRefused) {
    // A 12-corner polygon is built from two Box2D pieces; the ray must still report it once.
    auto* poly = Object("round", {3, 0})->AddComponent<PolygonCollider2D>();
    std::vector<Vec2> ring;
    for (int i = 0; i < 12; ++i) ring.push_back({std::cos(i * kPi / 6), std::sin(i * kPi / 6)});
    poly->SetPoints(ring);
    ASSERT_EQ(poly->shapeCount(), 2);
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 2.0f, 1e-3f);

    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 0}).empty());
    EXPECT_TRUE(Physics2D::RaycastAll({NAN, 0}, {1, 0}).empty());
    EXPECT_TRUE(Logged("RaycastAll needs a finite origin"));
}

TEST_F(Physics_Raycast, ShortRaysFarAwayRoundToAPointAndDoNotAbort) {
    // At 1e9 m a 1 mm ray has no length in floats; the ray used to reach Box2D's length assertion.
    Box("far plate", {100, 1e9f}, {1e3f, 1e3f});
    Box("home", {0, 0});
    EXPECT_EQ(HitNames(Physics2D::RaycastAll({100, 1e9f}, {0, -1}, 0.001f)),
              std::vector<std::string>{"far plate"});
    EXPECT_TRUE(Physics2D::RaycastAll({-3e38f, 1e9f}, {-1, 0}, kMaxRayDistance).empty());
    EXPECT_TRUE(Physics2D::RaycastAll({1e30f, 0}, {0, 1}, 0.001f).empty());
    EXPECT_EQ(HitNames(Physics2D::RaycastAll({-5, 0}, {1, 0}, 10)), std::vector<std::string>{"home"});
}

namespace {
struct Physics_Overlap : PhysicsFixture {
    void SetUp() override {
        PhysicsFixture::SetUp();
        Box("back", {0, 0}, {2, 2}, 3);
        Circle("front", {0.5f, 0}, 0.6f, 8);
        Box("zone", {0, 0.5f}, {1, 1}, 5)->SetTrigger(true);
        Box("far", {6, 0}, {1, 1}, 8);
    }
    Collider2D* Named(const std::string& n) { return engine.Find(n)->GetComponent<Collider2D>(); }
};

struct OverlapCase {
    const char* what;
    Vec2 point;
    uint32_t mask;
    std::vector<std::string> expected;
};
}  // namespace

TEST_F(Physics_Overlap, PointQueriesFilterByLayerAndPutTopmostFirst) {
    const std::vector<OverlapCase> cases = {
        {"all layers: higher layer first", {0.4f, 0.3f}, kAllLayers, {"front", "zone", "back"}},
        {"one layer", {0.4f, 0.3f}, 1u << 3, {"back"}},
        {"two layers", {0.4f, 0.3f}, (1u << 3) | (1u << 5), {"zone", "back"}},
        {"no layer", {0.4f, 0.3f}, 0, {}},
        {"only the back box covers this corner", {-0.9f, -0.9f}, kAllLayers, {"back"}},
        {"outside everything", {3, 3}, kAllLayers, {}},
        {"same layer as front, elsewhere", {6, 0}, 1u << 8, {"far"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(Physics2D::OverlapPointAll(c.point, c.mask)), c.expected);
        Collider2D* top = Physics2D::OverlapPoint(c.point, c.mask);
        EXPECT_EQ(top ? top->gameObject().name : "", c.expected.empty() ? "" : c.expected.front());
    }
}

TEST_F(Physics_Overlap, ShapeQueriesFilterByLayer) {
    EXPECT_EQ(Names(Physics2D::OverlapCollider(*Named("back"))), (std::vector<std::string>{"front", "zone"}));
    EXPECT_EQ(Names(Physics2D::OverlapCollider(*Named("back"), 1u << 8)), std::vector<std::string>{"front"});
    EXPECT_EQ(Names(Physics2D::OverlapCollider(*Named("far"))), std::vector<std::string>{});
    // Reaches the far box, the front circle and the back box, not the zone (2.75 m away).
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3.25f, 0}, 2.4f)),
              (std::vector<std::string>{"far", "front", "back"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3.25f, 0}, 2.4f, 1u << 3)),
              std::vector<std::string>{"back"});

    physics->SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics2D::OverlapCollider(*Named("back"))), std::vector<std::string>{"front"});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.4f, 0.3f})), (std::vector<std::string>{"front", "back"}));
}

TEST_F(Physics_Overlap, TiesOnALayerGoToTheNearerThenTheNewerCollider) {
    Box("old", {10, 0}, {1, 1}, 4);
    Box("new", {10, 0}, {1, 1}, 4);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({10, 0})), (std::vector<std::string>{"new", "old"}));
    engine.Find("old")->transform().SetPosition({10, 0, -1});  // nearer the camera
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({10, 0})), (std::vector<std::string>{"old", "new"}));
}

TEST_F(Physics_Overlap, DisabledInactiveAndMovedCollidersAreSeenAsTheyAreNow) {
    Named("front")->SetEnabled(false);
    engine.Find("zone")->SetActive(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.4f, 0.3f})), std::vector<std::string>{"back"});

    // A static collider moved by its transform is found at its new place without a step.
    engine.Find("far")->transform().SetPosition({0.4f, 0.3f});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.4f, 0.3f})), (std::vector<std::string>{"far", "back"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({6, 0}).empty());

    Named("front")->SetEnabled(true);
    engine.Find("zone")->SetActive(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.4f, 0.3f})),
              (std::vector<std::string>{"far", "front", "zone", "back"}));
}

TEST_F(Physics_Overlap, WorldPickerListsEachObjectOnceTopmostFirst) {
    // A second collider on the front object must not make it appear twice.
    engine.Find("front")->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto pick = Physics2D::MakeWorldPicker(engine);
    std::vector<std::string> names;
    for (auto* go : pick({0.4f, 0.1f})) names.push_back(go->name);
    EXPECT_EQ(names, (std::vector<std::string>{"front", "zone", "back"}));
    EXPECT_TRUE(pick({20, 20}).empty());
}

TEST(Physics_Query, WithoutAPhysicsSystemQueriesFindNothing) {
    Engine engine;
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}).empty());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(Physics2D::MakeWorldPicker(engine)({0, 0}).empty());
}
