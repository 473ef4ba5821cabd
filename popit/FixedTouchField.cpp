// Pointer down / up become Pressed here; the drag is the pointer's step between frames.
#include "popit/FixedTouchField.h"

#include "engine/core/Engine.h"
#include "engine/core/Inspector.h"
#include "engine/media/render/EventSystem.h"

namespace popit {

void FixedTouchField::Update() {
    const eng::InputState& in = engine().input();
    if (in.GetPointerDown() && !eng::EventSystem::IsPointerOverUI()) {
        Pressed = true;
        PointerId = 0;
        PointerOld = in.pointerPosition();
    }
    if (!in.GetPointer()) Pressed = false;
    if (Pressed) {
        eng::Vec2 p = in.pointerPosition();
        TouchDist = p - PointerOld;
        PointerOld = p;
    } else {
        TouchDist = {0, 0};
    }
}

void FixedTouchField::Inspect(eng::Inspector& in) const {
    in.Field("Pressed", Pressed);
    in.Field("TouchDist", TouchDist);
}

}  // namespace popit
