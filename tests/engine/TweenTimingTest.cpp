// Tween timing: exact ends, the first frame, delays, relative ends, time kinds and control calls.
#include "TweenFixture.h"

#include "engine/core/RectTransform.h"

using namespace tween_test;

namespace {
// Starts a tween from its Update in a chosen frame, as game code does.
class Starter : public Component {
public:
    // Matched by equality in Update, so the tween is made in one frame only, the second Step of
    // the test.
    int startInFrame = 2;
    Tween made;
    void Update() override {
        if (engine().time().frameCount == startInFrame)
            made = Tweens::LocalMove(&gameObject(), {1, 0, 0}, 1).SetEase(Ease::Linear);
    }
};
}  // namespace

using Tween_Timing = TweenTest;

TEST_F(Tween_Timing, ReachesTheEndExactlyAndCompletesOnce) {
    auto* go = Make("a", {0.1f, 0.2f, 0});
    int done = 0;
    Vec3 to{0.3f, -0.7f, 0.1f};
    auto t = Tweens::Move(go, to, 0.5f).OnComplete([&] { ++done; });
    // 29/60 s is about 0.483, just short of the 0.5 s end. Frame 30 is not checked on its own,
    // since rounding could put it on either side.
    for (int i = 0; i < 29; ++i) engine.Step(1.0f / 60);  // an inexact frame time
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(done, 0);
    Run(1, 1.0f / 60);
    // Compared exactly: the tween must land on the given value, not on a sum that comes close to
    // it.
    EXPECT_EQ(go->transform().position(), to);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tween_Timing, DefaultEaseIsOutQuad) {
    auto* go = Make();
    Tweens::LocalMove(go, {1, 0, 0}, 1);
    Run(0.5f);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, where linear would give 0.5.
    EXPECT_NEAR(X(go), 0.75f, 1e-6f);
}

TEST_F(Tween_Timing, TheFrameItIsMadeInAdvancesNothing) {
    auto* go = Make();
    auto* starter = go->AddComponent<Starter>();
    engine.Step(0.25f);
    engine.Step(0.25f);  // frame 2: made in Update, started in the same frame's tween pass
    EXPECT_TRUE(starter->made.IsActive());
    // Started, yet still at 0: the tween pass takes it up in frame 2 without counting that frame's
    // 0.25 s.
    EXPECT_TRUE(starter->made.core()->started());
    EXPECT_EQ(X(go), 0.0f);
    engine.Step(0.25f);
    EXPECT_NEAR(X(go), 0.25f, 1e-6f);

    // Made between frames: the next frame's whole delta counts.
    auto* other = Make("b");
    Tweens::LocalMove(other, {1, 0, 0}, 1).SetEase(Ease::Linear);
    engine.Step(0.25f);
    EXPECT_NEAR(X(other), 0.25f, 1e-6f);
}

