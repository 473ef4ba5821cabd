// The level's presentation around play: the plates popping in, the booster bar hidden and popped
// in again, the hard-level banner with its later skip-level button, the start-of-level reward
// check, and the background lines. A component beside GameManager: the controller's intro
// operations forward here, and the scene objects moved (the level object, the booster bar, the
// banner, the skip button, the lines) stay the controller's fields.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"

namespace screwsort::scene {

class GameManager;

class LevelIntro : public eng::Component {
public:
    void PlayLevelAnimation();  // by layers or by pieces, then the hard-level check 1 s on
    void LayerAnimation();
    void PiecesAnimation();
    void OnStartAnimation();  // from the fourth level on the booster bar starts hidden
    void ShowhardLevelLabel();
    void HardLevelAnim(std::function<void()> then);
    // 0 shows the skip-level button, 1 shrinks it away, 2 slides it out to the right.
    void DisplYHideSkipLevel(eng::RectTransform* element, int index);
    // The level has ended: the skip-level button goes until the next level's banner.
    void HideSkipLevel();
    void CheckForRewardAtStart();
    void MoveLines();
    void RePositionLines();

    // The plates are still popping in (they take taps only at their full size).
    bool introPlaying() const;

private:
    GameManager* Manager() const;
    eng::Routine HardLevelBanner(std::function<void()> then);
    eng::Routine RewardAtStart();
    eng::Routine StepLines();     // the lines' endless step-and-rest
    bool skipLevelGone_ = false;  // the level has been won or lost: no skip until the next level
};

}  // namespace screwsort::scene
