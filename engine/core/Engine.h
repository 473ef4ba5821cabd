// The world: owns every object, runs the frame loop, scenes, time, routines and engine systems.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace eng {

// Pluggable parts of the loop (input, events, physics, tweens, rendering, audio) hook in here
// (a system may be added from inside a hook; it joins from the next hook call on),
// so the core knows nothing of SDL or Box2D. Hooks run in the order systems were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}             // input and pointer events, before any Update
    virtual void FixedStep(float /*dt*/) {}  // scaled fixed step (skipped while timeScale is 0)
    virtual void AfterUpdate() {}            // after Update and routines (tweens run here)
    virtual void Render() {}                 // after LateUpdate
    virtual void EndFrame() {}               // after deferred destroys
    virtual void BeforeSceneUnload() {}      // the scene's objects are about to be destroyed
    virtual void AfterSceneLoad() {}         // the new scene's builder has run
};

// Completion of an asynchronous scene load; a routine waits on it with a named condition:
//   WaitUntil loaded{[op] { return op->done; }};  co_await loaded;
struct SceneLoadOp {
    std::string name;
    bool done = false;
    bool failed = false;
};

using SceneBuilder = std::function<void(Engine&)>;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the static Time/Random helpers read (the most recently created one).
    static Engine* Current();

    // Objects. New objects are roots of the current scene unless given a parent.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    // Destroy after `seconds` of game time.
    void Destroy(GameObject* go, float seconds);
    // Roots marked so survive scene loads (moves a child to the roots first).
    void DontDestroyOnLoad(GameObject* go);
    bool IsPersistent(const GameObject* go) const;

    std::vector<GameObject*> Roots() const;  // scene roots, then persistent roots
    // "a/b/c" from a root; the first name may also be a persistent root's name.
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;  // active objects only
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindByName(std::string_view name, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* r : Roots())
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* r : Roots()) {
            auto v = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), v.begin(), v.end());
        }
        return out;
    }

    // Object templates: named factories that build a fresh hierarchy.
    void RegisterTemplate(const std::string& name,
                          std::function<GameObject*(Engine&, GameObject* parent)> make);
    bool HasTemplate(const std::string& name) const;
    GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    // Queues a load; it completes at the start of a later frame. Unknown names log an error,
    // keep the current scene and return an op that is done and failed.
    std::shared_ptr<SceneLoadOp> LoadScene(const std::string& name);
    std::shared_ptr<SceneLoadOp> ReloadScene() { return LoadScene(activeScene_); }
    const std::string& activeSceneName() const { return activeScene_; }
    bool sceneLoadPending() const { return !pendingLoads_.empty(); }
    // Called after every completed load with the scene's name.
    void AddSceneLoadedListener(std::function<void(const std::string&)> fn);

    // One frame of `unscaledSeconds` real time (interactive loops pass the clamped frame time,
    // the headless driver a fixed step).
    void Step(float unscaledSeconds);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    RandomSource& random() { return random_; }
    InputState& input() { return input_; }

    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Routines (usually through Component::StartRoutine).
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const RoutineHandle& h);
    void StopAllRoutines(Component* owner);
    size_t runningRoutineCount() const { return routines_.size(); }
    std::shared_ptr<RoutineState> StartChildRoutine(Component* owner, Routine routine);

    // Broadcast the app going to the background (true) or back (false) to every component.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }

    // Reference pixels at the bottom of the screen kept for the app's own strip (an advert
    // banner): root screen canvases and cameras lay out in the area above it, so nothing a
    // screen places hides under the strip. 0 (the default) leaves the whole screen to them.
    void SetReservedBottom(float pixels) { reservedBottom_ = pixels > 0 ? pixels : 0; }
    float reservedBottom() const { return reservedBottom_; }

    // The game asks to end the run (the exit dialog's "yes"); the loop that drives the engine
    // stops after the current frame or script line.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Destroys every object, persistent ones too (shutdown and tests).
    void Clear();

private:
    friend class GameObject;
    friend class Component;
    friend struct Routine::promise_type;  // resumes a routine from the completion of a tween it awaits
    void Register(Component* c);
    void Awaken(Component* c);
    void CallEnable(Component* c);
    void CallDisable(Component* c);
    void RunStarts();
    void RunRoutines(bool endOfFrame);
    bool ResumeRoutine(RoutineState& r);
    bool RoutineReady(RoutineState& r, bool endOfFrame);
    void FlushDestroys();
    void DestroyNow(GameObject* go);
    void TearDown(GameObject* go);
    void ProcessSceneLoad();
    std::vector<std::unique_ptr<GameObject>>& RootList(bool persistent) {
        return persistent ? persistentRoots_ : sceneRoots_;
    }
    std::unique_ptr<GameObject> Detach(GameObject* go);

    TimeState time_;
    RandomSource random_;
    InputState input_;
    std::vector<std::unique_ptr<GameObject>> sceneRoots_;
    std::vector<std::unique_ptr<GameObject>> persistentRoots_;
    std::vector<Component*> components_;  // creation order; nulls compacted after destroys
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroyObjects_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    struct Timed {
        Ref<GameObject> go;
        double at;
    };
    std::vector<Timed> timedDestroys_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::map<std::string, SceneBuilder> scenes_;
    std::map<std::string, std::function<GameObject*(Engine&, GameObject*)>> templates_;
    std::vector<std::shared_ptr<SceneLoadOp>> pendingLoads_;
    std::vector<std::function<void(const std::string&)>> sceneLoadedListeners_;
    std::string activeScene_;
    bool paused_ = false;
    float reservedBottom_ = 0;
    bool quitRequested_ = false;
    double fixedAccumulator_ = 0;
    bool inStartPhase_ = false;
    Engine* previousCurrent_ = nullptr;
};

}  // namespace eng
