// Routines on game and real time, frames, conditions, children, awaited tweens, stopping and owner death.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Tweens.h"

using namespace eng;

namespace {
// Runs coroutines on an engine stepped in frames of 1/60 s and tells from the marks they leave
// when each one resumed. A component's routine is handed to its StartRoutine, runs up to its first
// wait, and is then moved on by engine.Step. The owner matters throughout: stopping, deactivating
// or destroying it ends its routines. The tween tests use the same scheme with Mover, comparing
// awaited tweens with chained callbacks.
class Host : public Component {
public:
    std::vector<std::string> marks;
    bool flag = false;
    Routine GameSeconds(float s) {
        co_await WaitSeconds{s};
        marks.push_back("game");
    }
    Routine RealSeconds(float s) {
        co_await WaitRealSeconds{s};
        marks.push_back("real");
    }
    Routine Frames() {
        marks.push_back("f0");
        co_await NextFrame{};
        marks.push_back("f1");
        co_await EndOfFrame{};
        marks.push_back("eof");
    }
    Routine Until() {
        // Captures only a plain pointer, so this temporary owns nothing; a condition that owns
        // state is built as a named variable first, as in Routine_Captures.
        co_await WaitUntil{[this] { return flag; }};
        marks.push_back("until");
    }
    Routine Child() {
        co_await WaitSeconds{0.1f};
        marks.push_back("child");
    }
    Routine Parent() {
        marks.push_back("parent-start");
        // The child runs as part of this routine, and the line after it is reached only once the
        // child has finished.
        co_await Child();
        marks.push_back("parent-end");
    }
    // Has no end of its own, so a growing mark count shows that it is still alive.
    Routine Forever() {
        for (;;) {
            marks.push_back("tick");
            co_await NextFrame{};
        }
    }
};

struct RoutineTest : ::testing::Test {
    Engine engine;
    Host* host = nullptr;
    void SetUp() override {
        Log::SetEcho(false);
        host = engine.CreateObject("host")->AddComponent<Host>();
    }
    void TearDown() override { Log::SetEcho(true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60.0f);
    }
};
}  // namespace

