// Registers every scene of the app with the engine.
#pragma once
#include "engine/core/Engine.h"

namespace app {
void RegisterScenes(eng::Engine& engine);
}
