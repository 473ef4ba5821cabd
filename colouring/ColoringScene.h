// Builds the colouring screen "Coloring": the paper, the camera, the picture holder, the top bar
// with the completion bar, and the bottom bar with the scrolling colour buttons.
#pragma once
#include "engine/core/Engine.h"

namespace colouring {

inline constexpr const char* kColoringSceneName = "Coloring";
inline constexpr float kStartOrthographicSize = 12;

void BuildColoringScene(eng::Engine& e);

}  // namespace colouring
