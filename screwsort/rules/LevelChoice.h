// Which template a level index plays, and which levels are hard.
#pragma once

#include <string>

#include "screwsort/rules/Random.h"

namespace screwsort::rules {

inline constexpr int kMaxLevels = 20;  // templates "1".."20" are played in order first

// currLevel < 20: the decimal text of currLevel + 1; from 20 on a random "2".."19"
// (Range(2, 20)): templates "1" and "20" are never repeated.
std::string TemplateNameForLevel(int currLevel, IRandomRange& random);

// The number the HUD shows: currLevel + 1.
int DisplayedLevelNumber(int currLevel);

// Displayed number a multiple of 5 (5, 10, 15, ...).
bool IsHardLevel(int currLevel);

}  // namespace screwsort::rules
