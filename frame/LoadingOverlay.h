// Builds the loading overlay: a full-screen backdrop, the loading art (first child) with its
// animation states "0", "1", "2", and the "Loading" caption; the LoadingScript drives it.
#pragma once
#include "engine/core/Engine.h"

namespace frame {

class LoadingScript;

// The overlay under `canvas` (a screen-space canvas that outlives scene loads).
LoadingScript* CreateLoadingOverlay(eng::Engine& e, eng::GameObject* canvas);

}  // namespace frame
