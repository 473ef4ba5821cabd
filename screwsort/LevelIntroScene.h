// The Torvix scene's intro objects: the drifting background lines, the hard-level banner and
// the skip-level button; the booster bar comes from the rewards HUD, built before them.
#pragma once

#include "engine/core/Engine.h"

namespace screwsort::scene {

class GameManager;

// Needs the HUD's "Canvas"; wires the objects into the controller's fields.
void BuildLevelIntro(eng::Engine& e, GameManager* gm);

}  // namespace screwsort::scene
