// Which waiting screws move into the box(es) that just became current.
#pragma once

#include <span>
#include <vector>

#include "screwsort/rules/ContainerState.h"

namespace screwsort::rules {

struct FeedMove {
    int waitingSlot = -1;  // freed
    int box = -1;          // index into the current boxes
    int slot = -1;         // reserved in that box
};

// Waiting slots left to right (landed or still flying), each sent to the leftmost free
// slot of its colour and kind in the first current box that has one; others stay where
// they are (the bar is not compacted). Moves are in the order they happen.
std::vector<FeedMove> PlanFeedFromWaitingBar(std::span<const SlotState> waitingSlots,
                                             std::span<const BoxContents> currentBoxes);

}  // namespace screwsort::rules
