// Waiting-bar layout and animations.
#include "screwsort/WaitingBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "screwsort/rules/SlotLayout.h"
#include "screwsort/GameManager.h"
#include "screwsort/Screw.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/TorvixArt.h"

namespace screwsort::scene {

// Lays the waiting slots out in a row and animates them. startValue is a running x: each placed
// slot moves it on by distanceBTEachSlot, so afterwards it marks the place for the next slot.
// InitializeBox fills the row, AddSlot appends at that mark, and RearrangeSlots then recomputes
// every position; both paths end in FitTray. The wave and the glow run as routines, and StopGlow
// ends the pulses through the handles kept in pulses_.
float WaitingBar::GetStartValue(int quantity, char ch) {
    const rules::BarStart s =
        rules::WaitingBarGetStartValue(quantity, ch, transform().position().x, startValue);
    startValue = static_cast<float>(s.startValue);
    return static_cast<float>(s.returned);
}

void WaitingBar::InitializeBox() {
    // GetStartValue also writes startValue itself; this assignment replaces that with the returned
    // value, the x of the first slot.
    startValue = GetStartValue(capacity, 'n');
    GameManager* gm = GameManager::instance();
    const std::string templ = gm && !gm->slotsToSpawn.empty() ? gm->slotsToSpawn[0] : std::string();
    for (int i = 0; i < capacity; ++i) {
        SpawnSlot(templ, startValue);
        // With spacing 1 and a first x of -2, five slots stand at -2 to 2 and startValue ends at
        // 3.
        startValue += distanceBTEachSlot;
    }
    FitTray();
}

void WaitingBar::AddSlot(const std::string& templ) {
    capacity += 1;
    Slot* slot = SpawnSlot(templ, startValue);
    // Stays invisible until RearrangeSlots calls ScaleToOne on the last slot.
    if (slot) slot->transform().SetLocalScale(eng::Vec3{0, 0, 1});  // pops in when re-centred
    startValue += distanceBTEachSlot;
    RearrangeSlots();
}

void WaitingBar::RearrangeSlots() {
    const int n = static_cast<int>(slots.size());
    GameManager* gm = GameManager::instance();
    if (gm && gm->extraSlot) {
        const rules::ExtraSlotSpot spot = rules::ExtraSlotAfterRearrange(n);
        eng::GameObject& extra = gm->extraSlot->gameObject();
        extra.transform().SetLocalPosition({static_cast<float>(spot.x), 0, 0});
        // The extra slot is only ever hidden here, not shown again. This has to precede FitTray,
        // which counts it only while active.
        if (!spot.visible) extra.SetActive(false);
    }
    rearrangeSlotsPos = static_cast<float>(rules::RearrangeFirstX(n, ScrewGlobalValues::currLevel()));
    for (int i = 0; i < n; ++i) {
        Slot* slot = slots[static_cast<std::size_t>(i)].Get();
        // An empty reference uses up no x, so the slots after it close the gap.
        if (!slot) continue;
        const eng::Vec3 p = slot->transform().localPosition();
        // Keeps y, so a slot lifted by the wave isn't dropped at once.
        slot->transform().SetLocalPosition({rearrangeSlotsPos, p.y, 0});
        rearrangeSlotsPos += distanceBTEachSlot;
        if (i == n - 1) {
            startValue = rearrangeSlotsPos;
            ScaleToOne(slot, 0.7f);
        }
        // Puts a held screw back on its local origin, even if it was still moving.
        if (Screw* s = slot->screw.Get()) s->transform().SetLocalPosition({0, 0, 0});
    }
    startValue = rearrangeSlotsPos;
    FitTray();
}

void WaitingBar::ScaleToOne(Slot* slot, float time) {
    // Holds a Ref, not the raw pointer, because the slot may be destroyed before the tween
    // completes.
    eng::Ref<Slot> ref(slot);
    eng::Tweens::Scale(&slot->gameObject(), 1.0f, time).SetEase(eng::Ease::OutBack).OnComplete([ref] {
        if (Slot* s = ref.Get(); s && s->bg) {
            s->bg->sortingLayerName = "Slots";
            s->bg->sortingOrder = 1;
        }
    });
}

void WaitingBar::AnimateSlots() {
    StartRoutine(Wave(rules::StartWaveSlotCount(static_cast<int>(slots.size()))));
}

eng::Routine WaitingBar::Wave(int count) {
    // Slot by slot, left to right: up, and down again while the next one goes up.
    for (int i = 0; i < count && i < static_cast<int>(slots.size()); ++i) {
        // The size check and this copy are made anew each round, since slots can change while the
        // routine waits.
        eng::Ref<Slot> slot = slots[static_cast<std::size_t>(i)];
        if (!slot) co_return;
        eng::Tween up = eng::Tweens::LocalMoveY(&slot->gameObject(), kWaveHeight, kWaveSeconds)
                            .SetEase(eng::Ease::Linear);
        co_await up;
        // Not awaited, so the next slot rises meanwhile. With five slots the last starts up at
        // about 0.4 s and is down at about 0.6 s.
        if (slot) eng::Tweens::LocalMoveY(&slot->gameObject(), 0.0f, kWaveSeconds).SetEase(eng::Ease::Linear);
    }
}

void WaitingBar::AnimateSlotOnLevelfail() {
    for (auto& ref : slots) {
        Slot* slot = ref.Get();
        if (!slot || !slot->glow) continue;
        slot->glow->gameObject().SetActive(true);
        // A pulse loops as long as its slot and glow exist, so the handle is needed to stop it.
        pulses_.push_back(StartRoutine(Pulse(ref)));
    }
}

// The first use of the glow is unchecked, so the caller must pass a slot that has one. After each
// wait both are tested again, as either may have gone. One full cycle takes 0.5 s.
eng::Routine WaitingBar::Pulse(eng::Ref<Slot> slot) {
    // FadeOut raises the glow to full, FadeIn lowers it again, without end.
    for (;;) {
        eng::Tween fadeOut = eng::Tweens::Alpha(&slot->glow->gameObject(), 1.0f, kGlowSeconds);
        co_await fadeOut;
        if (!slot || !slot->glow) co_return;
        eng::Tween fadeIn = eng::Tweens::Alpha(&slot->glow->gameObject(), 0.0f, kGlowSeconds);
        co_await fadeIn;
        if (!slot || !slot->glow) co_return;
    }
}

void WaitingBar::StopGlow() {
    // Routines stop before the tweens are killed; otherwise a pulse could start a fresh fade
    // afterwards.
    for (const eng::RoutineHandle& pulse : pulses_) StopRoutine(pulse);
    pulses_.clear();
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        Slot* slot = slots[i].Get();
        if (!slot) continue;
        eng::Tweens::Kill(&slot->gameObject());
        // Killing the tweens may have cut a scale change short, so the final size is set by hand.
        slot->transform().SetLocalScale(1.0f);
        if (slot->glow) {
            eng::Tweens::Kill(&slot->glow->gameObject());
            slot->glow->color.a = 0;
            slot->glow->gameObject().SetActive(false);
        }
    }
}

