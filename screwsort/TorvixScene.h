// Builds the screw puzzle's scene "Torvix": camera, background, conveyor and bar places, the
// level controller, the picker, the HUD and the strip that hides fallen plates.
#pragma once

#include "engine/core/Engine.h"

namespace screwsort {

inline constexpr const char* kTorvixSceneName = "Torvix";

void BuildTorvixScene(eng::Engine& e);

}  // namespace screwsort
