// Slot, box and bar templates drawn with the scene's procedural art.
#include "screwsort/TorvixTemplates.h"

#include "engine/core/GameObject.h"
#include "screwsort/ParticleBurst.h"
#include "screwsort/SlotContainer.h"
#include "screwsort/TorvixArt.h"
#include "screwsort/WaitingBar.h"

namespace screwsort::scene::templates {

namespace {
// Texels per world unit, for art functions that take their size in texels.
constexpr float T = art::kPixelsPerUnit;

// Builds one of two looks depending on the parent: a plain hole for a box, or a socket with glow
// and warning for the waiting bar. The choice is made once, here, so moving the slot to another
// parent later does not change its look.
eng::GameObject* MakeSlot(eng::Engine& e, eng::GameObject* parent, BinderType kind) {
    eng::GameObject* go = e.CreateObject("Slot", parent);
    auto* slot = go->AddComponent<Slot>();
    slot->slotType = kind;
    // The parent must already carry its WaitingBar component at this point. A null parent counts
    // as not in the bar and gets the box look.
    const bool inBar = parent && parent->GetComponent<WaitingBar>();
    if (!inBar) {
        // Order 3 puts the hole over the crate's back (0) and under its front plank (20).
        slot->bg = art::AddSprite(go, "Hole", art::BoxSlotHole(), {art::kBoxSlotSize, art::kBoxSlotSize}, {},
                                  "Boxes", 3);
        if (kind == BinderType::StartHead)
            slot->starLogo = art::AddSprite(go, "Star", art::StarLogo(), {0.42f, 0.42f}, {}, "Boxes", 4);
        // Box slots leave without a glow or warning being made, so those fields keep whatever Slot
        // starts them with.
        return go;
    }
    slot->glow = art::AddSprite(go, "Glow", art::SlotGlow(), {1.25f, 1.25f}, {}, "Slots", 0);
    // Both transparent and inactive: once activated it is still invisible until its alpha is
    // raised, which allows a fade from nothing.
    slot->glow->color.a = 0;
    slot->glow->gameObject().SetActive(false);
    // Drawn over the glow, which at 1.25 against 0.7 shows as a ring about 0.275 wide around the
    // socket. The art is asked for in texels, 0.7 x 144 = 100.8, and the sprite in units.
    slot->bg = art::AddSprite(go, "Socket", art::SlotSocket(art::kWaitingSlotSize * T),
                              {art::kWaitingSlotSize, art::kWaitingSlotSize}, {}, "Slots", 1);
    // The three parts hang under one object so that a single SetActive shows or hides them
    // together. At 0.66 up, the badge's lower edge is at 0.38, just clear of the socket's top at
    // 0.35.
    eng::GameObject* warning = e.CreateObject("Warning", go);
    warning->transform().SetLocalPosition({0, 0.66f, 0});
    art::AddSprite(warning, "Badge", art::WarningBadge(), {0.56f, 0.56f}, {}, "Slots", 40);
    art::AddSprite(warning, "Bar", art::WarningMark(false), {0.07f, 0.2f}, {0, 0.02f, 0}, "Slots", 41);
    art::AddSprite(warning, "Dot", art::WarningMark(true), {0.075f, 0.075f}, {0, -0.14f, 0}, "Slots", 41);
    warning->SetActive(false);
    slot->warning = warning;
    return go;
}

// Stacks the crate by order on "Boxes": shadow -1, back 0, then slots at 3 and 4, front 20, lid 30
// and handle 31. Screws meant to look inside the crate need an order between the slots and the
// front.
eng::GameObject* MakeBox(eng::Engine& e, eng::GameObject* parent, int capacity) {
    eng::GameObject* go = e.CreateObject("Box", parent);
    auto* box = go->AddComponent<Box>();
    const float w = art::BoxWidth(capacity), h = art::kBoxHeight;
    eng::SpriteRenderer* back = art::AddSprite(go, "Back", art::CrateBack(capacity), {w, h}, {}, "Boxes", 0);
    // With a height of 1.05 the plank's centre is at -0.525 + 0.14 = -0.385, which sets its lower
    // edge flush with the crate's.
    eng::SpriteRenderer* front = art::AddSprite(go, "Front", art::CrateFront(capacity), {w, 0.28f},
                                                {0, -h / 2 + 0.14f, 0}, "Boxes", 20);
    eng::GameObject* cap = e.CreateObject("Cap", go);
    // Waits above the crate, inactive. The lid is wider by 0.12 and taller by 0.08, so it covers
    // the crate's edges when lowered onto it.
    cap->transform().SetLocalPosition({0, 1.6f, 0});
    eng::SpriteRenderer* lid =
        art::AddSprite(cap, "Lid", art::CrateLid(capacity), {w + 0.12f, h + 0.08f}, {}, "Boxes", 30);
    eng::SpriteRenderer* handle =
        art::AddSprite(cap, "Handle", art::CrateHandle(), {0.9f, 0.2f}, {0, 0.08f, 0}, "Boxes", 31);
    cap->SetActive(false);
    box->cap = cap;
    eng::SpriteRenderer* shadow =
        art::AddSprite(go, "Shadow", art::CrateShadow(capacity), {w, h}, {}, "Boxes", -1);
    // Every body sprite but the last takes the box colour.
    box->spriteRenderer = {back, front, lid, handle, shadow};
    eng::GameObject* sparkle = e.CreateObject("CompleteParticle", go);
    auto* burst = sparkle->AddComponent<ParticleBurst>();
    burst->def.count = 18;
    // Scales with the crate, so the sparkles spread wider over a larger box.
    burst->def.area = {w * 0.4f, 0.2f};
    burst->def.speedMin = 1.5f;
    burst->def.speedMax = 4.0f;
    burst->def.gravity = -4;
    burst->def.lifetime = 0.7f;
    burst->def.size = 0.26f;
    burst->def.sparkle = true;
    // The box is active from the moment it is created, so without this the sparkles would play as
    // it appears and not when it is completed.
    burst->def.playOnEnable = false;
    box->completeParicle = burst;
    return go;
}

eng::GameObject* MakeWaitingBar(eng::Engine& e, eng::GameObject* parent) {
    eng::GameObject* go = e.CreateObject("WaitingBar", parent);
    // Slots and tray are children and shrink with the bar: a spacing of 1 here is 0.78 world
    // units.
    go->transform().SetLocalScale(eng::Vec3{art::kWaitingBarScale, art::kWaitingBarScale, 1});
    auto* bar = go->AddComponent<WaitingBar>();
    bar->distanceBTEachSlot = 1;
    // Five units wide, room for five slots at a spacing of 1. The pointer is kept on the bar
    // because a different slot count needs a different width.
    bar->tray = art::AddSprite(go, "Tray", art::BarTray(5), {5, art::kBarTrayHeight}, {}, "Slots", -5);
    return go;
}

eng::GameObject* MakeExtraSlot(eng::Engine& e, eng::GameObject* parent) {
    eng::GameObject* go = e.CreateObject("ExtraSlot", parent);
    auto* slot = go->AddComponent<Slot>();
    slot->bg = art::AddSprite(go, "Socket", art::LockedSlot(), {art::kWaitingSlotSize, art::kWaitingSlotSize},
                              {}, "Slots", 1);
    // The shackle sorts below the lock's body, which hides its lower ends.
    art::AddSprite(go, "Shackle", art::Padlock(true), {0.26f, 0.26f}, {0, 0.08f, 0}, "Slots", 2);
    art::AddSprite(go, "Lock", art::Padlock(false), {0.34f, 0.26f}, {0, -0.06f, 0}, "Slots", 3);
    return go;
}
}  // namespace

// Must run before anything is created from these names. One slot template serves both boxes and
// bar, since MakeSlot looks at the parent; the lambdas only fix the slot kind or the capacity.
void Register(eng::Engine& e) {
    e.RegisterTemplate(
        kSlot, [](eng::Engine& en, eng::GameObject* p) { return MakeSlot(en, p, BinderType::General); });
    e.RegisterTemplate(kStarSlot, [](eng::Engine& en, eng::GameObject* p) {
        return MakeSlot(en, p, BinderType::StartHead);
    });
    e.RegisterTemplate(
        kAddedSlot, [](eng::Engine& en, eng::GameObject* p) { return MakeSlot(en, p, BinderType::General); });
    e.RegisterTemplate(kBox2, [](eng::Engine& en, eng::GameObject* p) { return MakeBox(en, p, 2); });
    e.RegisterTemplate(kBox3, [](eng::Engine& en, eng::GameObject* p) { return MakeBox(en, p, 3); });
    e.RegisterTemplate(kBox4, [](eng::Engine& en, eng::GameObject* p) { return MakeBox(en, p, 4); });
    e.RegisterTemplate(kWaitingBar, MakeWaitingBar);
    e.RegisterTemplate(kExtraSlot, MakeExtraSlot);
}

}  // namespace screwsort::scene::templates
