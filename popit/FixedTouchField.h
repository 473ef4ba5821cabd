// The play area's drag reader: while a press that began on the play area (not on a button) lasts,
// `TouchDist` is the pointer's movement in reference pixels since the last frame; it drives the
// toy's tilt. It reads the input itself instead of taking the touch, so the bubbles under the
// finger still get their presses.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace popit {

class FixedTouchField : public eng::Component {
public:
    eng::Vec2 TouchDist{};
    eng::Vec2 PointerOld{};
    int PointerId = -1;
    bool Pressed = false;

    std::string TypeName() const override { return "FixedTouchField"; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Update() override;
};

}  // namespace popit
