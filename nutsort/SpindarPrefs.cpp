// The keys keep their historic spellings: stored progress depends on them.
#include "nutsort/SpindarPrefs.h"

#include "platform/Current.h"

namespace nutsort {

// Gives each stored integer a getter and a setter with no copy kept in between, so a write shows
// at the next read, an unset key yields its default, and callers must do their own range checks.
int Level_SP() { return platform::Prefs().GetInt("Spindra_Level", 0); }
void Level_SP(int level) { platform::Prefs().SetInt("Spindra_Level", level); }

int HintCount_SP() { return platform::Prefs().GetInt("hintCount_SP", 5); }
void HintCount_SP(int n) { platform::Prefs().SetInt("hintCount_SP", n); }
int swapCount_SP() { return platform::Prefs().GetInt("swapCount_SP", 5); }
void swapCount_SP(int n) { platform::Prefs().SetInt("swapCount_SP", n); }
int AutoSovleCount_SP() { return platform::Prefs().GetInt("AutoSovleCount_SP", 2); }
void AutoSovleCount_SP(int n) { platform::Prefs().SetInt("AutoSovleCount_SP", n); }

}  // namespace nutsort
