// Frames the camera for the level picture and, when the board is too large to show whole, lets
// the player drag it within its bounds and offers the go-to-the-hole button. Sits on the board
// object, so panning, the hole focus and the returns to the start point move the same object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/render/Camera.h"
#include "nutsort/rules/CameraFraming.h"

namespace nutsort {

class Spindar;

class ModelPanning : public eng::Component {
public:
    eng::Ref<Spindar> GMref;
    eng::Ref<eng::GameObject> focusEmptyNutBtn, panningToturial, clickParticle;
    eng::Ref<eng::Camera> cam;
    float minNuts = 6, maxNuts = 12;
    bool isPanning = false;
    eng::Vec2 lastMouseWorldPos, CurrentWorldMousePos, direction;
    PanBounds bounds;
    Framing framing;
    // The board's centre in its own space; the start point puts it under the home point.
    eng::Vec2 boardCentre;

    void updateValues(float xOffSet, float yOffSet, float modelWidth, float modelHeight);
    void pannning();
    // Panning on or off (auto-solve fixes the board for the rest of the level).
    void SetPannable(bool on);

    void Inspect(eng::Inspector& in) const override;

protected:
    void Update() override;

private:
    bool holding_ = false;
};

}  // namespace nutsort
