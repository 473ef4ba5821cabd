// The conveyor's decisions when boxes leave: which boxes come forward, when the level is won.
#pragma once

namespace screwsort::rules {

struct ConveyorAdvance {
    int centreIndex = -1;          // box moving to the centre, -1 if none
    int deckIndex = -1;            // box moving on deck, -1 if none
    bool levelWon = false;         // the boxes that left were the level's last
    int nextCurrentBoxIndex = -1;  // the new currentBoxIndex when not won
};

// After the current box (dual: both current boxes) has closed. currentBoxIndex is the
// index of the first current box, boxCount the number of boxes in the level.
ConveyorAdvance AdvanceAfterBoxesLeave(int currentBoxIndex, bool dual, int boxCount);

// The box that takes over once the conveyor stops: after a single box leaves the next
// one, after two boxes leave the one after the second; -1 when none is left. While the
// tool box brings the second box in, dualLeaving is false and that second box is the answer.
int ArrivingBoxIndex(int currentBoxIndex, bool dualLeaving, int boxCount);

}  // namespace screwsort::rules
