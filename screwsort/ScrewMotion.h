// How the pieces of the screw puzzle move: every fixed duration (seconds of game time unless
// said) and distance of a screw's flight to its slot, the box conveyor and the HUD, in one place. The tunings
// a scene sets (capTime, jellyTime, goTime, comingTime, scaleFactor, screwRotationValue) stay
// fields of GameManager.
#pragma once

namespace screwsort::scene {

struct FlightDef {
    // Stage 1: rise and spin, together.
    float riseSeconds = 0.1f;
    float riseHeight = 0.8f;         // world units up
    float rodGrowth = 0.85f;         // added to the rod's local y scale
    float riseSpinDegrees = 540.0f;  // about the spinning sprite's own z axis
    // Stage 2: grow to the slot's size while moving above it; the move ends the stage.
    float growSeconds = 0.7f;
    float hoverSeconds = 0.2f;
    float hoverHeight = 0.7f;  // local units above the slot
    // Stage 3: screw down into the slot (the turn is GameManager::screwRotationValue).
    float screwInSeconds = 0.4f;
    float rodShrinkSeconds = 0.29f;
    float rodRestScale = 0.4f;
    float starShrinkSeconds = 0.45f;  // a star slot's logo shrinks by starShrink in x and y
    float starShrink = 0.1f;
};

struct ConveyorDef {
    float firstBoxSeconds = 0.7f;   // the first box to the centre, the second on deck
    float deckSeconds = 0.5f;       // a box moving on deck, or a second box leaving
    float warningSeconds = 0.1f;    // the full-bar warning icon popping in
    float barShrinkSeconds = 0.2f;  // the waiting bar leaving at a win
};

// The HUD's own motions: the tool box's logo flying to its box, the booster bar on the complete
// screen, the buy-slots offer closing, and the earned booster's logo at the next level's start.
struct HudMotionDef {
    float logoGrowDelay = 0.6f;  // the tool-box logo grows to logoGrownScale meanwhile
    float logoGrowSeconds = 0.4f;
    float logoGrownScale = 1.77f;
    float logoFadeDelay = 0.94f;  // and fades out just before it lands
    float logoFadeSeconds = 0.1f;
    float logoFlySeconds = 1.0f;
    float logoReturnDelay = 0.4f;  // back to opaque, at the landing point, hidden
    float landedLogoSeconds = 0.3f;
    float progressDelay = 3.4f;  // the booster bar fills once the complete screen has settled
    float progressFillSeconds = 0.5f;
    float progressBounceScale = 2.0f;
    float progressBounceSeconds = 0.2f;  // each way
    float buySlotsCloseSeconds = 0.4f;
    float rewardLogoSeconds = 1.0f;  // the earned booster's logo flying in at the next level
    float rewardLogoScale = 0.4f;
};

struct ScrewMotionDef {
    FlightDef flight;
    ConveyorDef conveyor;
    HudMotionDef hud;
};

inline constexpr ScrewMotionDef kScrewMotion{};

}  // namespace screwsort::scene
