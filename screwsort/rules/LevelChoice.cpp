// Template choice by level index.
#include "screwsort/rules/LevelChoice.h"

namespace screwsort::rules {

std::string TemplateNameForLevel(int currLevel, IRandomRange& random) {
    // Index 19 still gives "20"; `random` is first drawn from at index 20.
    if (currLevel < kMaxLevels) return std::to_string(currLevel + 1);
    return std::to_string(random.Range(2, kMaxLevels));
}

int DisplayedLevelNumber(int currLevel) { return currLevel + 1; }

bool IsHardLevel(int currLevel) {
    const int shown = DisplayedLevelNumber(currLevel);
    // Without the first test, index -1 would show 0 and count as hard, since 0 % 5 is 0.
    return shown > 0 && shown % 5 == 0;
}

}  // namespace screwsort::rules
