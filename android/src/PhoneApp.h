// The game as the phone starts it: the app's folders, the packaged assets, the phone's services.
#pragma once
#include <string>
#include <vector>

namespace torvix {

// Runs the game with the command-line words SDL passes (none on a phone). Off a phone, where no
// Java reports the folders, --data-dir is required and the Java side is a recording double, so
// the same entry point runs (and is tested) on desktop.
int RunPhoneApp(std::vector<std::string> args);

}  // namespace torvix
