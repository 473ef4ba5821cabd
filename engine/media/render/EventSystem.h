// Routes the first pointer to UI first, then to world objects: down, up, click, enter, exit
// (and drags), and answers "is the pointer over UI" for the game.
//
// A press goes to the topmost UI raycast target under it (canvases by sort order, later siblings
// above earlier ones). If there is none, the main camera turns the point into a world point and
// the world picker's first hit gets it. Events go to the nearest object, from the hit upwards,
// with a component that wants pointer events. Enter and exit follow the pointer while it is held;
// up goes to the pressed object, click too when released over it.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/media/render/PointerRouting.h"

namespace eng {

using WorldPicker = std::function<std::vector<GameObject*>(Vec2 worldPoint)>;

class EventSystem : public EngineSystem {
public:
    explicit EventSystem(Engine& engine);

    // The current engine's event system, if installed.
    static EventSystem* current();
    // True while the pointer is over a UI raycast target, or a press that began on UI lasts
    // (through the frame it is released on). False without an event system.
    static bool IsPointerOverUI();

    bool pointerOverUI() const { return overUI_ || pressOnUI_; }
    // The UI object being pressed, from its press through the frame it is released on.
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    GameObject* pressedObject() const { return press_.Get(); }
    GameObject* hoveredObject() const { return hover_.Get(); }

    void SetWorldPicker(WorldPicker picker) { picker_ = std::move(picker); }
    float dragThreshold = 20;  // reference pixels moved before a press becomes a drag

    // The topmost UI target under a screen point.
    UiHit RaycastUI(Vec2 screen) const;

    struct Target {
        GameObject* hit = nullptr;      // what the ray found
        GameObject* handler = nullptr;  // where events go (null: absorbed)
        bool ui = false;
        bool interactable = true;
    };
    // What a press at a screen point would reach now (UI first, then world colliders).
    Target Pick(Vec2 screen) const;
    // What the last press reached, and on which frame (-1: none yet); kept after the release.
    struct Press {
        Ref<GameObject> hit, handler;
        bool ui = false;
        bool interactable = true;
        int64_t frame = -1;
    };
    const Press& lastPress() const { return lastPress_; }

    void BeginFrame() override;

private:
    void Send(GameObject* go, void (Component::*fn)(const PointerEvent&), const PointerEvent& e);
    Component* FindDragHandler(GameObject* from) const;
    DragHandler* dragHandler() const;

    Engine& engine_;
    WorldPicker picker_;
    Ref<GameObject> press_, hover_, selected_, pressHit_;
    Ref<Component> drag_;
    Press lastPress_;
    Vec2 pressPosition_;
    bool pressing_ = false, dragging_ = false, pressOnUI_ = false, overUI_ = false, clearSelection_ = false;
};

}  // namespace eng
