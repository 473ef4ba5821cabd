// Whether a landing in the waiting bar loses the level.
#pragma once

#include <span>

#include "screwsort/rules/ContainerState.h"

namespace screwsort::rules {

enum class LossResult {
    BarHasRoom,           // a waiting slot is free
    ScrewStillFlying,     // the last landing decides
    ArrivingBoxRelieves,  // the box coming in will take a waiting screw
    Lost,
};

struct LossVerdict {
    LossResult result = LossResult::BarHasRoom;
    // Set for a full, settled bar of more than 8 slots: the failed sequence then skips the
    // buy-slot offer (no extra slot can be added beyond the ninth).
    bool canShowBuySlots = false;
};

// `arrivingBox` is the box that becomes current when the conveyor stops (see
// ArrivingBoxIndex), or nullptr when none comes. It relieves the bar only while the
// conveyor moves and only if it has a free slot of a waiting screw's colour and kind:
// a box that cannot take any waiting screw would leave the bar full with no further
// landing to end the level.
LossVerdict LossTest(std::span<const SlotState> waitingSlots, BoxState state, const BoxContents* arrivingBox);

// More than 8 waiting slots: no further slot can be bought.
bool CanShowBuySlots(int waitingSlotCount);

}  // namespace screwsort::rules
