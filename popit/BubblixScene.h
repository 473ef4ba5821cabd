// Builds the pop-it game's scene "Bubblix": the table surface, the light, the toy's stand and
// shadow, the finish particles, the controller with its pop sound sources, the top bar (back,
// fill bar, this toy's and the next toy's pictures) and the dressing panel (tabs for colours,
// stickers and surfaces, their lists, the colour picker panel).
#pragma once
#include "engine/core/Engine.h"

namespace popit {

inline constexpr const char* kBubblixSceneName = "Bubblix";

void BuildBubblixScene(eng::Engine& e);

}  // namespace popit
