// Builds the nut puzzle's scene "Spindar": camera, teal backdrop, the board, the controller, the
// level timer, the HUD and the sound player.
#pragma once

#include "engine/core/Engine.h"

namespace nutsort {

inline constexpr const char* kSpindarSceneName = "Spindar";

void BuildSpindarScene(eng::Engine& e);

}  // namespace nutsort
