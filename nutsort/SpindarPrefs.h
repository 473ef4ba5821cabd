// The nut puzzle's stored values, read and written through the preference store at every call.
#pragma once

namespace nutsort {

// "Spindra_Level", default 0: the 0-based index of the current level.
int Level_SP();
void Level_SP(int level);

}  // namespace nutsort
