// How the pieces of the screw puzzle move: every fixed duration (seconds of game time) and
// distance of a screw's flight to its slot and of the box conveyor, in one place. The tunings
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

struct ScrewMotionDef {
    FlightDef flight;
    ConveyorDef conveyor;
};

inline constexpr ScrewMotionDef kScrewMotion{};

}  // namespace screwsort::scene
