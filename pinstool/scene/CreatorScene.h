// Builds the "JSONCreator" scene: the board, the creator on the chosen picture and the tool's UI.
#pragma once
#include "engine/core/Engine.h"

namespace pinstool {

void BuildCreatorScene(eng::Engine& engine);

// Registers the tool's scenes with the app.
void RegisterScenes(eng::Engine& engine);

}  // namespace pinstool
