// The colouring screen's aids: hints and paint buckets earned by colouring (one hint every 40
// regions tapped since the screen opened, one bucket every 60), what an advert grants, and when
// the rating request is offered after a finished picture.
#pragma once

namespace colouring {

inline constexpr int kRegionsPerHint = 40;
inline constexpr int kRegionsPerBucket = 60;
inline constexpr int kAdvertHints = 3;
inline constexpr int kAdvertBuckets = 2;

struct Earned {
    bool hint = false, bucket = false;
};

class AidCounters {
public:
    // One more region coloured by a tap.
    Earned Count();
    int hintAchievement = 0, bucketAchievement = 0;
};

// The rating panel after a completion: only while the player has not chosen "later" for good,
// only at the first completion of a run, and only when the completed count stands at 0 or 10.
// Clears `firstTimeThisRun` whenever it is consulted with remindLater 0.
bool ShouldOfferRating(int remindLater, bool& firstTimeThisRun, int totalImagesCompleted);

}  // namespace colouring
