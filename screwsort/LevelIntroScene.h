// The Torvix scene's intro objects: the drifting background lines, the hard-level banner, the
// skip-level button and (when no one has built it yet) the booster bar's tray.
#pragma once

#include "engine/core/Engine.h"

namespace screwsort::scene {

class GameManager;

// Needs the HUD's "Canvas"; wires the objects into the controller's fields.
void BuildLevelIntro(eng::Engine& e, GameManager* gm);

}  // namespace screwsort::scene
