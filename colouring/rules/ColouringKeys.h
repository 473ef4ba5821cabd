// The preference keys of the colouring mode (n = picture number, g = colour group, r = layer).
#pragma once
#include <string>

namespace colouring {

std::string RegionKey(int n, int g, int r);                         // n-g-r: 1 when the region is coloured
std::string PercentageKey(int n);                                   // "Image_Percentage" + n: 0..100
std::string SelectedModeKey(int n);                                 // n + "_SeletedMode"
std::string CustomColorKey(int n, int g);                           // n_g_Color: a colour text
std::string UnlockedKey(int n);                                     // "Image_Unlocked_" + n
inline constexpr const char* kHintsKey = "AvailableHints";          // default 4
inline constexpr const char* kBucketsKey = "AvailableBuckets";      // default 4
inline constexpr const char* kRegionsColoredKey = "WantToShowAds";  // default 0, never reset
inline constexpr int kDefaultHints = 4;
inline constexpr int kDefaultBuckets = 4;

}  // namespace colouring