TEST_F(RoutineTest, GameTimeWaitFreezesAtTimeScaleZeroRealTimeDoesNot) {
    engine.time().timeScale = 0;
    host->StartRoutine(host->GameSeconds(0.5f));
    host->StartRoutine(host->RealSeconds(0.5f));
    // 29 frames are 0.483 s, just short of the wait; two more make 0.517 s.
    Frames(29);
    EXPECT_TRUE(host->marks.empty());
    Frames(2);
    EXPECT_EQ(host->marks, std::vector<std::string>{"real"});
    Frames(120);
    EXPECT_EQ(host->marks, std::vector<std::string>{"real"});
    engine.time().timeScale = 1;
    // The game wait begins counting only now, so it needs its full half second again despite the
    // 151 frames already run.
    Frames(31);
    EXPECT_EQ(host->marks, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenFrameByFrame) {
    host->StartRoutine(host->Frames());
    EXPECT_EQ(host->marks, std::vector<std::string>{"f0"});
    Frames(1);
    // One step passes both waits: the end of frame awaited after "f1" belongs to the same frame.
    EXPECT_EQ(host->marks, (std::vector<std::string>{"f0", "f1", "eof"}));
}

TEST_F(RoutineTest, ConditionIsCheckedEachFrame) {
    host->StartRoutine(host->Until());
    Frames(3);
    EXPECT_TRUE(host->marks.empty());
    host->flag = true;
    Frames(1);
    EXPECT_EQ(host->marks, std::vector<std::string>{"until"});
}

TEST_F(RoutineTest, ParentWaitsForChild) {
    host->StartRoutine(host->Parent());
    // 3 frames are 0.05 s of the child's 0.1 s; after 5 more, 0.13 s have passed.
    Frames(3);
    EXPECT_EQ(host->marks, std::vector<std::string>{"parent-start"});
    Frames(5);
    EXPECT_EQ(host->marks, (std::vector<std::string>{"parent-start", "child", "parent-end"}));
}

TEST_F(RoutineTest, StopOneStopAllAndOwnerDeathEndThem) {
    auto h = host->StartRoutine(host->Forever());
    Frames(2);
    host->StopRoutine(h);
    size_t ticks = host->marks.size();
    Frames(3);
    EXPECT_EQ(host->marks.size(), ticks);
    // The handle does not keep the routine alive, and it can be asked afterwards whether the
    // routine is gone.
    EXPECT_TRUE(h.expired());

    host->StartRoutine(host->Forever());
    // One routine that ticks and one stuck on a condition that stays false: stopping all must
    // remove both kinds.
    host->StartRoutine(host->Until());
    host->StopAllRoutines();
    Frames(2);
    EXPECT_EQ(engine.runningRoutineCount(), 0u);

    host->StartRoutine(host->Forever());
    Frames(1);
    // Destruction is deferred to the end of a frame, so the count is checked after stepping.
    engine.Destroy(&host->gameObject());
    Frames(3);
    EXPECT_EQ(engine.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheOwnerEndsItsRoutines) {
    host->StartRoutine(host->Forever());
    Frames(1);
    host->gameObject().SetActive(false);
    // Turning the object back on before a frame passes must not bring the routine back.
    host->gameObject().SetActive(true);
    size_t ticks = host->marks.size();
    Frames(3);
    EXPECT_EQ(host->marks.size(), ticks);
}

TEST(Routine_Captures, WaitConditionsMayOwnSharedState) {
    // A condition that owns what it watches must be destroyed exactly once. Built before the
    // co_await (GCC 12 destroys owning temporaries of a suspending co_await twice).
    Engine engine;
    struct Owner : Component {
        // Watches the counter from outside without owning it, so it expires only when the routine
        // and both conditions have let go.
        std::weak_ptr<int> seen;
        bool finished = false;
        Routine Watch() {
            auto flag = std::make_shared<int>(0);
            seen = flag;
            // Checks count 1, 2, 3 and pass on the third. The next condition goes on from there: 4
            // still waits, 5 ends it. Five checks fit easily in the ten steps below.
            WaitUntil three{[flag] { return ++*flag >= 3; }};
            co_await three;
            WaitWhile belowFive{[flag] { return ++*flag < 5; }};
            co_await belowFive;
            finished = true;
        }
    };
    auto* o = engine.CreateObject("o")->AddComponent<Owner>();
    o->StartRoutine(o->Watch());
    for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60);
    EXPECT_TRUE(o->finished);
    EXPECT_TRUE(o->seen.expired());
}

namespace {
// Two stages of a move, once awaited in a routine and once chained by completion callbacks.
struct Mover : Component {
    std::vector<std::string> marks;
    Routine Stages() {
        Tween out = Tweens::LocalMoveX(&gameObject(), 1, 0.1f);
        co_await out;
        marks.push_back("out");
        // Created only when the routine resumes, so a late resume would shift the whole second
        // stage.
        Tween back = Tweens::LocalMoveX(&gameObject(), -1, 0.2f);
        co_await back;
        marks.push_back("back");
    }
    void Chain() {
        GameObject* go = &gameObject();
        // Captures the object pointer by value because the callback runs after Chain has returned.
        // Durations and targets match those in Stages.
        Tweens::LocalMoveX(go, 1, 0.1f).OnComplete([go] { Tweens::LocalMoveX(go, -1, 0.2f); });
    }
    Routine AwaitKilled(Tween* keep) {
        *keep = Tweens::LocalMoveX(&gameObject(), 5, 1.0f);
        // The handle is stored through the pointer before this wait, so the caller has it to kill
        // as soon as StartRoutine returns. The caller's Tween must outlive the routine's use of
        // it.
        co_await *keep;
        marks.push_back("after-kill");
    }
    Routine AwaitEmpty() {
        Tween none;
        co_await none;
        marks.push_back("at-once");
    }
};
}  // namespace

TEST(Routine_Tweens, AwaitedStagesKeepTheTimingOfCompletionChains) {
    // These tests have no fixture to handle the log echo, so each turns it off and on itself.
    Log::SetEcho(false);
    Engine engine;
    auto* awaited = engine.CreateObject("awaited")->AddComponent<Mover>();
    auto* chained = engine.CreateObject("chained")->AddComponent<Mover>();
    bool ownCallback = false;
    awaited->StartRoutine(awaited->Stages());
    chained->Chain();
    // 30 frames are 0.5 s, enough for the two stages of 0.1 s and 0.2 s.
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step(1.0f / 60);
        // Compared on every frame, since the end position alone would not show a resume that came
        // a frame late.
        ASSERT_FLOAT_EQ(awaited->transform().localPosition().x, chained->transform().localPosition().x)
            << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(awaited->transform().localPosition().x, -1);
    EXPECT_EQ(awaited->marks, (std::vector<std::string>{"out", "back"}));

    // A completion callback set on an awaited tween still runs.
    struct OwnCallback : Component {
        bool* ran = nullptr;
        bool resumed = false;
        Routine Run() {
            Tween t = Tweens::LocalMoveX(&gameObject(), 1, 0.05f);
            t.OnComplete([this] { *ran = true; });
            co_await t;
            // Copies the flag at the moment of resuming, so it is true only if the tween's own
            // callback ran before the routine went on.
            resumed = *ran;
        }
    };
    auto* own = engine.CreateObject("own")->AddComponent<OwnCallback>();
    own->ran = &ownCallback;
    own->StartRoutine(own->Run());
    for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60);
    EXPECT_TRUE(own->resumed);
    Log::SetEcho(true);
}

