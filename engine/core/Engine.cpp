// Frame loop, object ownership, deferred destruction and scene loading.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Runs the world one frame at a time and decides when objects start, update and die. Step drives
// everything: a queued scene load, waiting Starts, fixed steps, updates, routines, system hooks
// and rendering, then the destroys. Destroy calls only mark and queue; FlushDestroys later runs
// the callbacks and frees memory. Ownership sits in the root lists and each parent's child list,
// while components_ holds plain pointers whose entries are nulled on destruction, so loops over it
// must check for null.
Engine* g_current = nullptr;
}

Engine::Engine() {
    previousCurrent_ = g_current;
    g_current = this;
}

// Objects go before systems, so OnDisable and OnDestroy can still reach a system through
// GetSystem.
Engine::~Engine() {
    Clear();
    systems_.clear();
    if (g_current == this) g_current = previousCurrent_;
}

Engine* Engine::Current() { return g_current; }

// The parent, or the scene root list without one, takes ownership; the returned pointer is only
// borrowed.
GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    go->engine_ = this;
    go->name = std::move(name);
    go->transform_.owner_ = go.get();
    GameObject* raw = go.get();
    if (parent) {
        go->parent_ = parent;
        parent->children_.push_back(std::move(go));
    } else {
        sceneRoots_.push_back(std::move(go));
    }
    return raw;
}

void Engine::Register(Component* c) { components_.push_back(c); }

// The flag is set before the callback, so a nested call cannot run Awake twice.
void Engine::Awaken(Component* c) {
    if (c->awoken_) return;
    c->awoken_ = true;
    c->Awake();
}

void Engine::CallEnable(Component* c) {
    c->enableCalled_ = true;
    c->OnEnable();
    // A component switched off and on before its Start is queued twice; RunStarts skips the second
    // entry through started_.
    if (!c->started_) pendingStart_.push_back(Ref<Component>(c));
}

void Engine::CallDisable(Component* c) {
    c->enableCalled_ = false;
    c->OnDisable();
}

void Engine::Destroy(GameObject* go) {
    if (!go || go->pendingDestroy_) return;
    go->pendingDestroy_ = true;
    // Held as a Ref because the object may be freed with its parent before its own turn comes.
    pendingDestroyObjects_.push_back(Ref<GameObject>(go));
}

void Engine::Destroy(Component* c) {
    if (!c || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    pendingDestroyComponents_.push_back(Ref<Component>(c));
}

void Engine::Destroy(GameObject* go, float seconds) {
    if (!go) return;
    // The due moment is in scaled time, so the countdown stands still while timeScale is 0. The
    // object is not marked as dying until then.
    timedDestroys_.push_back({Ref<GameObject>(go), time_.time + seconds});
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->parent_) go->SetParent(nullptr, true);
    if (go->persistent_) return;
    // Detach must come before the flag is set, since it picks the root list by persistent_ and
    // would otherwise search the wrong one.
    auto self = Detach(go);
    go->persistent_ = true;
    persistentRoots_.push_back(std::move(self));
}

bool Engine::IsPersistent(const GameObject* go) const {
    while (go->parent_) go = go->parent_;
    return go->persistent_;
}

// Hands ownership to the caller: dropping the result frees the whole subtree. Returns null when
// the object is not in the list it should be in.
std::unique_ptr<GameObject> Engine::Detach(GameObject* go) {
    auto& list = go->parent_ ? go->parent_->children_ : RootList(go->persistent_);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == go) {
            auto self = std::move(*it);
            list.erase(it);
            go->parent_ = nullptr;
            return self;
        }
    }
    return nullptr;
}

// Returns a snapshot, so callers may add or remove roots while walking it.
std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> out;
    for (auto& r : sceneRoots_) out.push_back(r.get());
    for (auto& r : persistentRoots_) out.push_back(r.get());
    return out;
}

