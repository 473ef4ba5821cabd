// Long-press recognition.
#include "colouring/Longpress.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Time.h"

namespace colouring {

void Longpress::Clear() {
    isLongPressed = false;
    timing_ = false;
    held_ = 0;
    if (icon) icon->SetActive(false);
}

void Longpress::Update() {
    const eng::InputState& input = engine().input();
    // A second finger, a lift or no pointer at all ends the hold, whether it is still being timed
    // or already recognised.
    if (input.touchCount() > 1 || input.GetPointerUp() || !input.GetPointer()) {
        if (isLongPressed || timing_) Clear();
        return;
    }
    if (input.GetPointerDown()) {
        timing_ = true;
        held_ = 0;
        start_ = input.pointerPosition();
        return;
    }
    if (!timing_ || isLongPressed) return;
    held_ += engine().time().deltaTime;
    // Drift is measured from the press point at the moment of the check, so a finger that strays
    // and comes back within the slop still counts.
    if (held_ > holdTime && (input.pointerPosition() - start_).Length() < slop) {
        isLongPressed = true;
        if (icon) icon->SetActive(true);
    }
}

void Longpress::Inspect(eng::Inspector& in) const {
    in.Field("isLongPressed", isLongPressed);
    in.Field("held", held_);
}

}  // namespace colouring