TEST(Routine_Tweens, AKilledTweenLetsTheRoutineGoOnAndAnEmptyOneDoesNotWait) {
    Log::SetEcho(false);
    Engine engine;
    auto* m = engine.CreateObject("m")->AddComponent<Mover>();
    Tween kept;
    m->StartRoutine(m->AwaitKilled(&kept));
    engine.Step(1.0f / 60);
    EXPECT_TRUE(m->marks.empty());
    kept.Kill();
    // The tween lasts a second and is only a frame or so in, so the kill, not completion, is what
    // lets the routine go on.
    engine.Step(1.0f / 60);
    EXPECT_EQ(m->marks, std::vector<std::string>{"after-kill"});

    m->StartRoutine(m->AwaitEmpty());
    // No step in between: the empty tween lets the routine run to its end inside StartRoutine.
    EXPECT_EQ(m->marks, (std::vector<std::string>{"after-kill", "at-once"}));
    Log::SetEcho(true);
}

TEST(Routine_Tweens, AnOwnerDestroyedMidTweenIsNeverResumed) {
    Log::SetEcho(false);
    Engine engine;
    auto* m = engine.CreateObject("m")->AddComponent<Mover>();
    GameObject* other = engine.CreateObject("other");
    // The tween moves another object, so it outlives the routine's owner and completes.
    struct Watcher : Component {
        GameObject* target = nullptr;
        // Points to a variable of the test, which can still be read after the component is
        // destroyed.
        bool* resumed = nullptr;
        Routine Run() {
            Tween t = Tweens::LocalMoveX(target, 1, 0.1f);
            co_await t;
            *resumed = true;
        }
    };
    bool resumed = false;
    auto* w = m->gameObject().AddComponent<Watcher>();
    // Both fields must be set before StartRoutine, because Run uses target straight away.
    w->target = other;
    w->resumed = &resumed;
    w->StartRoutine(w->Run());
    engine.Step(1.0f / 60);
    engine.Destroy(&m->gameObject());
    for (int i = 0; i < 20; ++i) engine.Step(1.0f / 60);
    // Shows that the tween did complete, so the routine had its chance to be resumed and the next
    // check means something.
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 1);
    EXPECT_FALSE(resumed);
    // The suspended routine must be removed with its owner, not left waiting.
    EXPECT_EQ(engine.runningRoutineCount(), 0u);
    Log::SetEcho(true);
}
