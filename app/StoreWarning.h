// Tells the player, once, when saved progress was reset or cannot be kept: the preference store's
// warning goes onto the scene's toast when it first shows and each time it changes.
#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "platform/Preferences.h"

namespace app {

// Installs the watcher; `prefs` must outlive the engine's systems.
void InstallStoreWarning(eng::Engine& engine, platform::PreferenceStore* prefs);

}  // namespace app
