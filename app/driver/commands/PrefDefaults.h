// The defaults the game reads preference keys with, so `pref get` can say what an unset key
// means to the game: the default of the game's last read of the key in this run, else the one
// the stores declare.
#pragma once
#include <optional>
#include <string_view>

#include "platform/Preferences.h"
#include "platform/Services.h"

namespace app {

// Puts a recorder of read defaults in front of the preference store (values pass unchanged).
void WatchPrefDefaults(platform::Services& services);
// The default the game would read `key` with when it is unset, if known.
std::optional<platform::PrefValue> PrefDefault(platform::PreferenceStore& prefs, std::string_view key);

}  // namespace app
