// Builds the picture list screen "List": the title bar with the back button, the scrolling grid
// (its cells come when the picture order is loaded), the resume panel and the unlock panel.
#pragma once
#include "engine/core/Engine.h"

namespace colouring {

inline constexpr const char* kListSceneName = "List";

void BuildListScene(eng::Engine& e);

}  // namespace colouring
