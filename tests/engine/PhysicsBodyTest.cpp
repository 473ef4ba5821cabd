// Bodies under the fixed step: gravity, the time scale, transform sync both ways, collisions.
#include <cmath>

#include "PhysicsFixture.h"

using namespace eng;
using physics_test::PhysicsFixture;

namespace {
struct Physics_Body : PhysicsFixture {
    Rigidbody2D* Falling(const std::string& name, Vec2 pos) {
        Box(name, pos, {0.5f, 0.5f});
        return engine.Find(name)->AddComponent<Rigidbody2D>();
    }
};
}  // namespace

TEST_F(Physics_Body, FallsHalfGTSquaredInOneSecond) {
    auto* rb = Falling("crate", {0, 10});
    Run(1.0f);
    float y = rb->transform().position().y;
    // Box2D integrates semi-implicitly, a little ahead of the exact 4.905 m at 60 steps a second.
    EXPECT_NEAR(10 - y, 0.5f * 9.81f, 0.1f);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(rb->transform().position().x, 0.0f, 1e-5f);
}

TEST_F(Physics_Body, FrozenAtTimeScaleZeroAndSlowedBelowOne) {
    auto* rb = Falling("crate", {0, 10});
    Run(0.5f);
    Vec3 before = rb->transform().position();
    Vec2 v = rb->velocity();

    engine.time().timeScale = 0;
    Run(1.0f);
    EXPECT_EQ(rb->transform().position(), before);
    EXPECT_EQ(rb->velocity(), v);

    // Half speed: one real second moves it as far as half a second of game time does.
    auto* slow = Falling("slow", {5, 10});
    engine.time().timeScale = 0.5f;
    Run(1.0f);
    EXPECT_NEAR(10 - slow->transform().position().y, 0.5f * 9.81f * 0.25f, 0.06f);
    EXPECT_LT(rb->transform().position().y, before.y);
}

TEST_F(Physics_Body, DynamicBodyWritesItsPoseBack) {
    auto* rb = Falling("spinner", {0, 5});
    rb->SetGravityScale(0);
    rb->SetAngularDrag(0);
    rb->SetVelocity({1, 0});
    rb->SetAngularVelocity(90);
    Run(1.0f);
    Vec3 p = rb->transform().position();
    EXPECT_NEAR(p.x, 1.0f, 0.02f);
    EXPECT_NEAR(p.y, 5.0f, 1e-4f);
    EXPECT_NEAR(rb->transform().angle(), 90.0f, 1.0f);
    EXPECT_NEAR(rb->position().x, p.x, 1e-5f);
    // The collider went along: a point at the new place hits it, the old place is empty.
    EXPECT_NE(Physics2D::OverlapPoint({1, 5}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);
}

TEST_F(Physics_Body, MovedTransformsMoveTheirBodies) {
    // Teleport a dynamic body by hand; the next step starts from there.
    auto* rb = Falling("crate", {0, 10});
    Run(0.25f);
    rb->transform().SetPosition({3, 20});
    Run(1.0f / 60);
    EXPECT_NEAR(rb->position().x, 3.0f, 1e-5f);
    EXPECT_GT(rb->position().y, 19.5f);

    // A kinematic platform carried by its transform shoves a resting crate aside.
    Box("floor", {0, -0.5f}, {20, 1});
    auto* crate = Falling("resting", {0, 0.25f});
    auto* pusher = Box("pusher", {-3, 0.5f}, {1, 1});
    auto* kin = pusher->gameObject().AddComponent<Rigidbody2D>();
    kin->SetBodyType(RigidbodyType2D::Kinematic);
    Run(0.5f);
    for (int i = 0; i < 60; ++i) {
        pusher->transform().SetPosition({-3 + 3.0f * (i + 1) / 60.0f, 0.5f});
        engine.Step(1.0f / 60);
    }
    EXPECT_NEAR(kin->position().x, 0.0f, 1e-4f);
    EXPECT_GT(crate->transform().position().x, 0.6f);
}

TEST_F(Physics_Body, ChildCollidersRideWithTheirParentsBody) {
    auto* parent = Object("plate", {0, 10});
    parent->transform().SetAngle(90);
    auto* rb = parent->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    auto* arm = engine.CreateObject("arm", parent);
    arm->transform().SetLocalPosition({2, 0, 0});  // world (0, 12) once the parent's 90 degrees apply
    arm->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    EXPECT_EQ(arm->GetComponent<Collider2D>()->attachedRigidbody(), rb);

    rb->SetVelocity({2, 0});
    Run(1.0f);
    Collider2D* hit = Physics2D::OverlapPoint({2, 12});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().name, "arm");
    EXPECT_NEAR(hit->bounds().center.x, 2.0f, 0.02f);
    EXPECT_NEAR(hit->bounds().extents.x, 0.25f, 1e-3f);
}

TEST_F(Physics_Body, AddingAndRemovingTheBodyMovesCollidersBetweenStaticAndDynamic) {
    auto* box = Box("crate", {0, 5}, {0.5f, 0.5f});
    Run(0.5f);
    EXPECT_FLOAT_EQ(box->transform().position().y, 5.0f);  // a lone collider is static

    auto* rb = box->gameObject().AddComponent<Rigidbody2D>();
    rb->SetMass(2);
    Run(0.5f);
    float fallen = box->transform().position().y;
    EXPECT_LT(fallen, 4.0f);
    EXPECT_EQ(box->attachedRigidbody(), rb);

    rb->SetEnabled(false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(box->transform().position().y, fallen);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, fallen})->gameObject().name, "crate");

    rb->SetEnabled(true);
    Run(0.25f);
    EXPECT_LT(box->transform().position().y, fallen);
}

