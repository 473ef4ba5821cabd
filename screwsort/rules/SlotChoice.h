// Where a tapped screw goes: a ready box of its colour and kind, else the waiting bar;
// and when a box counts as full.
#pragma once

#include <optional>
#include <span>

#include "screwsort/rules/ContainerState.h"

namespace screwsort::rules {

struct BoxSlotChoice {
    int box = -1;   // index into the current boxes (0, or 1 while two boxes are current)
    int slot = -1;  // index into that box's slots
};

// Leftmost free slot of the box whose kind equals `type`; the box's colour is not checked.
std::optional<int> FirstFreeSlotOfKind(const BoxContents& box, BinderType type);

// TryToGoInBox's choice: current boxes in order, only while the conveyor stands still,
// only a box of the screw's colour, its leftmost free slot of the screw's kind.
std::optional<BoxSlotChoice> ChooseBoxSlot(std::span<const BoxContents> currentBoxes, BoxState state,
                                           ColorName color, BinderType type);

// TryToGoInWaitingBar's choice: the leftmost free waiting slot (kinds ignored), so a slot
// freed in the middle is reused before those further right.
std::optional<int> ChooseWaitingSlot(std::span<const SlotState> waitingSlots);

struct Placement {
    enum class Kind { Box, WaitingBar, Nowhere };
    Kind kind = Kind::Nowhere;
    BoxSlotChoice box;     // for Kind::Box
    int waitingSlot = -1;  // for Kind::WaitingBar
};

// The whole choice for a tap: box first, else the bar, else nowhere (the screw stays).
Placement PlaceTappedScrew(std::span<const BoxContents> currentBoxes, BoxState state,
                           std::span<const SlotState> waitingSlots, ColorName color, BinderType type);

// Every slot holds a screw and every one of them has landed. A box without slots is full,
// which is why level data must not contain one.
bool IsBoxFull(const BoxContents& box);

// The full-bar warning shows on the last slot exactly when no waiting slot is free.
bool ShowFullBarWarning(std::span<const SlotState> waitingSlots);

// The box-full check after a landing in a still box.
struct BoxFullCheck {
    bool firstParticle = false;   // entry 0 is full: its particle plays
    bool secondParticle = false;  // two boxes current and the second is full too
    bool leave = false;           // the box (or both boxes) close and leave
    bool dual = false;            // two boxes leave together
};
// canBoxComplete false (the tool-box flight is under way) holds a full box back.
BoxFullCheck CheckBoxFull(std::span<const BoxContents> currentBoxes, bool canBoxComplete);

}  // namespace screwsort::rules
