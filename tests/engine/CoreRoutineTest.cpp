// Routines on game and real time, frames, conditions, children, stopping and owner death.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {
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
        co_await WaitUntil{[this] { return flag; }};
        marks.push_back("until");
    }
    Routine Child() {
        co_await WaitSeconds{0.1f};
        marks.push_back("child");
    }
    Routine Parent() {
        marks.push_back("parent-start");
        co_await Child();
        marks.push_back("parent-end");
    }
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
    Frames(29);
    EXPECT_TRUE(host->marks.empty());
    Frames(2);
    EXPECT_EQ(host->marks, std::vector<std::string>{"real"});
    Frames(120);
    EXPECT_EQ(host->marks, std::vector<std::string>{"real"});
    engine.time().timeScale = 1;
    Frames(31);
    EXPECT_EQ(host->marks, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenFrameByFrame) {
    host->StartRoutine(host->Frames());
    EXPECT_EQ(host->marks, std::vector<std::string>{"f0"});
    Frames(1);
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
    EXPECT_TRUE(h.expired());

    host->StartRoutine(host->Forever());
    host->StartRoutine(host->Until());
    host->StopAllRoutines();
    Frames(2);
    EXPECT_EQ(engine.runningRoutineCount(), 0u);

    host->StartRoutine(host->Forever());
    Frames(1);
    engine.Destroy(&host->gameObject());
    Frames(3);
    EXPECT_EQ(engine.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheOwnerEndsItsRoutines) {
    host->StartRoutine(host->Forever());
    Frames(1);
    host->gameObject().SetActive(false);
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
        std::weak_ptr<int> seen;
        bool finished = false;
        Routine Watch() {
            auto flag = std::make_shared<int>(0);
            seen = flag;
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
