// The nut puzzle's stored values, read and written through the preference store at every call.
#pragma once

namespace nutsort {

// "Spindra_Level", default 0: the 0-based index of the current level.
int Level_SP();
void Level_SP(int level);

// Booster counts: "hintCount_SP" (5), "swapCount_SP" (5), "AutoSovleCount_SP" (2).
int HintCount_SP();
void HintCount_SP(int n);
int swapCount_SP();
void swapCount_SP(int n);
int AutoSovleCount_SP();
void AutoSovleCount_SP(int n);

}  // namespace nutsort
