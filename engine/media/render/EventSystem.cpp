// Pointer routing: UI raycasters first, then the world picker through the main camera.
#include "engine/media/render/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/media/render/Camera.h"

namespace eng {
namespace {
// Turns the pointer state of each frame into enter, exit, down, up, click and drag callbacks.
// BeginFrame drives it: a press calls Pick, which asks the enabled raycasters by priority and then
// the world picker, and the chosen objects are kept in Refs until release. Held frames either
// follow the hovered object or feed a drag, and a release ends both. Send delivers pointer events
// to the components of one object, while drag calls go straight to the DragHandler.
std::vector<UiRaycaster*>& Raycasters() {
    static std::vector<UiRaycaster*> all;
    return all;
}
}  // namespace

UiRaycaster::~UiRaycaster() { Unregister(this); }

void UiRaycaster::Register(UiRaycaster* r) {
    auto& all = Raycasters();
    // Registering twice has no effect, so a raycaster is never asked twice for one point.
    if (std::find(all.begin(), all.end(), r) == all.end()) all.push_back(r);
}

void UiRaycaster::Unregister(UiRaycaster* r) {
    auto& all = Raycasters();
    all.erase(std::remove(all.begin(), all.end(), r), all.end());
}

std::vector<UiRaycaster*> UiRaycaster::All(const Engine* engine) {
    std::vector<UiRaycaster*> out;
    for (UiRaycaster* r : Raycasters())
        if (r->raycastEngine() == engine && r->raycastEnabled()) out.push_back(r);
    // Highest priority first; equal priorities keep registration order reversed (later on top).
    std::stable_sort(out.begin(), out.end(), [](UiRaycaster* a, UiRaycaster* b) {
        return a->raycastPriority() > b->raycastPriority();
    });
    return out;
}

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<EventSystem>() : nullptr;
}

bool EventSystem::IsPointerOverUI() {
    EventSystem* es = current();
    return es && es->pointerOverUI();
}

UiHit EventSystem::RaycastUI(Vec2 screen) const {
    for (UiRaycaster* r : UiRaycaster::All(&engine_)) {
        UiHit hit;
        if (r->RaycastUI(screen, hit)) return hit;
    }
    return {};
}

namespace {
bool WantsEvents(const GameObject* go) {
    for (auto& c : go->components())
        if (!c->pendingDestroy() && c->isActiveAndEnabled() && c->WantsPointerEvents()) return true;
    return false;
}
// Climbs from the hit object to the nearest ancestor with a willing component, so pressing a label
// inside a button can reach the button. Returns nullptr if none is found.
GameObject* HandlerFrom(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        if (WantsEvents(g)) return g;
    return nullptr;
}
}  // namespace

EventSystem::Target EventSystem::Pick(Vec2 screen) const {
    Target t;
    UiHit ui = RaycastUI(screen);
    // Any UI hit ends the search, so the world behind it gets nothing. A non-interactable hit
    // leaves the handler null and thereby absorbs the press.
    if (ui.object) {
        t.ui = true;
        t.hit = ui.object;
        t.interactable = ui.interactable;
        t.handler = ui.interactable ? HandlerFrom(ui.object) : nullptr;
        return t;
    }
    if (!picker_) return t;
    Camera* cam = Camera::main(&engine_);
    if (!cam) return t;
    std::vector<GameObject*> hits = picker_(cam->ScreenToWorldPoint(screen));
    for (GameObject* h : hits) {
        // Skips dead or inactive results, then stops at the first usable one even if it has no
        // handler; objects behind it aren't tried.
        if (!h || h->pendingDestroy() || !h->activeInHierarchy()) continue;
        t.hit = h;
        t.handler = HandlerFrom(h);
        break;
    }
    return t;
}

void EventSystem::Send(GameObject* go, void (Component::*fn)(const PointerEvent&), const PointerEvent& e) {
    if (!go || !go->IsAlive()) return;
    // Callbacks may add or remove components; walk a snapshot of live handles.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (!c->pendingDestroy() && c->isActiveAndEnabled() && c->WantsPointerEvents())
            targets.emplace_back(c.get());
    // Each target is tested again, since an earlier callback in this loop may have disabled or
    // destroyed it.
    for (auto& r : targets)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) (c->*fn)(e);
}

// Searches independently of WantsPointerEvents, so the drag can belong to an ancestor of the
// pressed object, such as a panel holding a button.
Component* EventSystem::FindDragHandler(GameObject* from) const {
    for (GameObject* g = from; g; g = g->parent())
        for (auto& c : g->components())
            if (!c->pendingDestroy() && c->isActiveAndEnabled() && dynamic_cast<DragHandler*>(c.get()))
                return c.get();
    return nullptr;
}

DragHandler* EventSystem::dragHandler() const {
    Component* c = drag_.Get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<DragHandler*>(c) : nullptr;
}