TEST_F(Physics_Body, NonFiniteTransformsAreSkippedWithALog) {
    auto* bad = Falling("bad", {0, 10});
    auto* good = Falling("good", {5, 10});
    Run(0.25f);
    Vec2 held = bad->position();
    bad->transform().SetPosition({NAN, 3});
    Run(0.25f);
    EXPECT_TRUE(Logged("transform is not finite"));
    // The body was not fed the NaN: it kept falling from where it was and healed the transform.
    EXPECT_NEAR(bad->position().x, held.x, 1e-5f);
    EXPECT_LT(bad->position().y, held.y);
    EXPECT_EQ(bad->transform().position().xy(), bad->position());
    EXPECT_LT(good->transform().position().y, 9.0f);

    // A lone collider born at infinity builds nothing until it is put somewhere real.
    auto* lost = Box("lost", {INFINITY, 0});
    EXPECT_EQ(lost->shapeCount(), 0);
    lost->transform().SetPosition({20, 0});
    EXPECT_EQ(lost->shapeCount(), 1);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), lost);

    // Bad numbers handed to the body are refused the same way.
    good->AddForce({NAN, 0});
    good->SetVelocity({0, INFINITY});
    Run(0.1f);
    EXPECT_TRUE(std::isfinite(good->velocity().y));
    EXPECT_TRUE(std::isfinite(good->transform().position().y));
}

// ---- Collisions ----

namespace {
class ContactLog : public Component, public CollisionListener {
public:
    std::vector<Collision2D> enters;
    std::vector<std::string> triggers;
    void OnCollisionEnter2D(const Collision2D& c) override { enters.push_back(c); }
    void OnTriggerEnter2D(Collider2D& other) override { triggers.push_back(other.gameObject().name); }
};

struct Physics_Collision : PhysicsFixture {
    ContactLog* crateLog = nullptr;
    ContactLog* floorLog = nullptr;
    Rigidbody2D* crate = nullptr;
    void SetUp() override {
        PhysicsFixture::SetUp();
        floorLog = Box("floor", {0, -0.5f}, {10, 1}, 1)->gameObject().AddComponent<ContactLog>();
        auto* box = Box("crate", {0, 3}, {0.5f, 0.5f}, 2);
        crate = box->gameObject().AddComponent<Rigidbody2D>();
        crateLog = box->gameObject().AddComponent<ContactLog>();
    }
};
}  // namespace

TEST_F(Physics_Collision, LandingCallsEnterOnceOnBothSides) {
    Run(0.5f);
    EXPECT_TRUE(crateLog->enters.empty());  // still in the air after 1.2 m of fall
    Run(1.5f);
    ASSERT_EQ(crateLog->enters.size(), 1u);
    const Collision2D& hit = crateLog->enters[0];
    EXPECT_EQ(hit.gameObject()->name, "floor");
    EXPECT_EQ(hit.otherCollider->gameObject().name, "crate");
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor towards the crate
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_GT(hit.relativeVelocity.y, 6.0f);  // it hit at about sqrt(2 g 2.75) = 7.3 m/s

    ASSERT_EQ(floorLog->enters.size(), 1u);
    EXPECT_EQ(floorLog->enters[0].gameObject()->name, "crate");
    EXPECT_EQ(floorLog->enters[0].rigidbody, crate);
    EXPECT_NEAR(floorLog->enters[0].contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.03f);  // and it rests on the floor
}

TEST_F(Physics_Collision, IgnoredLayerPairsPassThrough) {
    Physics2D::IgnoreLayerCollision(1, 2);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(2, 1));
    Run(2.0f);
    EXPECT_TRUE(crateLog->enters.empty());
    EXPECT_LT(crate->transform().position().y, -2.0f);

    // Back on: a crate sitting inside the floor is found again by the next step.
    Physics2D::IgnoreLayerCollision(1, 2, false);
    crate->transform().SetPosition({0, 0.1f});
    crate->SetVelocity({0, 0});
    Run(1.0f / 60);
    EXPECT_EQ(crateLog->enters.size(), 1u);
}

TEST_F(Physics_Collision, TriggersReportWithoutStopping) {
    auto* zone = Box("zone", {0, 1.5f}, {4, 0.5f}, 3);
    zone->SetTrigger(true);
    auto* zoneLog = zone->gameObject().AddComponent<ContactLog>();
    Run(2.0f);
    EXPECT_EQ(crateLog->triggers, std::vector<std::string>{"zone"});
    EXPECT_EQ(zoneLog->triggers, std::vector<std::string>{"crate"});
    EXPECT_TRUE(zoneLog->enters.empty());
    EXPECT_EQ(crateLog->enters.size(), 1u);  // it went through and still landed
}

TEST_F(Physics_Collision, ListenerMayDestroyWhatItHit) {
    class Smasher : public Component, public CollisionListener {
    public:
        void OnCollisionEnter2D(const Collision2D& c) override {
            c.collider->SetEnabled(false);
            engine().Destroy(c.gameObject());
        }
    };
    crate->gameObject().AddComponent<Smasher>();
    Run(2.0f);
    EXPECT_EQ(engine.Find("floor"), nullptr);
    EXPECT_LT(crate->transform().position().y, -1.0f);
}
