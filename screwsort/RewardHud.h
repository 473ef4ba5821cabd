// The Torvix HUD's booster bar, coin counter, reward and rescue screens and buy dialogs, built
// into the HUD canvas and wired to the level controller's booster and reward operations.
#pragma once

#include "engine/core/Engine.h"

namespace screwsort::scene {

class GameManager;
class UIManager;

// Before the intro is built: the booster bar (the controller's `perkAnimator`), the coin counter
// and the overlay and logos of the start-of-level reward.
void BuildBoosterBar(eng::Engine& e, UIManager* hud, GameManager* gm);
// After the intro: reward parts of the complete screen, the buy-slots offer and give-up button of
// the failed screen, the buy-booster and extra-slot dialogs, coin bursts, toasts, skip wiring.
void BuildRewardScreens(eng::Engine& e, UIManager* hud, GameManager* gm);

}  // namespace screwsort::scene
