// Booster and reward decisions (see Boosters.h).
#include "screwsort/rules/Boosters.h"

namespace screwsort::rules {

int PerkIndexOf(PerkType kind) { return kind == PerkType::ToolBox ? 2 : static_cast<int>(kind); }

bool PerkUnlocked(int levelLimit, int currLevel) { return levelLimit < currLevel; }

std::string LockedPerkMessage(int levelLimit) {
    return "First Complete " + std::to_string(levelLimit + 2) + " Level";
}

int DrillUseLimit(int waitingSlots) { return waitingSlots > 0 ? 9 - waitingSlots : 4; }

bool CanAddToolBox(const ToolBoxState& s) {
    return s.currentBoxIndex + 1 < s.boxCount && s.currentBoxX <= s.screenHalfWidth && s.currentBoxes == 1 &&
           s.boxState == BoxState::NotMoving;
}

ProgressPlan PlanBoosterProgress(int c, int storedBooster, int storedTarget, IRandomRange& random) {
    ProgressPlan plan;
    if (c <= 3) {
        // The first three wins introduce the boosters in order.
        plan.booster = c <= 1 ? 1 : c;
        plan.target = c <= 1 ? 1 : c;
        return plan;
    }
    // A target the player went past (skipped levels) can never be met again: start a new one.
    if (storedTarget != 0 && c > storedTarget) {
        storedBooster = 0;
        storedTarget = 0;
    }
    plan.keyed = true;
    plan.booster = storedBooster != 0 ? storedBooster : random.Range(1, 4);
    plan.target = storedTarget != 0 ? storedTarget : ((c + 1) / 3) * 3 + 3;
    plan.storedBooster = plan.booster;
    plan.storedTarget = plan.target;
    return plan;
}

ProgressFill FillBoosterProgress(int c, int target) {
    ProgressFill f;
    if (target <= 0) return f;
    f.fill = (1.0f / static_cast<float>(target)) * static_cast<float>(c);
    f.reached = c == target;
    return f;
}

}  // namespace screwsort::rules
