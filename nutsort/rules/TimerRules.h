// The level timer's arithmetic: time granted per nut, the minimum, and the "mm:ss" text.
#pragma once

#include <string>

namespace nutsort {

inline constexpr int kSecondsPerNut = 5;
inline constexpr int kMinimumLevelSeconds = 120;
inline constexpr float kCoinReviveSeconds = 30;
inline constexpr float kAdReviveSeconds = 240;

// 5 s for every nut on the board (locked multi nuts included).
inline int LevelSeconds(int nutCount) { return kSecondsPerNut * nutCount; }
// What startTimer counts down from.
inline int StartSeconds(int requested) {
    return requested < kMinimumLevelSeconds ? kMinimumLevelSeconds : requested;
}

struct TimeText {
    int minutes = 0;
    int seconds = 0;
    std::string text;  // "{0:00}:{1:00}"
};
TimeText FormatTime(float timeLeft);

}  // namespace nutsort
