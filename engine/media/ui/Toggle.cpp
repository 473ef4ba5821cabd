// Toggle state and its checkmark.
#include "engine/media/ui/Toggle.h"

namespace eng {

// Enabling applies isOn_ to the graphic without invoking onValueChanged.
void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // The state and graphic change before listeners run, so a listener reading isOn() sees the new
    // value, and setting that same value again returns early.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable && isActiveAndEnabled()) SetIsOn(!isOn_);
}

void Toggle::Inspect(Inspector& in) const {
    in.Field("isOn", isOn_);
    in.Field("interactable", interactable);
}

}  // namespace eng
