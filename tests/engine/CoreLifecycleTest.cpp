// Lifecycle order, deferred destroy and weak references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {
// Logs lifecycle callbacks into one list and compares their order with what is expected. Recorder
// components append to the list, LifecycleTest empties it before each test and steps the engine
// one frame at a time, and hooks on a Recorder let a test create or destroy things from inside a
// callback. The list is global, so entries from all objects fall into a single order. The
// transform and find tests at the end use a plain engine and no recorder.
std::vector<std::string> g_calls;

// Each callback writes its entry before it runs its hook, so whatever the hook sets off appears
// later in the list.
class Recorder : public Component {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    // Optional hooks, skipped while empty. Tests set them on the pointer AddComponent returns,
    // which on an active object is after Awake and OnEnable have run.
    std::function<void(Recorder&)> onStart, onUpdate, onDestroy;

protected:
    void Awake() override { g_calls.push_back(id_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id_ + ".OnEnable"); }
    void Start() override {
        g_calls.push_back(id_ + ".Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { g_calls.push_back(id_ + ".FixedUpdate"); }
    void Update() override {
        g_calls.push_back(id_ + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_calls.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override {
        g_calls.push_back(id_ + ".OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

private:
    std::string id_;
};

struct LifecycleTest : ::testing::Test {
    void SetUp() override {
        g_calls.clear();
        Log::SetEcho(false);
    }
    void TearDown() override { Log::SetEcho(true); }
    Engine engine;
    void Frame() { engine.Step(1.0f / 60.0f); }
};
}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    auto* go = engine.CreateObject("a");
    // The object is active, so Awake and OnEnable run inside this call, before any frame.
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    Frame();
    // Start waits for the first frame, and that single 1/60 s step also includes one FixedUpdate
    // ahead of Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivation) {
    auto* go = engine.CreateObject("a");
    // Done before the component is added, so that adding it calls nothing, not even Awake.
    go->SetActive(false);
    go->AddComponent<Recorder>("a");
    Frame();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // Switched off again before any frame has run, so Start is still pending here.
    go->SetActive(false);
    EXPECT_EQ(g_calls.back(), "a.OnDisable");
    g_calls.clear();
    Frame();
    EXPECT_TRUE(g_calls.empty()) << "a never-started component on an inactive object must not Start";
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildrenButKeepsTheirOwnFlag) {
    auto* parent = engine.CreateObject("p");
    auto* child = engine.CreateObject("c", parent);
    child->AddComponent<Recorder>("c");
    parent->SetActive(false);
    // The child's own flag stays true while the parent is off; that is why reactivating the parent
    // alone enables it again.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(g_calls.back(), "c.OnDisable");
    parent->SetActive(true);
    EXPECT_EQ(g_calls.back(), "c.OnEnable");
}

TEST_F(LifecycleTest, ComponentAddedDuringStartIsStartedInTheSameFrame) {
    auto* go = engine.CreateObject("a");
    auto* r = go->AddComponent<Recorder>("a");
    // Adds to the object while the engine is in the middle of starting its components, so the new
    // one must be picked up by the same start pass.
    r->onStart = [](Recorder& self) { self.gameObject().AddComponent<Recorder>("b"); };
    Frame();
    // Index of the first match; a missing entry gives the list's size, which is never less than
    // another position.
    auto pos = [&](const std::string& s) {
        return std::find(g_calls.begin(), g_calls.end(), s) - g_calls.begin();
    };
    EXPECT_LT(pos("b.Start"), pos("a.Update"));
    EXPECT_LT(pos("b.Start"), static_cast<long>(g_calls.size()));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsEmpty) {
    auto* a = engine.CreateObject("a");
    auto* child = engine.CreateObject("child", a);
    child->AddComponent<Recorder>("child");
    auto* ra = a->AddComponent<Recorder>("a");
    Ref<GameObject> refA(a);
    Ref<Recorder> refChild(child->GetComponent<Recorder>());
    // Gets Start and the first Update out of the way, so the hook set next fires in just one
    // recorded frame.
    Frame();
    bool aliveDuringFrame = false;
    // The object asks for its own destruction while its Update, and this very lambda stored in the
    // component, is still running; freeing it at once would pull both away.
    ra->onUpdate = [&](Recorder& self) {
        self.engine().Destroy(&self.gameObject());
        aliveDuringFrame = static_cast<bool>(refA);
    };
    g_calls.clear();
    Frame();
    EXPECT_TRUE(aliveDuringFrame);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refChild);
    // LateUpdate still ran this frame; teardown: children first, disable before destroy.
    std::vector<std::string> tail(g_calls.end() - 4, g_calls.end());
    // Four entries because two components each get two teardown calls.
    EXPECT_EQ(tail,
              (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(engine.Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyDuringOnDestroyIsHonoured) {
    auto* a = engine.CreateObject("a");
    auto* b = engine.CreateObject("b");
    Ref<GameObject> refB(b);
    // The request for b is made while a is already being torn down. Only one frame is run, so it
    // has to be handled in that same pass rather than left for the next.
    a->AddComponent<Recorder>("a")->onDestroy = [b](Recorder& self) { self.engine().Destroy(b); };
    engine.Destroy(a);
    Frame();
    EXPECT_FALSE(refB);
}

TEST_F(LifecycleTest, DestroyComponentOnlyRemovesThatComponent) {
    auto* a = engine.CreateObject("a");
    auto* r = a->AddComponent<Recorder>("a");
    // Tells apart the two stages: the lookup fails as soon as the component is marked, while the
    // reference empties when the frame has ended.
    Ref<Recorder> ref(r);
    engine.Destroy(r);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr) << "a component marked for destroy is no longer found";
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_NE(engine.Find("a"), nullptr);
}

TEST_F(LifecycleTest, TimedDestroyUsesGameTime) {
    auto* a = engine.CreateObject("a");
    Ref<GameObject> ref(a);
    // Half a second is 30 frames. 20 frames make 0.33 s, the 60 frozen ones add nothing, and 11
    // more reach 0.52 s, one frame to spare for rounding.
    engine.Destroy(a, 0.5f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(ref);
    engine.time().timeScale = 0;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(ref) << "frozen game time must hold a timed destroy";
    engine.time().timeScale = 1;
    for (int i = 0; i < 11; ++i) Frame();
    EXPECT_FALSE(ref);
}

TEST(Core_Transform, SetParentKeepsWorldPoseOrLocalValues) {
    Engine engine;
    auto* p = engine.CreateObject("p");
    p->transform().SetLocalPosition({10, 0, 0});
    p->transform().SetLocalAngle(90);
    p->transform().SetLocalScale(2);
    auto* c = engine.CreateObject("c");
    c->transform().SetLocalPosition({10, 2, 0});
    // True keeps the world pose, so the local values are recalculated against the parent.
    c->SetParent(p, true);
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(c->transform().localPosition().x, 1, 1e-4);  // (0,2) rotated back by 90 and halved
    // World scale stays 1 under a parent of scale 2, so the local scale must have become 0.5.
    EXPECT_NEAR(c->transform().lossyScale().x, 1, 1e-4);
    auto* d = engine.CreateObject("d");
    d->transform().SetLocalPosition({1, 0, 0});
    // False keeps the local values, so the object jumps in the world from (1, 0) to (10, 2).
    d->SetParent(p, false);
    EXPECT_NEAR(d->transform().position().y, 2, 1e-4);  // parent rotates (1,0) to (0,1), scales by 2
    EXPECT_NEAR(d->transform().position().x, 10, 1e-4);
}

TEST(Core_Find, ByNameTagAndPath) {
    Engine engine;
    auto* root = engine.CreateObject("Board");
    auto* plate = engine.CreateObject("Plate", root);
    auto* screw = engine.CreateObject("Screw", plate);
    screw->tag = "Screw";
    auto* hidden = engine.CreateObject("Screw", root);
    hidden->tag = "Screw";
    hidden->SetActive(false);
    EXPECT_EQ(engine.Find("Board/Plate/Screw"), screw);
    EXPECT_EQ(engine.Find("Board/Nope"), nullptr);
    // A path searched from an object starts at its children and leaves out its own name.
    EXPECT_EQ(root->Find("Plate/Screw"), screw);
    EXPECT_EQ(screw->Path(), "Board/Plate/Screw");
    // The tag search passes over the inactive Screw; the name search below finds both because its
    // flag is true.
    EXPECT_EQ(engine.FindGameObjectsWithTag("Screw"), std::vector<GameObject*>{screw});
    EXPECT_EQ(engine.FindByName("Screw", true).size(), 2u);
    screw->SetSiblingIndex(0);
    // Moves the inactive child ahead of Plate, whose index goes from 0 to 1; inactive children
    // count as siblings.
    hidden->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), hidden);
    EXPECT_EQ(plate->GetSiblingIndex(), 1);
}
