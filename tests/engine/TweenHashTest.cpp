// The hash-argument style: each call maps its named arguments onto the tween engine.
#include "TweenFixture.h"

#include <vector>

#include "engine/core/HashTween.h"

using namespace tween_test;

using Tween_Hash = TweenTest;

TEST_F(Tween_Hash, MoveToHonoursLocalSpaceEaseDelayAndCompletion) {
    // The offset parent keeps local and world positions apart: the child ends at local (0, 4, 0),
    // which is world (10, 4, 0).
    auto* parent = Make("parent", {10, 0, 0});
    auto* child = engine.CreateObject("child", parent);
    auto* world = Make("world");
    int done = 0;
    auto t = HashTween::MoveTo(child, Hash{{"position", Vec3{0, 4, 0}},
                                           {"time", 1.0f},
                                           {"delay", 0.25},
                                           {"easetype", "easeInQuad"},
                                           {"islocal", true},
                                           {"oncomplete", std::function<void()>([&] { ++done; })}});
    // Only x is named, so y and z keep their values. The plain int 3 is accepted where a float is
    // meant.
    HashTween::MoveTo(world, Hash{{"x", 3}, {"time", 0.5f}, {"easetype", "linear"}});
    // Taking off the delay of 0.25 leaves 0.5 of the 1 s move. InQuad gives 0.5 squared, 0.25, and
    // a quarter of 4 is 1.
    Run(0.75f);
    EXPECT_NEAR(child->transform().localPosition().y, 1.0f, 1e-5f);  // InQuad at half time
    EXPECT_EQ(world->transform().position(), (Vec3{3, 0, 0}));
    // Reaches 1.25 s in all, the delay plus the full time, so the tween finishes on this last
    // frame.
    Run(0.5f);
    EXPECT_EQ(child->transform().localPosition(), (Vec3{0, 4, 0}));
    EXPECT_EQ(child->transform().position(), (Vec3{10, 4, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tween_Hash, RotateAddTurnsAboutTheNamedAxis) {
    auto* byKey = Make("byKey");
    auto* byAxis = Make("byAxis");
    auto* byVector = Make("byVector");
    byKey->transform().SetLocalAngle(10);
    HashTween::RotateAdd(byKey, Hash{{"z", 90.0f}, {"time", 0.5f}});
    HashTween::RotateAdd(byAxis, Hash{{"amount", -45}, {"axis", "z"}, {"time", 0.5f}});
    // A full turn ends in the orientation it began with, so turning straight to the end rotation
    // would show no movement. Half way must read 180, and abs accepts either sign of it.
    HashTween::RotateAdd(byVector, Hash{{"amount", Vec3{0, 0, 360}}, {"time", 1.0f}, {"easetype", "linear"}});
    Run(0.5f);
    EXPECT_NEAR(byKey->transform().localAngle(), 100, 1e-3f);
    EXPECT_NEAR(byAxis->transform().localAngle(), -45, 1e-3f);
    EXPECT_NEAR(std::abs(byVector->transform().localAngle()), 180, 1e-3f);  // a full turn, half done
}

TEST_F(Tween_Hash, ValueToHandsEveryStepToOnUpdate) {
    auto* go = Make();
    std::vector<float> values;
    HashTween::ValueTo(go,
                       Hash{{"from", 2.0f},
                            {"to", 4.0f},
                            {"time", 1.0f},
                            {"easetype", "linear"},
                            {"onupdate", std::function<void(float)>([&](float v) { values.push_back(v); })}});
    // Runs half a second past the end: four frames of 0.25 s give 2.5, 3, 3.5 and 4, and the two
    // frames after that must add nothing.
    Run(1.5f);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values.front(), 2.5f);
    EXPECT_EQ(values.back(), 4.0f);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST_F(Tween_Hash, ScaleMoveAddPunchAndPingPong) {
    auto* go = Make("go", {1, 1, 0});
    go->transform().SetLocalAngle(90);
    HashTween::ScaleTo(go, Hash{{"scale", 2}, {"time", 0.5f}});
    // With the object turned by 90 degrees, a move of 1 along its own x takes it from (1, 1) to
    // (1, 2).
    HashTween::MoveAdd(go, Hash{{"amount", Vec3{1, 0, 0}}, {"time", 0.5f}});  // own x points up
    Run(0.5f);
    EXPECT_EQ(go->transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_NEAR(go->transform().position().x, 1, 1e-5f);
    EXPECT_NEAR(go->transform().position().y, 2, 1e-5f);

    auto* bob = Make("bob");
    auto loop = HashTween::MoveTo(
        bob, Hash{{"y", 1}, {"time", 0.5f}, {"looptype", "pingPong"}, {"easetype", "linear"}});
    // 0.5 s takes it up to 1, and the other 0.25 s brings it half way back.
    Run(0.75f);
    EXPECT_NEAR(bob->transform().position().y, 0.5f, 1e-6f);  // on the way back down
    Run(10);
    EXPECT_TRUE(loop.IsActive());

    auto* punched = Make("punched");
    // A punch is a passing change, so the scale must be exactly one again afterwards.
    HashTween::PunchScale(punched, Vec3{0.3f, 0.3f, 0}, 0.5f);
    Run(0.75f);
    EXPECT_EQ(punched->transform().localScale(), Vec3::One());
}

TEST_F(Tween_Hash, UnknownArgumentsAreLoggedAndIgnored) {
    auto* go = Make();
    Log::Clear();
    // Both misspellings are deliberate: one is an unknown key, the other an unknown value for a
    // known key.
    auto t =
        HashTween::MoveTo(go, Hash{{"position", Vec3{1, 0, 0}}, {"tiem", 0.5f}, {"easetype", "easeWobbly"}});
    auto lines = Log::Last(10);
    auto mentions = [&](const char* word) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(word) != l.npos; });
    };
    EXPECT_TRUE(mentions("tiem"));
    EXPECT_TRUE(mentions("easeWobbly"));
    Run(1);  // the default time of 1 s still applies
    // The end position is the same on any curve, so this holds whichever ease stands in for the
    // unknown one.
    EXPECT_EQ(go->transform().position(), (Vec3{1, 0, 0}));
    EXPECT_FALSE(t.IsActive());
}
