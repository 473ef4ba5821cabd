// The "Home" scene: the hub with the play button, the mode buttons, the round icons, the coin
// counter, the mini-game menu, the settings panel and the exit dialog.
#pragma once

#include "engine/core/Engine.h"

namespace home {

void BuildHomeScene(eng::Engine& e);

}  // namespace home
