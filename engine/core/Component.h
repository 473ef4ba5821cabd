// Base of all behaviour attached to a GameObject, with the lifecycle the engine drives.
//
// Call order, as the engine guarantees it:
//  - AddComponent on an object active in the hierarchy: Awake, then OnEnable (if enabled), both at once.
//    On an inactive object they wait until the object becomes active in the hierarchy.
//  - Start: once, at the start of the first frame's update phase after the component became
//    active and enabled, before its first FixedUpdate/Update. Components added during that phase
//    are started in the same phase.
//  - Each frame: [pointer events] -> [pending scene load] -> Start -> FixedUpdate (0..n fixed steps)
//    -> Update -> routines -> tweens -> LateUpdate -> render -> end-of-frame routines
//    -> deferred destroys -> end of frame.
//  - Disable (enabled=false or the object deactivated): OnDisable. Re-enable: OnEnable.
//  - Destroy(obj) marks it and takes effect at the end of the frame: OnDisable (if it was enabled),
//    then OnDestroy (only for components that were awoken), children before parents. Refs read empty after.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Inspector.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;
class Transform;
class Engine;
class Routine;
struct RoutineState;
struct PointerEvent;

using RoutineHandle = std::weak_ptr<RoutineState>;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool pendingDestroy() const { return pendingDestroy_; }

    // Routines: start runs the routine at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // The type name the dump shows; defaults to the demangled class name without namespaces.
    virtual std::string TypeName() const;
    // Fields shown by the driver's dump, under their own names.
    virtual void Inspect(Inspector&) const {}

    // Colour / alpha / fill hooks, so tweens can animate visual components the core does not know.
    virtual bool GetTweenColor(Color&) const { return false; }
    virtual void SetTweenColor(const Color&) {}
    virtual bool GetTweenAlpha(float&) const { return false; }
    virtual void SetTweenAlpha(float) {}
    virtual bool GetTweenFill(float&) const { return false; }
    virtual void SetTweenFill(float) {}

    // Pointer callbacks routed by the event system (UI first, then world colliders).
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    // True when this component takes pointer events at all (lets the event system skip others).
    virtual bool WantsPointerEvents() const { return false; }

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool) {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool pendingDestroy_ = false;
};

}  // namespace eng
