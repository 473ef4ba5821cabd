// The touch picker: on each release over the board it finds the screw on the highest layer under
// the finger, refuses it with a camera shake when a higher plate covers it, else hands it to
// GameManager.TryToMoveScrew. One per puzzle scene.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/physics/Collider2D.h"
#include "engine/media/render/Camera.h"

namespace screwsort::scene {

class Screw;

class RayCaster : public eng::Component {
public:
    eng::Ref<eng::Camera> mainCamera;
    eng::Ref<Screw> topScrew;
    int topScrewLayer = 0;
    std::vector<eng::Ref<Screw>> allScrew;
    std::vector<eng::Collider2D*> resultCol;  // valid during one pick only
    std::uint32_t filter = 0xFFFFFFFEu;       // layers the blocked test considers (level layers)
    eng::Ref<Screw> screwToAddInList;
    float shakeAmount = 0.08f;    // world units
    float shakeDuration = 0.25f;  // seconds
    eng::Vec3 originalPosition;
    float _shakeTimeRemaining = 0;
    int blockedTaps = 0;  // taps refused because a plate covers the screw

    void Shake();
    void Inspect(eng::Inspector& in) const override;

protected:
    void Update() override;

private:
    void Pick(eng::Vec2 screenPoint);
    // A plate (or a piece of the board) on a higher layer overlaps the screw's head.
    bool IsCovered(const Screw& screw);
    // A release counts only for a press this picker saw: the button tap that reloads the scene
    // ends in the new scene's first frame and must not take a screw there.
    bool pressSeen_ = false;
    void AdvanceShake();
};

}  // namespace screwsort::scene
