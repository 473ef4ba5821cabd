// An on/off switch: a tap flips it, its checkmark graphic shows while on.
#pragma once
#include "engine/media/ui/Selectable.h"
#include "engine/media/ui/UiEvent.h"

namespace eng {

class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;  // shown while on (the checkmark or knob)
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // notifies listeners when it changes
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent&) override;
    void Inspect(Inspector& in) const override;

protected:
    void OnEnable() override;

private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace eng
