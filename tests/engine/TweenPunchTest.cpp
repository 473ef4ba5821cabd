// Punches: a decaying swing that peaks at the amount, honours elasticity and lands on the start.
#include "TweenFixture.h"

#include <algorithm>

#include "engine/core/TweenProperties.h"

using namespace tween_test;

using Tween_Punch = TweenTest;

TEST_F(Tween_Punch, EveryKindPeaksWithinTheAmountAndReturnsExactlyToTheStart) {
    struct Case {
        const char* name;
        // The three factories share this signature, so one loop can drive them all with the same
        // timing and elasticity.
        Tween (*make)(GameObject*, Vec3, float, int, float);
        Vec3 amount;
        float (*read)(GameObject*);  // the punched component, relative to its start
    };
    // The numbers subtracted in each `read` (2, 1 and 30) must match the start state set up in the
    // loop.
    const Case cases[] = {
        {"position",
         &Tweens::PunchPosition,
         {0, 0.5f, 0},
         [](GameObject* g) { return g->transform().localPosition().y - 2; }},
        {"scale",
         &Tweens::PunchScale,
         {0, 0.5f, 0},
         [](GameObject* g) { return g->transform().localScale().y - 1; }},
        {"rotation",
         &Tweens::PunchRotation,
         {0, 0, 45},
         [](GameObject* g) { return g->transform().localAngle() - 30; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = Make("p", {0, 2, 0});
        go->transform().SetLocalAngle(30);
        Vec3 startPos = go->transform().localPosition();
        Vec3 startScale = go->transform().localScale();
        Quat startRot = go->transform().localRotation();
        // Each case punches along one axis and leaves x at 0, so the sum picks out its size: 0.5,
        // 0.5 or 45.
        float amount = c.amount.y + c.amount.z;
        int done = 0;
        c.make(go, c.amount, 1, 10, 1).OnComplete([&] { ++done; });
        float peak = 0, low = 0;
        // 240 steps make up the 1 s punch, fine enough for a sampled peak to come within 5% of the
        // amount.
        for (int i = 0; i < 240; ++i) {
            engine.Step(1.0f / 240);
            peak = std::max(peak, c.read(go));
            low = std::min(low, c.read(go));
        }
        EXPECT_LE(peak, amount * 1.0001f);
        EXPECT_GT(peak, amount * 0.95f);
        EXPECT_LT(low, -amount * 0.5f);  // elasticity 1 swings well past the start
        // Steps of 1/240 may not add up to exactly 1, so extra time makes sure the punch has ended
        // before the exact comparisons.
        Run(0.25f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(go->transform().localPosition(), startPos);
        EXPECT_EQ(go->transform().localScale(), startScale);
        EXPECT_EQ(go->transform().localRotation(), startRot);
    }
}

TEST_F(Tween_Punch, SwingShapeFollowsVibratoAndElasticity) {
    auto signChanges = [](const PunchTween& p) {
        int changes = 0;
        float last = 0;
        for (int i = 1; i < 1000; ++i) {
            float s = p.Swing(i / 1000.0f);
            if (s * last < 0) ++changes;
            // Zeros are not remembered, so a sample landing on the start hides no crossing: 0.2,
            // 0, -0.1 still counts one change.
            if (s != 0) last = s;
        }
        return changes;
    };
    // Swing is called directly, with no target and no engine step, and the duration is set by hand
    // below.
    PunchTween slow(nullptr, PunchProperty::Scale, {1, 1, 1}, 4, 1);
    PunchTween fast(nullptr, PunchProperty::Scale, {1, 1, 1}, 12, 1);
    PunchTween stiff(nullptr, PunchProperty::Scale, {1, 1, 1}, 12, 0);
    slow.duration = fast.duration = stiff.duration = 1;
    EXPECT_LT(signChanges(slow), signChanges(fast));
    EXPECT_GE(signChanges(fast), 8);
    EXPECT_EQ(signChanges(stiff), 0);  // elasticity 0 never crosses the start
    float firstPeak = 0, laterPeak = 0;
    for (int i = 1; i < 1000; ++i) {
        float u = i / 1000.0f, s = stiff.Swing(u);
        EXPECT_GE(s, 0.0f);
        // The first tenth holds the opening swing, which should reach the full amount; everything
        // after it must stay lower.
        if (u < 0.1f)
            firstPeak = std::max(firstPeak, s);
        else
            laterPeak = std::max(laterPeak, s);
    }
    EXPECT_NEAR(firstPeak, 1.0f, 1e-3f);
    EXPECT_LT(laterPeak, firstPeak);  // the swings decay
}

TEST_F(Tween_Punch, ShortPunchStillSwingsOutAndBack) {
    // 10 swings a second over 0.21 s rounds down to the minimum of two: out, then home.
    auto* go = Make();
    Tweens::PunchScale(go, {0.5f, 0.5f, 0.5f}, 0.21f, 10, 1).SetEase(Ease::Linear);
    // Eight steps of 1/80 s stop at 0.1 s, close to half time, where the outward swing is near its
    // top of 1.5.
    Run(0.1f, 1.0f / 80);
    EXPECT_GT(go->transform().localScale().x, 1.4f);
    Run(0.25f, 1.0f / 80);
    EXPECT_EQ(go->transform().localScale(), Vec3::One());
}
