// Sequences: placement (append, join, insert, intervals), callback order, loops and nesting.
#include "TweenFixture.h"

#include <string>
#include <vector>

using namespace tween_test;

namespace {
// Local position on all three axes, for checks that one axis moved and the others did not.
Vec3 P(GameObject* go) { return go->transform().localPosition(); }
}  // namespace

using Tween_Sequence = TweenTest;

TEST_F(Tween_Sequence, AppendJoinAndInsertPlaceTweensInTime) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c");
    auto seq = Tweens::Sequence();
    // On the timeline, the x moves of `a` and `b` run from 0 to 0.5 s, the y move of `a` from 0.5
    // to 1 s, and `c` from 0.25 to 0.75 s. Insert counts from the start of the sequence, not from
    // its current end.
    seq.Append(Tweens::LocalMoveX(a, 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::LocalMoveX(b, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(a, 1, 0.5f).SetEase(Ease::Linear))
        .Insert(0.25f, Tweens::LocalMoveX(c, 1, 0.5f).SetEase(Ease::Linear));
    engine.Step(0.25f);
    EXPECT_EQ(P(a), (Vec3{0.5f, 0, 0}));
    EXPECT_EQ(X(b), 0.5f);
    EXPECT_EQ(X(c), 0.0f);
    engine.Step(0.25f);
    EXPECT_EQ(P(a), (Vec3{1, 0, 0}));
    EXPECT_EQ(X(c), 0.5f);
    engine.Step(0.25f);
    EXPECT_EQ(P(a), (Vec3{1, 0.5f, 0}));
    EXPECT_EQ(X(c), 1.0f);
    // At 0.75 s `c` is done, but the y move of `a` has a quarter second to go, so the sequence
    // lives on.
    EXPECT_TRUE(seq.IsActive());
    engine.Step(0.25f);
    EXPECT_EQ(P(a), (Vec3{1, 1, 0}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Tween_Sequence, AppendedTweensStartFromWhereTheOneBeforeEnded) {
    auto* go = Make();
    auto seq = Tweens::Sequence();
    // The relative move must read its start when its turn comes: 2 + 1 = 3. Read at creation, with
    // x at 0, it would end at 1.
    seq.Append(Tweens::LocalMoveX(go, 2, 0.5f)).Append(Tweens::LocalMoveX(go, 1, 0.5f).SetRelative());
    engine.Step(0.75f);  // one long frame crosses into the second tween
    Run(0.25f);
    EXPECT_EQ(X(go), 3.0f);
}

TEST_F(Tween_Sequence, CallbacksFireInTimelineOrder) {
    auto* go = Make();
    std::vector<std::string> log;
    auto seq = Tweens::Sequence();
    // The interval lasts to 0.25 s and the move to 0.75 s, where "a" sits; "b" follows at 1.25 s.
    // "mid" is placed at 0.5 s, so it fires first although it is added after both.
    seq.PrependInterval(0.25f)
        .Append(Tweens::LocalMoveX(go, 1, 0.5f).OnComplete([&] { log.push_back("move"); }))
        .AppendCallback([&] { log.push_back("a"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("b"); })
        .InsertCallback(0.5f, [&] { log.push_back("mid"); })
        .OnComplete([&] { log.push_back("done"); });
    engine.Step(0.25f);
    EXPECT_EQ(X(go), 0.0f);  // still in the prepended interval
    engine.Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid"}));
    engine.Step(0.25f);
    // The move ends at 0.75 s, the very moment of "a", and its completion must come first.
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "move", "a"}));
    engine.Step(0.25f);
    EXPECT_EQ(log.size(), 3u);
    engine.Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "move", "a", "b", "done"}));

    // All at once in one frame: the same order.
    auto* other = Make("other");
    std::vector<std::string> once;
    auto s2 = Tweens::Sequence();
    s2.AppendCallback([&] { once.push_back("first"); })
        .Append(Tweens::LocalMoveX(other, 1, 0.5f).OnComplete([&] { once.push_back("move"); }))
        .AppendCallback([&] { once.push_back("last"); })
        .OnComplete([&] { once.push_back("done"); });
    engine.Step(5);
    EXPECT_EQ(once, (std::vector<std::string>{"first", "move", "last", "done"}));
}

TEST_F(Tween_Sequence, RestartLoopsRewindAndYoyoLoopsPlayBack) {
    auto* r = Make("restart");
    auto* y = Make("yoyo");
    int callbacks = 0, done = 0;
    auto restart = Tweens::Sequence();
    restart.Append(Tweens::LocalMoveX(r, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(r, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(2)
        .OnComplete([&] { ++done; });
    auto yoyo = Tweens::Sequence();
    yoyo.Append(Tweens::LocalMoveX(y, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(y, 1, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // One pass takes 1 s, so both sequences are a quarter second into their second. Played
    // backwards, that is 0.75 s on the yoyo's timeline: x done, y halfway.
    Run(1.25f);
    EXPECT_EQ(P(r), (Vec3{0.5f, 0, 0}));  // rewound to the start, then a quarter second on
    EXPECT_EQ(P(y), (Vec3{1, 0.5f, 0}));  // on the way back
    // The callback sits at the end of a pass, so it has fired at 1 s and is due again at 2 s.
    EXPECT_EQ(callbacks, 1);
    Run(0.5f);
    EXPECT_EQ(P(y), (Vec3{0.5f, 0, 0}));
    Run(0.25f);
    EXPECT_EQ(P(r), (Vec3{1, 1, 0}));
    EXPECT_EQ(P(y), (Vec3{0, 0, 0}));
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(done, 1);
}

TEST_F(Tween_Sequence, EndlessSequenceOfTwoMovesRepeats) {
    // The endless arrow bob: up, then down, over and over.
    auto* go = Make();
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::LocalMoveY(go, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(go, 0, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1);
    // Ten passes of 1 s and a quarter second more: halfway up again. The tolerance allows for
    // rounding over the long run.
    Run(10.25f);
    EXPECT_NEAR(P(go).y, 0.5f, 1e-5f);
    Run(0.25f);
    EXPECT_NEAR(P(go).y, 1.0f, 1e-5f);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(Tween_Sequence, SequencesNestAndDelaysPlaceChildren) {
    auto* go = Make();
    auto inner = Tweens::Sequence();
    inner.Append(Tweens::LocalMoveX(go, 1, 0.5f).SetEase(Ease::Linear));
    auto outer = Tweens::Sequence();
    // The delay is part of the child's length: the y move takes up 0 to 0.5 s, the first half of
    // it waiting, and `inner` follows from 0.5 to 1 s.
    outer.Append(Tweens::LocalMoveY(go, 1, 0.25f).SetDelay(0.25f)).Append(inner);
    engine.Step(0.25f);
    EXPECT_EQ(P(go), (Vec3{}));
    engine.Step(0.25f);
    EXPECT_EQ(P(go), (Vec3{0, 1, 0}));
    engine.Step(0.25f);
    EXPECT_EQ(P(go), (Vec3{0.5f, 1, 0}));
    engine.Step(0.25f);
    EXPECT_EQ(P(go), (Vec3{1, 1, 0}));
    EXPECT_FALSE(outer.IsActive());
}
