// Interfaces the event system routes through: UI raycasters (canvases) and drag handlers.
#pragma once
#include <vector>

#include "engine/core/Input.h"

namespace eng {

class Engine;
class GameObject;

struct UiHit {
    GameObject* object = nullptr;  // the raycast target hit
    bool interactable = true;      // false under a non-interactable group: it blocks but takes no events
};

// Something that finds UI under a screen point; canvases register themselves while enabled.
class UiRaycaster {
public:
    virtual ~UiRaycaster();
    // The topmost raycast target under `screen` (reference pixels), if any.
    virtual bool RaycastUI(Vec2 screen, UiHit& hit) = 0;
    // Raycasters are asked highest first (screen canvases above world canvases, then sort order).
    virtual long raycastPriority() const = 0;
    virtual const Engine* raycastEngine() const = 0;
    virtual bool raycastEnabled() const = 0;

    static void Register(UiRaycaster* r);
    static void Unregister(UiRaycaster* r);
    static std::vector<UiRaycaster*> All(const Engine* engine);
};

// Components that follow a dragging pointer (scroll views, sliders). A drag starts once the
// pointer has moved past the event system's threshold (or at once when DragImmediately), and
// then the press target no longer gets a click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual bool DragImmediately() const { return false; }
};

}  // namespace eng
