// The hand-over at the end of the level intro: the start-of-level reward grant (a booster
// earned on the previous result screen) that CheckForRewardAtStart runs 1.3 s after its check.
#pragma once

#include <functional>

namespace screwsort::scene {

class GameManager;

// Set by the reward code when it is created; empty: there is nothing to grant at level start.
std::function<void(GameManager&)>& RewardOnStart();

// Anchored x of the skip-level button when slid out past the right edge (canvas units).
inline constexpr float kSkipLevelOutX = 1009.0f;

}  // namespace screwsort::scene
