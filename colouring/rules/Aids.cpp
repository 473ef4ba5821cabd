// Aid counters and the rating rule.
#include "colouring/rules/Aids.h"

namespace colouring {

// Each counter goes up before its test, so the 40th call returns a hint and starts again from 0.
// The two are independent: call 120 earns both.
Earned AidCounters::Count() {
    Earned e;
    if (++hintAchievement >= kRegionsPerHint) {
        hintAchievement = 0;
        e.hint = true;
    }
    if (++bucketAchievement >= kRegionsPerBucket) {
        bucketAchievement = 0;
        e.bucket = true;
    }
    return e;
}

bool ShouldOfferRating(int remindLater, bool& firstTimeThisRun, int totalImagesCompleted) {
    if (remindLater != 0 || !firstTimeThisRun) return false;
    // Cleared before the count is looked at, so a completion at count 5 still uses up the run's
    // one chance.
    firstTimeThisRun = false;
    return totalImagesCompleted == 0 || totalImagesCompleted == 10;
}

}  // namespace colouring
