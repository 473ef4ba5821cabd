// The locked slot is world art, not a button: its taps are read here like the board's.
#include "screwsort/ExtraSlotTap.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/EventSystem.h"
#include "screwsort/GameManager.h"
#include "screwsort/Slot.h"

namespace screwsort::scene {

void ExtraSlotTap::Update() {
    const eng::InputState& input = engine().input();
    const eng::EventSystem* events = eng::EventSystem::current();
    if (input.GetPointerDown()) pressSeen_ = true;
    if (!input.GetPointerUp()) return;
    const bool press = pressSeen_;
    pressSeen_ = false;
    // A tap on the HUD or a dialog is theirs.
    if (!press || (events && events->currentSelectedGameObject())) return;
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->canInteract || !gm->extraSlot || !gm->extraSlot->gameObject().activeInHierarchy()) return;
    eng::Camera* cam = eng::Camera::main(&engine());
    if (!cam) return;
    const eng::Vec2 world = cam->ScreenToWorldPoint(input.pointerPosition());
    const eng::Vec3 slot = gm->extraSlot->transform().position();
    const float dx = world.x - slot.x, dy = world.y - slot.y;
    if (dx * dx + dy * dy > radius * radius) return;
    ++opened;
    gm->ShowExtraSlotDialog();
}

void ExtraSlotTap::Inspect(eng::Inspector& in) const {
    in.Field("radius", radius);
    in.Field("opened", opened);
}

}  // namespace screwsort::scene