GameObject* Engine::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto* r : Roots()) {
        if (r->name != first || r->pendingDestroy_) continue;
        if (slash == std::string_view::npos) return r;
        // For "a/b/c" the root must be named "a" and "b/c" is searched below it. If that fails,
        // the next root of the same name is tried.
        if (auto* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
// Depth first, parents before children. An inactive or dying object hides its whole subtree, and
// because the walk starts at a root, checking activeSelf at each level amounts to being active in
// the hierarchy.
void CollectTag(GameObject* g, std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) {
    if (!g->activeSelf() || g->pendingDestroy()) return;
    if (g->tag == tag) {
        out.push_back(g);
        if (firstOnly) return;
    }
    for (auto& c : g->children()) {
        CollectTag(c.get(), tag, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
void CollectName(GameObject* g, std::string_view name, std::vector<GameObject*>& out, bool inactive) {
    if ((!inactive && !g->activeSelf()) || g->pendingDestroy()) return;
    if (g->name == name) out.push_back(g);
    for (auto& c : g->children()) CollectName(c.get(), name, out, inactive);
}
}  // namespace

GameObject* Engine::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto* r : Roots()) {
        CollectTag(r, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto* r : Roots()) CollectTag(r, tag, out, false);
    return out;
}

std::vector<GameObject*> Engine::FindByName(std::string_view name, bool includeInactive) const {
    std::vector<GameObject*> out;
    for (auto* r : Roots()) CollectName(r, name, out, includeInactive);
    return out;
}

void Engine::RegisterTemplate(const std::string& name,
                              std::function<GameObject*(Engine&, GameObject*)> make) {
    templates_[name] = std::move(make);
}

bool Engine::HasTemplate(const std::string& name) const { return templates_.count(name) != 0; }

GameObject* Engine::Instantiate(const std::string& name, GameObject* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Log::Error(Str("no object template named \"", name, "\""));
        return nullptr;
    }
    return it->second(*this, parent);
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}
bool Engine::HasScene(const std::string& name) const { return scenes_.count(name) != 0; }

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> out;
    for (auto& [n, b] : scenes_) out.push_back(n);
    return out;
}

std::shared_ptr<SceneLoadOp> Engine::LoadScene(const std::string& name) {
    auto op = std::make_shared<SceneLoadOp>();
    op->name = name;
    if (!HasScene(name)) {
        Log::Error(Str("cannot load scene \"", name, "\": no scene of that name is registered; staying in \"",
                       activeScene_, "\""));
        // A failed op also counts as done, so a routine waiting on done does not hang.
        op->done = true;
        op->failed = true;
        return op;
    }
    pendingLoads_.push_back(op);
    return op;
}

void Engine::AddSceneLoadedListener(std::function<void(const std::string&)> fn) {
    sceneLoadedListeners_.push_back(std::move(fn));
}

// Handles one queued load per call, so several requests complete on successive frames. The op
// leaves the queue first, so a load requested by the new scene's builder waits for the next frame.
void Engine::ProcessSceneLoad() {
    if (pendingLoads_.empty()) return;
    auto op = pendingLoads_.front();
    pendingLoads_.erase(pendingLoads_.begin());
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->BeforeSceneUnload();
    // Tear down the old scene now: its objects get OnDisable/OnDestroy before the new one is built.
    std::vector<GameObject*> old;
    for (auto& r : sceneRoots_) old.push_back(r.get());
    for (auto* g : old) Destroy(g);
    // Flushing here rather than at the end of the frame keeps the builder from meeting old
    // objects. activeScene_ changes only afterwards, so OnDestroy still reads the old scene's name
    // and the builder reads the new one.
    FlushDestroys();
    activeScene_ = op->name;
    scenes_[op->name](*this);
    op->done = true;
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->AfterSceneLoad();
    for (auto& fn : sceneLoadedListeners_) fn(op->name);
}

void Engine::RunStarts() {
    inStartPhase_ = true;
    // Starts may add components; keep going until none are waiting.
    while (!pendingStart_.empty()) {
        // Taking the batch out lets a Start queue more components without disturbing this loop;
        // the outer loop picks them up in the same phase.
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& r : batch) {
            Component* c = r.Get();
            // Skips components destroyed, already started or switched off since they were queued.
            // One that is off is dropped here and queued again by its next CallEnable.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
    inStartPhase_ = false;
}

void Engine::Step(float unscaledSeconds) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    time_.unscaledDeltaTime = unscaledSeconds;
    time_.deltaTime = unscaledSeconds * time_.timeScale;
    time_.unscaledTime += unscaledSeconds;
    time_.time += time_.deltaTime;
    time_.frameCount++;

    input_.BeginFrame();
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->BeginFrame();
    // Loading before RunStarts lets the new scene's components start and update in this same
    // frame.
    ProcessSceneLoad();
    RunStarts();

    if (time_.timeScale > 0 && time_.deltaTime > 0) {
        // One fixed step per frame at most a few, so a slow frame cannot snowball.
        fixedAccumulator_ += time_.deltaTime;
        int steps = 0;
        // The step shrinks with timeScale just as deltaTime does, so the number of steps per real
        // second stays the same. With a fixedDeltaTime of 0.02 and timeScale 0.5, a real 0.02 s
        // adds 0.01 and runs one step of 0.01.
        float fixed = time_.fixedDeltaTime * time_.timeScale;
        // The tiny tolerance lets a sum that rounding left just short still count as a full step.
        while (fixedAccumulator_ + 1e-9 >= fixed && steps < 5) {
            fixedAccumulator_ -= fixed;
            ++steps;
            for (size_t i = 0; i < components_.size(); ++i) {
                Component* c = components_[i];
                if (c && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
            }
            for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->FixedStep(fixed);
        }
        // Drops the backlog after five steps: with steps of 0.02, a frame of 0.2 simulates 0.1 and
        // forgets the rest.
        if (steps == 5) fixedAccumulator_ = 0;
    }

    // Goes by index and rereads the size because an Update may add components and reallocate the
    // list. Newcomers have not started yet, so they are passed over until the next RunStarts.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
    RunRoutines(false);
    // Tweens advance after updates and routines, so LateUpdate sees the final values of the frame.
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->AfterUpdate();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
    if (!paused_)
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->Render();
    RunRoutines(true);

    // Destroy only queues, so whatever falls due here is freed by the flush just below, in the
    // same frame. Entries whose object is already gone are dropped.
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (!it->go) {
            it = timedDestroys_.erase(it);
        } else if (time_.time + 1e-9 >= it->at) {
            Destroy(it->go.Get());
            it = timedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    FlushDestroys();
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->EndFrame();
}

void Engine::TearDown(GameObject* go) {
    // Children first, then this object's components.
    for (auto& ch : go->children_) TearDown(ch.get());
    // Two passes: all components of the object get OnDisable before the first gets OnDestroy, so
    // they can still use each other while shutting down. Nothing is freed here.
    for (auto& c : go->components_) {
        if (c->enableCalled_) CallDisable(c.get());
    }
    for (auto& c : go->components_) {
        StopAllRoutines(c.get());
        if (c->awoken_) c->OnDestroy();
        c->pendingDestroy_ = true;
    }
}

void Engine::DestroyNow(GameObject* go) {
    TearDown(go);
    std::unique_ptr<GameObject> self = Detach(go);
    // Null out registry entries of everything in the subtree before freeing it.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        for (auto& c : g->components_) {
            auto it = std::find(components_.begin(), components_.end(), c.get());
            // Nulled rather than erased, so positions in components_ hold until FlushDestroys
            // compacts the list once.
            if (it != components_.end()) *it = nullptr;
        }
        for (auto& ch : g->children_) stack.push_back(ch.get());
    }
    self.reset();
}

void Engine::FlushDestroys() {
    // OnDestroy may destroy more; loop until quiet.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        // The queue is moved out because OnDisable and OnDestroy may queue further destroys, which
        // the outer loop then handles.
        auto comps = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c) continue;
            GameObject* go = c->gameObject_;
            if (c->enableCalled_) CallDisable(c);
            StopAllRoutines(c);
            if (c->awoken_) c->OnDestroy();
            auto it = std::find(components_.begin(), components_.end(), c);
            if (it != components_.end()) *it = nullptr;
            auto& list = go->components_;
            for (auto cit = list.begin(); cit != list.end(); ++cit)
                if (cit->get() == c) {
                    // Erasing frees the component and invalidates the iterator, so the loop must
                    // end here and c must not be used again.
                    list.erase(cit);
                    break;
                }
        }
        auto objs = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        for (auto& r : objs)
            if (GameObject* g = r.Get()) DestroyNow(g);
    }
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // Disabled components are told too; having been awoken is enough.
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->awoken_) c->OnApplicationPause(paused);
}

// Registered scenes, templates and systems stay, so new objects can be built afterwards.
void Engine::Clear() {
    pendingLoads_.clear();
    for (auto* g : Roots()) Destroy(g);
    FlushDestroys();
    routines_.clear();
}

}  // namespace eng
