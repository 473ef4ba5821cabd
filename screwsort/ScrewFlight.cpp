// A screw's flight to its slot: a routine owned by the screw, so it ends with the screw, and a
// later flight (a waiting screw fed into a box) simply replaces it.
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "screwsort/Screw.h"
#include "screwsort/ScrewMotion.h"
#include "screwsort/ScrewTrail.h"
#include "screwsort/SlotContainer.h"

namespace screwsort::scene {

namespace {
// Sorting of a screw that rests in a slot: above the slot art, below a box's lid.
constexpr int kRestingScrewOrder = 10;
constexpr int kFlyingScrewOrder = 100;
}  // namespace

void Screw::FlyTo(Slot* slot, eng::Vec3 target, bool intoBox, float turnDegrees,
                  std::function<void()> landed) {
    if (!slot) return;
    if (!flight_.expired()) StopRoutine(flight_);
    flight_ = StartRoutine(Flight(eng::Ref<Slot>(slot), target, intoBox, turnDegrees, std::move(landed)));
}

eng::Routine Screw::Flight(eng::Ref<Slot> slot, eng::Vec3 target, bool intoBox, float turnDegrees,
                           std::function<void()> landed) {
    const FlightDef& f = kScrewMotion.flight;
    eng::GameObject* go = &gameObject();
    eng::GameObject* rod = rodTrans.Get();
    eng::GameObject* spinner = screwSpriteRenderer ? &screwSpriteRenderer->gameObject() : nullptr;
    eng::Tweens::Kill(go);
    if (rod) eng::Tweens::Kill(rod);
    if (spinner) eng::Tweens::Kill(spinner);
    if (trailRenderer) trailRenderer->SetEmitting(true);
    if (intoBox && otherSprites.size() > 1 && otherSprites[1]) otherSprites[1]->gameObject().SetActive(true);
    SetSorting("Effects", kFlyingScrewOrder);
    go->SetParent(&slot->gameObject(), true);

    // Stage 1: rise and spin.
    if (rod) eng::Tweens::ScaleY(rod, rod->transform().localScale().y + f.rodGrowth, f.riseSeconds);
    eng::Tweens::MoveY(go, go->transform().position().y + f.riseHeight, f.riseSeconds);
    eng::Tween spin = spinner ? eng::Tweens::RotateAdd(spinner, {0, 0, f.riseSpinDegrees}, f.riseSeconds,
                                                       eng::TweenSpace::Self)
                              : eng::Tweens::Value(0, 1, f.riseSeconds, [](float) {}).SetTarget(go);
    co_await spin;
    if (!slot) co_return;

    // Stage 2: grow to the slot's size and move above it.
    eng::Tweens::Scale(go, eng::Vec3{1, 1, 1}, f.growSeconds);
    eng::Tween hover =
        eng::Tweens::LocalMove(go, {target.x, target.y + f.hoverHeight, target.z}, f.hoverSeconds);
    co_await hover;
    if (!slot) co_return;

    // Stage 3: screw down into the slot.
    Slot* sl = slot.Get();
    if (trailRenderer) trailRenderer->SetEmitting(false);
    SetSorting(sl->bg ? sl->bg->sortingLayerName : "Boxes",
               (sl->bg ? sl->bg->sortingOrder : 0) + kRestingScrewOrder);
    if (screwSpriteRenderer)
        eng::Tweens::RotateAdd(&screwSpriteRenderer->gameObject(), {0, 0, turnDegrees}, f.screwInSeconds,
                               eng::TweenSpace::World);
    if (rodTrans) eng::Tweens::ScaleY(rodTrans.Get(), f.rodRestScale, f.rodShrinkSeconds);
    if (sl->slotType == BinderType::StartHead && sl->starLogo) {
        eng::GameObject* star = &sl->starLogo->gameObject();
        const eng::Vec3 sc = star->transform().localScale();
        eng::Tweens::Scale(star, eng::Vec3{sc.x - f.starShrink, sc.y - f.starShrink, sc.z},
                           f.starShrinkSeconds);
    }
    eng::Tween down = eng::Tweens::LocalMove(go, target, f.screwInSeconds);
    co_await down;
    if (slot && landed) landed();
}

}  // namespace screwsort::scene
