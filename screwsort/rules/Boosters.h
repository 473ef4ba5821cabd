// Booster and reward decisions of the screw puzzle: button locks and limits, the tool box's
// preconditions, and the complete screen's booster progress (which booster is earned, when).
#pragma once

#include <string>

#include "screwsort/rules/Random.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort::rules {

// Index of a kind in the booster bar (Drill 0, Magnet 1, ToolBox 2); the Hammer keeps its value.
int PerkIndexOf(PerkType kind);

// A button is usable once the player is past its level limit (both 0-based level indexes).
bool PerkUnlocked(int levelLimit, int currLevel);
// The refusal of a locked button: the displayed level to complete first.
std::string LockedPerkMessage(int levelLimit);

// The Drill's uses per level: the bar may grow to nine slots; a bar not built yet allows four.
int DrillUseLimit(int waitingSlots);

// Whether the tool box can bring the next box forward now.
struct ToolBoxState {
    int currentBoxIndex = 0;
    int boxCount = 0;
    int currentBoxes = 0;       // boxes being filled now
    float currentBoxX = 0;      // world x of the first current box
    float screenHalfWidth = 0;  // world x of the right screen edge
    BoxState boxState = BoxState::NotMoving;
};
bool CanAddToolBox(const ToolBoxState& s);

// The complete screen's booster progress for c = the next level's index (levels won so far).
// Stored keys: the booster index being earned (0 none) and its target level (0 none).
struct ProgressPlan {
    int booster = 0;        // 1 Drill, 2 Magnet, 3 ToolBox
    int target = 0;         // the bar's maximum
    bool keyed = false;     // the plan lives in the stored keys (c >= 4)
    int storedBooster = 0;  // the keys to write now (when keyed)
    int storedTarget = 0;
};
ProgressPlan PlanBoosterProgress(int c, int storedBooster, int storedTarget, IRandomRange& random);

// The bar after filling: its fill amount, and whether the target was reached (then the keys are
// cleared and the booster becomes the pending reward).
struct ProgressFill {
    float fill = 0;
    bool reached = false;
};
ProgressFill FillBoosterProgress(int c, int target);

}  // namespace screwsort::rules
