// Text formats of analytics parameters: the time of play and the booster-count vector.
#pragma once
#include <string>

namespace frame {

// Whole seconds (fraction dropped) as "MM:SS", each part at least two digits: 95.7 -> "01:35",
// 3725 -> "62:05". Non-finite input reads as 0.
std::string FormatPlayTime(float totalSeconds);

// "(x, y, z)" with two decimals each and a point as separator whatever the process locale.
std::string FormatVectorF2(float x, float y, float z);

// A number with two decimals and a point, independent of the locale ("F2", invariant culture).
std::string FormatF2(float value);

}  // namespace frame
