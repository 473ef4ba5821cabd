// The nut puzzle's booster rules: where a hint moves a screw, which pair a swap exchanges, and
// the two passes with which auto-solve settles the screws. Plain board state, no scene.
#pragma once

#include <utility>

#include "nutsort/rules/NutBoard.h"

namespace nutsort {

// The reward kind of the advert being shown; the values are fixed.
enum class RewardType {
    solveLevel = 0,
    hint = 1,
    swapScrews = 2,
    skipLevel = 3,
    doubleReward = 4,
    unlockMultiNut = 5,
    unlockRandomMultiNut = 6,
};

// The first unsolved nut, in list order, whose screw fits the hole; -1 when none.
int HintSource(const NutBoard& b);
// The first multi nut (locked or open) that holds no screw; -1 when none.
int FreeMultiNut(const NutBoard& b);
// The first pair (i < j in unSolvedNuts order) that hold each other's screws; {-1, -1} when none.
std::pair<int, int> FindSwapPair(const NutBoard& b);
// Exchanges the screws of two nuts that hold each other's: both turn "solve" and leave the list.
void ExchangeScrews(NutBoard& b, int nut1, int nut2);

// Auto-solve's two passes (pairing, then the hole's chain), then the level counts as won: every
// nut that is neither the hole nor a multi nut turns "solve" and the list empties. Returns the
// nuts whose screws the passes touched (the unsolved nuts at the start, with the hole of the
// start), so the scene knows which screws to bring home.
std::vector<int> AutoSolve(NutBoard& b);

}  // namespace nutsort