void EventSystem::BeginFrame() {
    InputState& in = engine_.input();
    Vec2 pos = in.pointerPosition();
    // Finishes the previous frame's release before overUI_ or a new press is worked out.
    if (clearSelection_) {
        selected_.Reset();
        pressOnUI_ = false;
        clearSelection_ = false;
    }
    // Only a touching pointer is "over" anything; a lifted finger leaves its last position behind.
    bool touching = in.GetPointerDown() || in.GetPointer() || in.GetPointerUp();
    overUI_ = touching && RaycastUI(pos).object != nullptr;

    PointerEvent ev;
    ev.position = pos;

    // A quick tap can press and release within one frame; both are handled, in that order.
    bool pressedNow = in.GetPointerDown();
    if (pressedNow) {
        Target t = Pick(pos);
        lastPress_ = {t.hit, t.handler, t.ui, t.interactable, engine_.time().frameCount};
        pressing_ = true;
        dragging_ = false;
        pressPosition_ = pos;
        pressOnUI_ = t.ui;
        pressHit_ = t.hit;
        press_ = t.handler;
        // A UI press selects its handler, or the bare hit when nothing handles it; a world press
        // clears the selection.
        selected_ = t.ui ? (t.handler ? t.handler : t.hit) : nullptr;
        clearSelection_ = false;
        // A panel under a non-interactable group absorbs drags as well as presses.
        drag_ = t.interactable ? FindDragHandler(t.hit) : nullptr;
        ev.pressPosition = pos;
        ev.pressTarget = press_.Get();
        // Hover starts on the pressed object, so it receives enter before down, and a later exit
        // has a matching enter.
        hover_ = press_;
        Send(hover_.Get(), &Component::OnPointerEnter, ev);
        Send(press_.Get(), &Component::OnPointerDown, ev);
        // Such handlers begin dragging on the press itself, without waiting for dragThreshold.
        if (DragHandler* dh = dragHandler(); dh && dh->DragImmediately()) {
            dragging_ = true;
            dh->OnBeginDrag(ev);
        }
    }
    // Without a press in progress there is nothing to send, so hover doesn't follow an idle
    // pointer.
    if (!pressing_) return;
    ev.pressPosition = pressPosition_;
    ev.pressTarget = press_.Get();

    // Skipped on the press frame so that a tap released in the same frame can reach the release
    // step below.
    if (in.GetPointer() && !pressedNow) {
        // Distance is measured from the press position, not the last frame. With the default
        // threshold of 20, a move of (12, 16) is exactly 20 and still a press.
        if (!dragging_ && dragHandler() && (pos - pressPosition_).Length() > dragThreshold) {
            dragging_ = true;
            // The press turns into a drag: the pressed object is let go without a click.
            Component* dc = drag_.Get();
            // If the drag handler sits on the pressed object itself, the press is kept, and a
            // release can still click it.
            if (press_ && (!dc || &dc->gameObject() != press_.Get())) {
                Send(press_.Get(), &Component::OnPointerUp, ev);
                Send(hover_.Get(), &Component::OnPointerExit, ev);
                press_.Reset();
                hover_.Reset();
            }
            dragHandler()->OnBeginDrag(ev);
        }
        // During a drag hover is frozen: the return comes before the enter and exit tracking.
        if (dragging_) {
            if (DragHandler* dh = dragHandler()) dh->OnDrag(ev);
            return;
        }
        // Compares handlers rather than hits, so moving between children of one button sends no
        // exit and enter.
        GameObject* now = Pick(pos).handler;
        if (now != hover_.Get()) {
            Send(hover_.Get(), &Component::OnPointerExit, ev);
            hover_ = now;
            Send(now, &Component::OnPointerEnter, ev);
        }
        return;
    }

    if (in.GetPointerUp()) {
        bool wasDragging = dragging_;
        if (wasDragging)
            if (DragHandler* dh = dragHandler()) dh->OnEndDrag(ev);
        if (GameObject* p = press_.Get()) {
            Send(p, &Component::OnPointerUp, ev);
            // After a drag, a click is possible only when the dragged component belongs to the
            // pressed object.
            bool clickable = !wasDragging || (drag_ && &drag_->gameObject() == p);
            // Picks again at the release point, so letting go over a different handler sends up
            // but no click.
            if (clickable && Pick(pos).handler == p) Send(p, &Component::OnPointerClick, ev);
        }
        // Hover may have moved off the pressed object, so the exit goes to whatever is hovered
        // now.
        Send(hover_.Get(), &Component::OnPointerExit, ev);
        press_.Reset();
        hover_.Reset();
        pressHit_.Reset();
        drag_.Reset();
        pressing_ = dragging_ = false;
        clearSelection_ = true;  // the selection lasts through this frame, so Update sees it
    }
}

}  // namespace eng