TEST_F(Tween_Timing, DelayWaitsAndStartValuesAreReadWhenItEnds) {
    auto* go = Make();
    int started = 0;
    // The steps reach 0.25, 0.375 and 0.75 s against a delay of 0.5 s. The relative end is taken
    // from where the object stands when the delay is over: 2 + 1 = 3, not 0 + 1.
    Tweens::LocalMove(go, {1, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetRelative().OnStart([&] {
        ++started;
    });
    engine.Step(0.25f);
    go->transform().SetLocalPosition({2, 0, 0});  // moved during the delay
    engine.Step(0.125f);
    EXPECT_EQ(X(go), 2.0f);
    EXPECT_EQ(started, 0);
    engine.Step(0.375f);  // 0.25 s past the delay: the leftover counts
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(X(go), 2.25f, 1e-6f);
    Run(1);
    EXPECT_EQ(X(go), 3.0f);
}

TEST_F(Tween_Timing, RelativeEndsAreOffsetsAndSingleAxesLeaveTheOthers) {
    auto* go = Make("a", {1, 1, 0});
    go->transform().SetLocalScale({2, 1, 1});
    Tweens::ScaleY(go, 0.85f, 0.5f).SetRelative();
    // This move and the next write the same position in the same frames, so each must touch its
    // own axis only, or one would undo the other.
    Tweens::LocalMoveX(go, 5, 0.5f);
    Tweens::LocalMoveY(go, -1, 0.5f).SetRelative();
    Run(0.5f);
    EXPECT_EQ(go->transform().localScale(), (Vec3{2, 1.85f, 1}));
    EXPECT_EQ(go->transform().localPosition(), (Vec3{5, 0, 0}));
}

TEST_F(Tween_Timing, UnscaledTweensRunWhileGameTimeIsFrozen) {
    auto* game = Make("game");
    auto* real = Make("real");
    engine.time().timeScale = 0;
    Tweens::LocalMove(game, {1, 0, 0}, 1);
    Tweens::LocalMove(real, {1, 0, 0}, 1).SetUnscaled();
    Run(0.5f);
    EXPECT_EQ(X(game), 0.0f);
    EXPECT_NEAR(X(real), 0.75f, 1e-6f);
    engine.time().timeScale = 2;  // game time catches up at twice the pace
    // Half a real second is one game second at scale 2, the whole length of the game tween. The
    // unscaled one just uses its remaining half second.
    Run(0.5f);
    EXPECT_EQ(X(game), 1.0f);
    EXPECT_EQ(X(real), 1.0f);
}

TEST_F(Tween_Timing, PausePlayCompleteAndKill) {
    auto* a = Make("a");
    auto* b = Make("b");
    int doneA = 0, doneB = 0;
    auto ta = Tweens::LocalMove(a, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++doneA; });
    auto tb = Tweens::LocalMove(b, {1, 0, 0}, 10).OnComplete([&] { ++doneB; });
    engine.Step(0.25f);
    ta.Pause();
    // Longer than the tween has left, so it would be finished by now if paused time counted.
    Run(1);
    EXPECT_NEAR(X(a), 0.25f, 1e-6f);
    EXPECT_TRUE(ta.IsActive());
    EXPECT_FALSE(ta.IsPlaying());
    ta.Play();
    engine.Step(0.25f);
    EXPECT_NEAR(X(a), 0.5f, 1e-6f);
    EXPECT_TRUE(ta.IsPlaying());

    ta.Complete();
    EXPECT_EQ(X(a), 1.0f);
    EXPECT_EQ(doneA, 1);
    tb.Kill();
    float bAt = X(b);
    Run(1);
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 0);
    EXPECT_EQ(X(b), bAt);
    EXPECT_FALSE(tb.IsActive());
    // Finished handles stay safe to use.
    ta.Complete();
    tb.Kill(true);
    // Setters on a finished tween still return a handle, so the chained Pause can be called.
    ta.SetEase(Ease::InBack).Pause();
    EXPECT_EQ(doneA + doneB, 1);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(Tween_Timing, CompletionChainsStartWhereThePreviousEnded) {
    auto* go = Make();
    std::vector<float> seen;
    // The new tween is made once the old one's end value is written, so its relative end is 1 + 1
    // = 2.
    Tweens::LocalMove(go, {1, 0, 0}, 0.5f).OnComplete([&] {
        Tweens::LocalMove(go, {1, 0, 0}, 0.5f).SetRelative().SetEase(Ease::Linear);
    });
    for (int i = 0; i < 5; ++i) {
        engine.Step(0.25f);
        seen.push_back(X(go));
    }
    // Ends at 1 in frame 2; the chained move starts there (frame 2 adds nothing) and moves on.
    EXPECT_EQ(seen[1], 1.0f);
    EXPECT_NEAR(seen[2], 1.5f, 1e-6f);
    EXPECT_EQ(seen[3], 2.0f);
    EXPECT_EQ(seen[4], 2.0f);
}

TEST_F(Tween_Timing, RotationsTurnToAnAngleOrByAnyAmount) {
    auto* to = Make("to");
    auto* by = Make("by");
    Tweens::LocalRotate(to, {0, 0, 90}, 1).SetEase(Ease::Linear);
    // One and a half turns: the amount must be applied in full, as a shortest turn to the end
    // angle would lose the whole turn.
    Tweens::RotateAdd(by, {0, 0, 540}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(to->transform().localAngle(), 45, 1e-3f);
    EXPECT_NEAR(by->transform().localAngle(), -90, 1e-3f);  // 270 degrees so far
    Run(0.5f);
    EXPECT_NEAR(to->transform().localAngle(), 90, 1e-4f);
    // 540 - 360 = 180, which may read as 180 or -180 for the same pose, hence the abs.
    EXPECT_NEAR(std::abs(by->transform().localAngle()), 180, 1e-3f);
}

TEST_F(Tween_Timing, VisualValuesGoToTheFirstComponentThatTakesThem) {
    auto* go = Make();
    // Added before the visual and takes none of the values, so the tweens must look past it.
    go->AddComponent<Plain>();
    auto* v = go->AddComponent<FakeVisual>();
    v->alpha = 0;
    Tweens::Alpha(go, 1, 0.5f).SetEase(Ease::Linear);
    Tweens::Color(go, Color(1, 0, 0, 1), 0.5f);
    Tweens::Fill(go, 0.25f, 0.5f);
    engine.Step(0.25f);
    EXPECT_NEAR(v->alpha, 0.5f, 1e-6f);
    Run(0.25f);
    EXPECT_EQ(v->alpha, 1.0f);
    EXPECT_EQ(v->color, Color(1, 0, 0, 1));
    EXPECT_EQ(v->fill, 0.25f);

    // Nothing to paint: the timeline still runs and completes, so chains go on.
    auto* bare = Make("bare");
    int done = 0;
    Tweens::Alpha(bare, 0, 0.25f).OnComplete([&] { ++done; });
    Run(0.5f);
    EXPECT_EQ(done, 1);
}

TEST_F(Tween_Timing, AnchoredPositionMovesTheLayout) {
    auto* canvas = Make("canvas");
    canvas->AddComponent<RectTransform>()->SetRootSize({1080, 1920});
    auto* panel = engine.CreateObject("panel", canvas);
    auto* rect = panel->AddComponent<RectTransform>();
    Tweens::AnchorPosY(rect, 300, 0.5f);
    Tweens::AnchorPosX(rect, -50, 0.5f).SetRelative();
    Run(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{-50, 300}));
    // With the anchors the panel is created with, the anchored offset and the local position come
    // out equal.
    EXPECT_EQ(panel->transform().localPosition().xy(), (Vec2{-50, 300}));
}
