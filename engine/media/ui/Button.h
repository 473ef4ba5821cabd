// A pressable UI element: shrinks and darkens while pressed, runs its click actions on release.
#pragma once
#include "engine/media/ui/Selectable.h"
#include "engine/media/ui/UiEvent.h"

namespace eng {

class Button : public Selectable {
public:
    Button() { pressedScale = 0.94f; }

    UiEvent<> onClick;

    // Runs the click actions as a tap would (only while interactable).
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
    void Inspect(Inspector& in) const override;
};

}  // namespace eng
