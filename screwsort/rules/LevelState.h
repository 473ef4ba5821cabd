// One level's containers as the rules see them: the conveyor's current box (or the tool box's
// two), the waiting bar and the conveyor's phase. The live game and the board model behind the
// solver change them only through these operations; each answers with what happened, which the
// scene's components then animate (a flight to the reserved slot, a box closing, a loss).
//
// Boxes that are not current never hold screws, so a box becoming current starts empty.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "screwsort/rules/Conveyor.h"
#include "screwsort/rules/Feeding.h"
#include "screwsort/rules/LevelData.h"
#include "screwsort/rules/LossTest.h"
#include "screwsort/rules/SlotChoice.h"

namespace screwsort::rules {

// Where a tapped screw went: its slot is reserved the moment of the tap.
struct TapEvent {
    enum class Kind { IntoBox, IntoWaitingBar, Nowhere };
    Kind kind = Kind::Nowhere;
    BoxSlotChoice box;     // IntoBox: current box and slot
    int waitingSlot = -1;  // IntoWaitingBar
};

class LevelState {
public:
    LevelState() = default;
    LevelState(std::vector<BoxData> boxes, int waitingSlots);

    int BoxCount() const { return boxes_ ? static_cast<int>(boxes_->size()) : 0; }
    const BoxData& Box(int index) const { return (*boxes_)[static_cast<std::size_t>(index)]; }
    int CurrentBoxIndex() const { return currentBoxIndex_; }
    // Entry 0 the centre box; entry 1 the tool box's second box while it is current.
    std::span<const BoxContents> CurrentBoxes() const { return current_; }
    // The level's box index of current entry `entry`.
    int CurrentBoxAt(int entry) const { return currentIndex_[static_cast<std::size_t>(entry)]; }
    std::span<const SlotState> WaitingSlots() const { return waiting_; }
    BoxState Conveyor() const { return boxState_; }
    void SetConveyor(BoxState state) { boxState_ = state; }
    bool DualLeaving() const { return dualLeaving_; }

    // The tap: the leftmost free slot of the screw's colour and kind in a still current box,
    // else the leftmost free waiting slot, else nowhere (nothing changes).
    TapEvent Tap(const ScrewInSlot& screw);
    // A box only (the bar feeding a new box, the magnet); the slot is reserved.
    std::optional<BoxSlotChoice> SendToBox(const ScrewInSlot& screw);
    // The bar only: its leftmost free slot, reserved.
    std::optional<int> SendToWaitingBar(const ScrewInSlot& screw);
    void FreeWaitingSlot(int slot);
    // The bar feeds the box(es) that just became current: each waiting screw that fits moves
    // into its slot and frees its waiting slot, left to right. `arriveAtOnce` (the board model)
    // lands them at once; the live game lands each when its flight ends.
    std::vector<FeedMove> FeedFromWaitingBar(bool arriveAtOnce);
    // The screw has arrived in the slot reserved for it.
    void Land(int screwId);
    // The waiting slot holding this screw, if any.
    std::optional<int> WaitingSlotOf(int screwId) const;

    // Every slot of the level's box `boxIndex` holds a screw that has arrived: a current box as
    // its slots stand, a box that has closed and left as it was then, a box still to come never.
    bool IsBoxFull(int boxIndex) const;

    // After a landing in a still box. While full boxes are held (the tool box's logo is on its
    // way to the box), a full box shows its particle but does not leave.
    BoxFullCheck CheckBoxFull() const { return rules::CheckBoxFull(current_, !fullBoxesHeld_); }
    void HoldFullBoxes(bool held) { fullBoxesHeld_ = held; }
    bool FullBoxesHeld() const { return fullBoxesHeld_; }
    bool FullBarWarning() const { return ShowFullBarWarning(waiting_); }
    // After a landing in the bar: the box arriving (when the conveyor moves) may relieve it.
    LossVerdict TestLoss() const;

    // The conveyor. The first box comes in; a full box (or both) starts leaving; once it has
    // left, `next` becomes the centre box and the conveyor stands again.
    void StartFirstBox();
    void StartLeaving(bool dual);
    ConveyorAdvance PlanAdvance(bool dual) const;
    void MakeCurrent(int boxIndex);
    void BoxesStopped();
    // The tool box: the next box joins as a second current box; it leaves with the first.
    void AddSecondBox();
    void RemoveSecondBox(int boxIndex);
    // One more waiting slot at the bar's right end (the Drill, a bought or watched slot).
    void AddWaitingSlot();

private:
    std::shared_ptr<const std::vector<BoxData>> boxes_;  // shared by copies: the solver copies a lot
    int currentBoxIndex_ = 0;
    std::vector<BoxContents> current_;
    std::vector<int> currentIndex_;
    std::vector<SlotState> waiting_;
    BoxState boxState_ = BoxState::NotMoving;
    bool dualLeaving_ = false;
    int closedBoxes_ = 0;  // boxes below this index have closed full and left (or are leaving)
    bool fullBoxesHeld_ = false;
};

}  // namespace screwsort::rules
