// "Demo": a small scene that shows the engine working (shapes, tweens, a routine, UI).
#pragma once
#include "engine/core/Engine.h"

namespace app {
void BuildDemoScene(eng::Engine& engine);
}
