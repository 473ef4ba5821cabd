// What a scene leaves behind goes once the scene after it has run its first frame: the shapes
// nobody holds any more that the new scene did not ask for (under a GPU each holds the GPU's copy
// too), the room the last scene's busiest frame left in the drawing buffers, then the heap's free
// pages. Waiting that frame keeps the shapes both scenes show (panels,
// buttons, counters) from being rasterised again while the new scene opens.
#pragma once
#include "engine/core/Engine.h"

namespace app {

void InstallSceneLeftoverRelease(eng::Engine& engine);

}  // namespace app
