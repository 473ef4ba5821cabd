// Conveyor advance after a box change.
#include "screwsort/rules/Conveyor.h"

namespace screwsort::rules {

// Works out by index arithmetic alone which boxes come next, keeping no state between calls.
ConveyorAdvance AdvanceAfterBoxesLeave(int currentBoxIndex, bool dual, int boxCount) {
    ConveyorAdvance a;
    const int step = dual ? 2 : 1;
    // With 5 boxes, a dual change at index 2 gives next = 4: box 4 goes to the centre, none on
    // deck.
    const int next = currentBoxIndex + step;
    if (next < boxCount) a.centreIndex = next;
    if (next + 1 < boxCount) a.deckIndex = next + 1;
    if (next >= boxCount) {
        a.levelWon = true;
    } else {
        a.nextCurrentBoxIndex = next;
    }
    return a;
}

int ArrivingBoxIndex(int currentBoxIndex, bool dualLeaving, int boxCount) {
    const int next = currentBoxIndex + (dualLeaving ? 2 : 1);
    return (next >= 0 && next < boxCount) ? next : -1;
}

}  // namespace screwsort::rules
