// Scene loading: asynchronous completion, survive-load objects, reload, unknown names.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {
// Registers two scenes whose builders count their runs and create one root object each, then
// drives the engine by hand in frames of 1/60 s. A test requests a load, steps with Frame and
// checks the returned op, the active scene name and which objects can still be found. Waiter
// watches the same kind of op from a routine that the engine itself resumes.
struct SceneTest : ::testing::Test {
    Engine engine;
    int builtA = 0, builtB = 0;
    void SetUp() override {
        Log::SetEcho(false);
        engine.RegisterScene("A", [this](Engine& e) {
            ++builtA;
            e.CreateObject("RootA");
        });
        engine.RegisterScene("B", [this](Engine& e) {
            ++builtB;
            e.CreateObject("RootB");
        });
    }
    void TearDown() override { Log::SetEcho(true); }
    void Frame() { engine.Step(1.0f / 60.0f); }
};

class Waiter : public Component {
public:
    std::shared_ptr<SceneLoadOp> op;
    int64_t resumedFrame = -1;
    Routine Wait() {
        // The predicate reads op through this whenever it is evaluated, so op has to be set before
        // the routine starts.
        co_await WaitUntil{[this] { return op->done; }};
        resumedFrame = engine().time().frameCount;
    }
};
}  // namespace

TEST_F(SceneTest, LoadCompletesOnALaterFrame) {
    auto op = engine.LoadScene("A");
    EXPECT_FALSE(op->done);
    EXPECT_EQ(engine.Find("RootA"), nullptr);
    Frame();
    EXPECT_TRUE(op->done);
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(engine.activeSceneName(), "A");
    EXPECT_NE(engine.Find("RootA"), nullptr);
}

TEST_F(SceneTest, LoadReplacesSceneObjectsButKeepsPersistentOnes) {
    engine.LoadScene("A");
    Frame();
    auto* keeper = engine.CreateObject("Sound");
    auto* child = engine.CreateObject("Child", keeper);
    engine.DontDestroyOnLoad(keeper);
    // Held across the load as a Ref, which tests false once RootA is destroyed.
    Ref<GameObject> rootA(engine.Find("RootA"));
    engine.LoadScene("B");
    Frame();
    EXPECT_FALSE(rootA);
    // Only the parent was marked to survive; the child stays because it hangs below it, and it is
    // still the same object.
    EXPECT_EQ(engine.Find("Sound/Child"), child);
    EXPECT_NE(engine.Find("RootB"), nullptr);
    engine.ReloadScene();
    Frame();
    EXPECT_EQ(builtB, 2);
    // The builder has run twice, yet one RootB remains, so the reload removed the first one.
    EXPECT_EQ(engine.FindByName("RootB").size(), 1u);
}

TEST_F(SceneTest, UnknownNameIsLoggedAndTheSceneStays) {
    engine.LoadScene("A");
    Frame();
    auto op = engine.LoadScene("Nowhere");
    // An unknown name is finished as soon as LoadScene returns, while a known one needs a frame.
    EXPECT_TRUE(op->done);
    EXPECT_TRUE(op->failed);
    Frame();
    EXPECT_EQ(engine.activeSceneName(), "A");
    EXPECT_NE(engine.Find("RootA"), nullptr);
    auto lines = Log::Last(3);
    bool mentioned = false;
    for (auto& l : lines) mentioned |= l.find("Nowhere") != std::string::npos && l.find("[error]") == 0;
    EXPECT_TRUE(mentioned);
}

TEST_F(SceneTest, RoutineOnPersistentObjectWaitsForTheDoneSignal) {
    auto* holder = engine.CreateObject("Loader");
    engine.DontDestroyOnLoad(holder);
    auto* w = holder->AddComponent<Waiter>();
    Frame();
    w->op = engine.LoadScene("B");
    w->StartRoutine(w->Wait());
    int64_t requested = engine.time().frameCount;
    Frame();
    Frame();
    EXPECT_TRUE(w->op->done);
    EXPECT_GT(w->resumedFrame, requested);
}
