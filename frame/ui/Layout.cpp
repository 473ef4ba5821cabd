// Placing UI objects: anchor, centre offset and size applied to a new RectTransform.
#include "frame/ui/Layout.h"

#include "engine/core/GameObject.h"
#include "engine/media/ui/Canvas.h"

namespace frame::ui {

using namespace eng;

// Turns placements into live objects: each builder creates a GameObject and gives it a
// RectTransform. The overload with separate arguments only packs them into a Place, so placement
// is implemented once. ScreenCanvas passes no parent and so makes a root for the others to build
// under.
RectTransform* Rect(Engine& e, const std::string& name, GameObject* parent, const Place& place) {
    GameObject* go = e.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchor(place.anchor);
    rt->SetSizeDelta(place.size);
    rt->SetAnchoredPosition(place.pos);
    return rt;
}

RectTransform* Rect(Engine& e, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos,
                    Vec2 size) {
    return Rect(e, name, parent, Place{anchor, pos, size});
}

RectTransform* Stretched(Engine& e, const std::string& name, GameObject* parent) {
    GameObject* go = e.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    // Filling the parent replaces the anchor, size and position that Rect sets one by one.
    rt->Stretch();
    return rt;
}

GameObject* ScreenCanvas(Engine& e, const std::string& name, int sortingOrder) {
    GameObject* go = e.CreateObject(name);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return go;
}

}  // namespace frame::ui
