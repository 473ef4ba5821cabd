// Tween lifetime: killing by target or id, and tweens dying quietly with their objects.
#include "TweenFixture.h"

using namespace tween_test;

using Tween_Lifetime = TweenTest;

// Killing by target reaches into sequences: one child aimed at `a` takes the whole sequence down,
// its tween of `b` included. The separate tween of `b` must run on and complete.
TEST_F(Tween_Lifetime, KillByTargetStopsOnlyThatObjectsTweens) {
    auto* a = Make("a");
    auto* b = Make("b");
    int doneA = 0, doneB = 0, doneSeq = 0;
    auto move = Tweens::LocalMove(a, {1, 0, 0}, 1).OnComplete([&] { ++doneA; });
    auto scale = Tweens::Scale(a, 2, 1).OnComplete([&] { ++doneA; });
    auto other = Tweens::LocalMove(b, {1, 0, 0}, 1).OnComplete([&] { ++doneB; });
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::LocalMoveY(b, 1, 0.5f)).Append(Tweens::ScaleX(a, 3, 0.5f)).OnComplete([&] {
        ++doneSeq;
    });
    engine.Step(0.25f);
    // Taken a quarter of the way through the move, so the exact comparison after Run(1) shows any
    // later write to `a`.
    float at = X(a);

    EXPECT_EQ(Tweens::Kill(a), 3);  // the sequence holds a tween of `a` too
    Run(1);
    EXPECT_EQ(X(a), at);
    EXPECT_EQ(doneA + doneSeq, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(X(b), 1.0f);
    // `other` has had 1.25 s for its 1 s by now, so this could only be true if the killed sequence
    // still counted its move of `b`.
    EXPECT_FALSE(Tweens::IsTweening(b));
}

TEST_F(Tween_Lifetime, KillWithCompleteJumpsToTheEndAndFiresOnce) {
    auto* a = Make("a");
    int done = 0;
    // Killed at 0.25 s, inside the 0.5 s delay, so the tween must reach its end value without
    // having moved first.
    auto t = Tweens::LocalMove(a, {1, 2, 0}, 1).SetDelay(0.5f).OnComplete([&] {
        ++done;
        Tweens::Scale(a, 2, 1);  // made by a completion: not killed with the rest
    });
    engine.Step(0.25f);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The count covers the move alone. The scale tween born in its callback is left out and lives
    // on to reach 2 in the Run(1) below.
    EXPECT_EQ(Tweens::Kill(a, true), 1);
    EXPECT_EQ(a->transform().localPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(done, 1);
    Run(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(a->transform().localScale(), (Vec3{2, 2, 2}));
}

TEST_F(Tween_Lifetime, KillById) {
    auto* a = Make("a");
    auto t1 = Tweens::LocalMove(a, {1, 0, 0}, 1).SetId("wobble");
    // No target here: the shared id is all that links this tween to t1.
    auto t2 = Tweens::Value(0, 1, 1, [](float) {}).SetId("wobble");
    auto t3 = Tweens::Scale(a, 2, 1).SetId("grow");
    EXPECT_EQ(Tweens::KillById("wobble"), 2);
    EXPECT_FALSE(t1.IsActive());
    EXPECT_FALSE(t2.IsActive());
    EXPECT_TRUE(t3.IsActive());
}

TEST_F(Tween_Lifetime, DestroyedTargetsEndTheirTweensQuietly) {
    auto* parent = Make("parent");
    auto* child = engine.CreateObject("child", parent);
    auto* alone = Make("alone");
    auto* inSeq = Make("inSeq");
    int callbacks = 0;
    auto onChild = Tweens::LocalMove(child, {1, 0, 0}, 1).OnComplete([&] { ++callbacks; }).OnUpdate([&] {
        EXPECT_TRUE(child->IsAlive());
    });
    auto onAlone = Tweens::Scale(alone, 2, 0.5f).SetDelay(0.25f).OnComplete([&] { ++callbacks; });
    // SetTarget ties a plain value tween to `alone`, so it must end with that object.
    auto value = Tweens::Value(0, 1, 1, [&](float) { ++callbacks; }).SetTarget(alone);
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::LocalMoveX(inSeq, 1, 0.5f)).AppendCallback([&] { ++callbacks; }).OnComplete([&] {
        ++callbacks;
    });
    engine.Step(0.125f);
    // The value setter counts as a callback too, so calls made before the destroys are dropped
    // here.
    callbacks = 0;

    engine.Destroy(parent);  // takes the child along at the end of the frame
    engine.Destroy(alone);
    engine.Destroy(inSeq);
    engine.Step(0.125f);  // destroys are still pending during this frame's tween pass
    Run(2);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(onChild.IsActive());
    EXPECT_FALSE(onAlone.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_FALSE(seq.IsActive());
    onChild.Complete();  // a dead tween's handle does nothing
    seq.Kill(true);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(Tween_Lifetime, SceneLoadAndEngineShutdownLeaveSafeHandles) {
    // Declared outside the block so the handle outlives the engine that ran its tween.
    Tween kept;
    {
        Engine local;
        local.RegisterScene("one", [](Engine& e) { Tweens::LocalMove(e.CreateObject("x"), {1, 0, 0}, 5); });
        local.RegisterScene("two", [](Engine&) {});
        local.LoadScene("one");
        local.Step(0.25f);
        auto* x = local.Find("x");
        ASSERT_NE(x, nullptr);
        // Five seconds long, so within these quarter-second steps only the scene load can end it.
        auto t = Tweens::Scale(x, 2, 5);
        local.LoadScene("two");
        local.Step(0.25f);
        EXPECT_FALSE(t.IsActive());
        kept = Tweens::Value(0, 1, 5, [](float) {});
        local.Step(0.25f);
        EXPECT_TRUE(kept.IsActive());  // no target: survives scene loads
    }
    EXPECT_FALSE(kept.IsActive());
    kept.Complete();
}
