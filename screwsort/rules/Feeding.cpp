// Feeding the waiting bar into new boxes.
#include "screwsort/rules/Feeding.h"

#include "screwsort/rules/SlotChoice.h"

namespace screwsort::rules {

std::vector<FeedMove> PlanFeedFromWaitingBar(std::span<const SlotState> waitingSlots,
                                             std::span<const BoxContents> currentBoxes) {
    std::vector<BoxContents> boxes(currentBoxes.begin(), currentBoxes.end());
    std::vector<FeedMove> moves;
    for (std::size_t w = 0; w < waitingSlots.size(); ++w) {
        const auto& screw = waitingSlots[w].screw;
        if (!screw) continue;
        const auto choice = ChooseBoxSlot(boxes, BoxState::NotMoving, screw->color, screw->type);
        if (!choice) continue;
        // Reserve at once so later waiting screws do not pick the same slot.
        boxes[static_cast<std::size_t>(choice->box)].slots[static_cast<std::size_t>(choice->slot)].screw =
            *screw;
        moves.push_back({static_cast<int>(w), choice->box, choice->slot});
    }
    return moves;
}

}  // namespace screwsort::rules
