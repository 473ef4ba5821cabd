// The key keeps its historic spelling: stored progress depends on it.
#include "nutsort/SpindarPrefs.h"

#include "platform/Current.h"

namespace nutsort {

int Level_SP() { return platform::Prefs().GetInt("Spindra_Level", 0); }
void Level_SP(int level) { platform::Prefs().SetInt("Spindra_Level", level); }

}  // namespace nutsort