void WaitingBar::FitTray() {
    if (!tray || slots.empty()) return;
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& s : slots) {
        if (!s) continue;
        minX = std::min(minX, s->transform().localPosition().x);
        maxX = std::max(maxX, s->transform().localPosition().x);
    }
    GameManager* gm = GameManager::instance();
    // The extra slot can only widen the tray to the right.
    if (gm && gm->extraSlot && gm->extraSlot->gameObject().activeSelf())
        maxX = std::max(maxX, gm->extraSlot->transform().localPosition().x);
    // Adding one tray height leaves half of it beyond each end slot's centre. Slots at -2 to 2
    // give 4 plus the height, centred on 0; an active extra slot at 3 gives 5 plus the height,
    // centred on 0.5.
    const float span = maxX - minX + art::kBarTrayHeight;
    tray->SetShape(art::BarTray(span), {span, art::kBarTrayHeight});
    tray->transform().SetLocalPosition({(minX + maxX) / 2, 0, 0});
}

void WaitingBar::Inspect(eng::Inspector& in) const {
    SlotContainer::Inspect(in);
    in.Field("rearrangeSlotsPos", rearrangeSlotsPos);
    std::vector<float> xs;
    for (const auto& s : slots) xs.push_back(s ? s->transform().localPosition().x : 0.0f);
    in.Field("slotX", xs);
}

}  // namespace screwsort::scene
