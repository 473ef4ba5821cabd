// The shell's buttons on the screw puzzle's screen: home (top left, back to "Home" through the
// scene changer) and settings (the same settings panel as the home screen).
#pragma once

#include "engine/core/Engine.h"

namespace home {

// Call after the screw puzzle's scene is built.
void AddTorvixShellButtons(eng::Engine& e);

}  // namespace home
