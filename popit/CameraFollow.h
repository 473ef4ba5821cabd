// `cameraFollow`: tilts the pop-it toy a few degrees as the player drags, settles it back on
// release, and turns it over when the game asks for a flip.
//
// Axis names are the toy model's own: it is modelled lying flat, x to its right, z up along its
// face, y out of its back; so "z" (the usual flip axis) is the screen's vertical and "x" its
// horizontal.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace popit {

class FixedTouchField;

// The world direction of a toy axis name (unknown names: "z").
eng::Vec3 ToyAxis(const std::string& name);

class cameraFollow : public eng::Component {
public:
    float rotationSensitivity = 0.1f;
    float SmoothTime = 0.12f;                        // seconds
    float minX = -3, maxX = 3, minY = -5, maxY = 5;  // tilt limits, degrees
    float xAxis = 22, yAxis = 0;
    std::string angle = "z";
    bool RotateMode = false;
    eng::Ref<FixedTouchField> touchField;

    // End of a flip turn.
    void rotating();
    bool turning() const { return turning_; }

    std::string TypeName() const override { return "cameraFollow"; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    eng::Quat start_{}, back_{};
    eng::Vec3 target_{}, velocity_{};
    bool first_ = true, turning_ = false;
    float turned_ = 0;
};

}  // namespace popit
