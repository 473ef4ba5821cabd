// The loss test after a landing in the waiting bar.
#include "screwsort/rules/LossTest.h"

#include "screwsort/rules/SlotChoice.h"

namespace screwsort::rules {

// Judges the waiting bar in stages, each returning early: a free slot, then a screw still in
// flight, then relief by the arriving box, and otherwise a loss.
bool CanShowBuySlots(int waitingSlotCount) { return waitingSlotCount > 8; }

LossVerdict LossTest(std::span<const SlotState> waitingSlots, BoxState state,
                     const BoxContents* arrivingBox) {
    LossVerdict v;
    for (const SlotState& s : waitingSlots)
        if (s.IsAvailable()) return v;
    for (const SlotState& s : waitingSlots)
        if (!s.screw->landed) {
            v.result = LossResult::ScrewStillFlying;
            return v;
        }
    // Filled in before the relief test, so an ArrivingBoxRelieves verdict carries it too. Eight
    // slots give false, nine give true.
    v.canShowBuySlots = CanShowBuySlots(static_cast<int>(waitingSlots.size()));
    if (state == BoxState::Moving && arrivingBox != nullptr) {
        for (const SlotState& s : waitingSlots) {
            if (s.screw->color != arrivingBox->colorname) continue;
            // One matching screw is enough; the box need not take them all.
            if (FirstFreeSlotOfKind(*arrivingBox, s.screw->type)) {
                v.result = LossResult::ArrivingBoxRelieves;
                return v;
            }
        }
    }
    v.result = LossResult::Lost;
    return v;
}

}  // namespace screwsort::rules
