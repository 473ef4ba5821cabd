/*
 * Builds preference keys by joining fixed text with decimal numbers.
 */
#include "colouring/rules/ColouringKeys.h"

namespace colouring {

// The dashes keep numbers apart: (1, 23, 4) and (12, 3, 4) would otherwise share a key.
std::string RegionKey(int n, int g, int r) {
    return std::to_string(n) + "-" + std::to_string(g) + "-" + std::to_string(r);
}
std::string PercentageKey(int n) { return "Image_Percentage" + std::to_string(n); }
// Keep this spelling: a saved value is found only under the identical text.
std::string SelectedModeKey(int n) { return std::to_string(n) + "_SeletedMode"; }
std::string CustomColorKey(int n, int g) { return std::to_string(n) + "_" + std::to_string(g) + "_Color"; }
std::string UnlockedKey(int n) { return "Image_Unlocked_" + std::to_string(n); }

}  // namespace colouring
