// Loops: values at loop boundaries for each loop type, endless loops and leftover time.
#include "TweenFixture.h"

using namespace tween_test;

using Tween_Loops = TweenTest;

TEST_F(Tween_Loops, EachLoopTypeAtEveryQuarter) {
    struct Case {
        LoopType type;
        std::vector<float> xs;
    };
    // Three loops of 0.5 s from 0 to 1, linear, sampled every 0.25 s. A boundary shows the next
    // loop's start; the last one shows the end.
    const std::vector<Case> cases = {
        {LoopType::Restart, {0.5f, 0, 0.5f, 0, 0.5f, 1}},
        {LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1}},
        {LoopType::Incremental, {0.5f, 1, 1.5f, 2, 2.5f, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* go = Make();
        int done = 0;
        auto t =
            Tweens::LocalMove(go, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] {
                ++done;
            });
        for (float expected : c.xs) {
            engine.Step(0.25f);
            EXPECT_NEAR(X(go), expected, 1e-6f);
        }
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(t.IsActive());
        Run(1);
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(X(go), c.xs.back(), 1e-6f);
    }
}

TEST_F(Tween_Loops, YoyoPlaysTheEaseBackwards) {
    auto* go = Make();
    Tweens::LocalMove(go, {1, 0, 0}, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Run(1.25f);
    // A quarter into the way back shows what three quarters of the way out showed.
    EXPECT_NEAR(X(go), 0.5625f, 1e-6f);
}

TEST_F(Tween_Loops, EndlessLoopsKeepRunning) {
    auto* go = Make();
    int done = 0;
    auto t = Tweens::LocalMove(go, {1, 0, 0}, 0.5f)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnComplete([&] { ++done; });
    Run(100.25f);  // 200 loops and a half
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(X(go), 0.5f, 1e-4f);
    engine.Step(0.25f);
    EXPECT_NEAR(X(go), 1.0f, 1e-4f);  // loop 201 sets off back from the far end
    t.Complete();                     // endless: ends where the current loop ends
    EXPECT_EQ(done, 1);
    EXPECT_EQ(X(go), 0.0f);
}

TEST_F(Tween_Loops, LeftoverTimeCarriesIntoTheNextLoop) {
    auto* restart = Make("restart");
    auto* incremental = Make("incremental");
    Tweens::LocalMove(restart, {1, 0, 0}, 0.4f).SetEase(Ease::Linear).SetLoops(-1);
    Tweens::LocalMove(incremental, {1, 0, 0}, 0.4f).SetEase(Ease::Linear).SetLoops(4, LoopType::Incremental);
    Run(0.5f);
    EXPECT_NEAR(X(restart), 0.25f, 1e-5f);  // 0.1 s into the second loop, not back at 0
    EXPECT_NEAR(X(incremental), 1.25f, 1e-5f);
    engine.Step(0.75f);  // one long frame crosses more than one loop
    EXPECT_NEAR(X(restart), 0.125f, 1e-5f);
    EXPECT_NEAR(X(incremental), 3.125f, 1e-5f);
}
