// Box and waiting-slot choice, and the full tests.
#include "screwsort/rules/SlotChoice.h"

namespace screwsort::rules {

// Chooses a destination for a screw and judges when boxes are full, working on read-only views;
// the caller carries out the moves. PlaceTappedScrew joins the box and bar choices, while
// CheckBoxFull builds on IsBoxFull.
std::optional<int> FirstFreeSlotOfKind(const BoxContents& box, BinderType type) {
    for (std::size_t i = 0; i < box.slots.size(); ++i)
        if (box.slots[i].IsAvailable() && box.slots[i].slotType == type) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<BoxSlotChoice> ChooseBoxSlot(std::span<const BoxContents> currentBoxes, BoxState state,
                                           ColorName color, BinderType type) {
    if (state != BoxState::NotMoving) return std::nullopt;
    for (std::size_t b = 0; b < currentBoxes.size(); ++b) {
        if (currentBoxes[b].colorname != color) continue;
        // A box of the right colour without a fitting slot does not end the search; the next
        // current box may still have one.
        if (const auto slot = FirstFreeSlotOfKind(currentBoxes[b], type))
            return BoxSlotChoice{static_cast<int>(b), *slot};
    }
    return std::nullopt;
}

std::optional<int> ChooseWaitingSlot(std::span<const SlotState> waitingSlots) {
    for (std::size_t i = 0; i < waitingSlots.size(); ++i)
        if (waitingSlots[i].IsAvailable()) return static_cast<int>(i);
    return std::nullopt;
}

Placement PlaceTappedScrew(std::span<const BoxContents> currentBoxes, BoxState state,
                           std::span<const SlotState> waitingSlots, ColorName color, BinderType type) {
    Placement p;
    if (const auto box = ChooseBoxSlot(currentBoxes, state, color, type)) {
        p.kind = Placement::Kind::Box;
        p.box = *box;
    } else if (const auto slot = ChooseWaitingSlot(waitingSlots)) {
        p.kind = Placement::Kind::WaitingBar;
        p.waitingSlot = *slot;
    }
    // With neither choice found, the defaults stand: Nowhere and indices of -1.
    return p;
}

bool IsBoxFull(const BoxContents& box) {
    for (const SlotState& s : box.slots)
        if (!s.screw || !s.screw->landed) return false;
    return true;
}

bool ShowFullBarWarning(std::span<const SlotState> waitingSlots) {
    return !ChooseWaitingSlot(waitingSlots).has_value();
}

BoxFullCheck CheckBoxFull(std::span<const BoxContents> currentBoxes, bool canBoxComplete) {
    BoxFullCheck check;
    if (currentBoxes.empty() || !IsBoxFull(currentBoxes[0])) return check;
    check.firstParticle = true;
    // Returns with firstParticle already set, so a held-back box still reports that it is full.
    if (!canBoxComplete) return check;
    if (currentBoxes.size() >= 2) {
        // Two current boxes leave together or not at all: if only the first is full, leave stays
        // false. If only the second is full, the check has already ended above.
        if (!IsBoxFull(currentBoxes[1])) return check;
        check.secondParticle = true;
        check.dual = true;
    }
    check.leave = true;
    return check;
}

}  // namespace screwsort::rules
