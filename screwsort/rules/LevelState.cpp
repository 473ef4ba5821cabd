// The level's containers and the operations that change them.
#include "screwsort/rules/LevelState.h"

namespace screwsort::rules {

LevelState::LevelState(std::vector<BoxData> boxes, int waitingSlots)
    : boxes_(std::make_shared<const std::vector<BoxData>>(std::move(boxes))),
      waiting_(MakeEmptyWaitingBar(waitingSlots)) {
    // With no boxes `current_` stays empty, so entry 0 exists only when the level has at least one
    // box.
    if (!boxes_->empty()) MakeCurrent(0);
}

TapEvent LevelState::Tap(const ScrewInSlot& screw) {
    TapEvent e;
    // Either call reserves a slot when it succeeds, so the bar is tried only after the boxes have
    // refused; otherwise one screw would hold two slots.
    if (const auto box = SendToBox(screw)) {
        e.kind = TapEvent::Kind::IntoBox;
        e.box = *box;
    } else if (const auto slot = SendToWaitingBar(screw)) {
        e.kind = TapEvent::Kind::IntoWaitingBar;
        e.waitingSlot = *slot;
    }
    return e;
}

std::optional<int> LevelState::SendToWaitingBar(const ScrewInSlot& screw) {
    const auto slot = ChooseWaitingSlot(waiting_);
    if (slot) waiting_[static_cast<std::size_t>(*slot)].screw = screw;
    return slot;
}

std::optional<BoxSlotChoice> LevelState::SendToBox(const ScrewInSlot& screw) {
    const auto choice = ChooseBoxSlot(current_, boxState_, screw.color, screw.type);
    if (choice)
        current_[static_cast<std::size_t>(choice->box)].slots[static_cast<std::size_t>(choice->slot)].screw =
            screw;
    return choice;
}

void LevelState::FreeWaitingSlot(int slot) {
    if (slot >= 0 && slot < static_cast<int>(waiting_.size()))
        waiting_[static_cast<std::size_t>(slot)].screw.reset();
}

std::vector<FeedMove> LevelState::FeedFromWaitingBar(bool arriveAtOnce) {
    // The whole plan is made before anything moves, so the moves below are applied to the same
    // state they were chosen from.
    const std::vector<FeedMove> moves = PlanFeedFromWaitingBar(waiting_, current_);
    for (const FeedMove& m : moves) {
        // Copied out before the waiting slot is reset below. The dereference relies on the plan
        // naming only occupied waiting slots.
        ScrewInSlot screw = *waiting_[static_cast<std::size_t>(m.waitingSlot)].screw;
        screw.landed = arriveAtOnce;
        current_[static_cast<std::size_t>(m.box)].slots[static_cast<std::size_t>(m.slot)].screw = screw;
        waiting_[static_cast<std::size_t>(m.waitingSlot)].screw.reset();
    }
    return moves;
}

// Looks through the current boxes and the bar, since a reserved slot can be in either; an id found
// in neither changes nothing.
void LevelState::Land(int screwId) {
    auto mark = [screwId](std::vector<SlotState>& slots) {
        for (SlotState& s : slots)
            if (s.screw && s.screw->id == screwId) s.screw->landed = true;
    };
    for (BoxContents& b : current_) mark(b.slots);
    mark(waiting_);
}

std::optional<int> LevelState::WaitingSlotOf(int screwId) const {
    for (std::size_t i = 0; i < waiting_.size(); ++i)
        if (waiting_[i].screw && waiting_[i].screw->id == screwId) return static_cast<int>(i);
    return std::nullopt;
}

LossVerdict LevelState::TestLoss() const {
    const int arriving = ArrivingBoxIndex(currentBoxIndex_, dualLeaving_, BoxCount());
    if (arriving < 0) return LossTest(waiting_, boxState_, nullptr);
    // The arriving box is the tool box's second (already current) or an empty one.
    for (std::size_t i = 0; i < currentIndex_.size(); ++i)
        if (currentIndex_[i] == arriving) return LossTest(waiting_, boxState_, &current_[i]);
    const BoxContents empty = MakeEmptyBox(Box(arriving).busColor, Box(arriving).busSlots);
    return LossTest(waiting_, boxState_, &empty);
}

void LevelState::StartFirstBox() {
    MakeCurrent(0);
    boxState_ = BoxState::Moving;
}

void LevelState::StartLeaving(bool dual) {
    boxState_ = BoxState::Moving;
    dualLeaving_ = dual;
    // With box 3 in the centre, a dual departure of two current boxes gives 5, so boxes 0 to 4
    // count as closed; a single departure gives 4. `dual` with only one current box also counts
    // one.
    closedBoxes_ = currentBoxIndex_ + (dual && current_.size() > 1 ? 2 : 1);
}

bool LevelState::IsBoxFull(int boxIndex) const {
    // Current boxes are checked first, so one that is leaving is still judged by its slots
    // although `closedBoxes_` already covers it.
    for (std::size_t i = 0; i < currentIndex_.size(); ++i)
        if (currentIndex_[i] == boxIndex) return rules::IsBoxFull(current_[i]);
    return boxIndex >= 0 && boxIndex < closedBoxes_;
}

ConveyorAdvance LevelState::PlanAdvance(bool dual) const {
    return AdvanceAfterBoxesLeave(currentBoxIndex_, dual, BoxCount());
}

// Replaces entry 0 only; a second box stays until RemoveSecondBox. An index past the end is still
// stored, but the old contents remain: with 4 boxes, MakeCurrent(4) sets the index to 4 and leaves
// `current_` untouched.
void LevelState::MakeCurrent(int boxIndex) {
    currentBoxIndex_ = boxIndex;
    if (boxIndex < 0 || boxIndex >= BoxCount()) return;
    BoxContents box = MakeEmptyBox(Box(boxIndex).busColor, Box(boxIndex).busSlots);
    if (current_.empty()) {
        current_.push_back(std::move(box));
        currentIndex_.push_back(boxIndex);
    } else {
        current_[0] = std::move(box);
        currentIndex_[0] = boxIndex;
    }
}

void LevelState::BoxesStopped() {
    boxState_ = BoxState::NotMoving;
    // TestLoss uses this flag to work out which box arrives, so it has to last until the conveyor
    // stops.
    dualLeaving_ = false;
}

// `currentBoxIndex_` stays on the centre box. `current_` and `currentIndex_` grow together because
// other methods pair them by position. At the last box there is no next one, and nothing changes,
// not even the conveyor state.
void LevelState::AddSecondBox() {
    const int next = currentBoxIndex_ + 1;
    if (next >= BoxCount()) return;
    boxState_ = BoxState::Moving;
    current_.push_back(MakeEmptyBox(Box(next).busColor, Box(next).busSlots));
    currentIndex_.push_back(next);
}

void LevelState::RemoveSecondBox(int boxIndex) {
    // Acts only if `boxIndex` is the second current box, so a repeated call does nothing.
    if (current_.size() < 2 || currentIndex_[1] != boxIndex) return;
    current_.erase(current_.begin() + 1);
    currentIndex_.erase(currentIndex_.begin() + 1);
}

void LevelState::AddWaitingSlot() { waiting_.emplace_back(); }

}  // namespace screwsort::rules
