// Press: the label to 1.5 over 0.3 s; release: back to 1 over 0.2 s; each stops the last first.
#include "frame/AgeSlider.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/media/ui/Slider.h"

namespace frame {

using namespace eng;

// Shows a slider's value as a whole number on its handle and enlarges that label while it is
// pressed. Start looks for the label under the handle if none was assigned, subscribes to the
// slider, then calls the same function once so the current value appears before any change.
void AgeSlider::Start() {
    auto* slider = gameObject().GetComponent<Slider>();
    if (!slider) return;
    if (!_ageText && slider->handleRect)
        _ageText = slider->handleRect->gameObject().GetComponentInChildren<Text>();
    Ref<AgeSlider> self(this);
    auto show = [self](float v) {
        // Rounds before the cast, which alone would cut 17.6 down to 17.
        if (self && self->_ageText) self->_ageText->text = std::to_string(static_cast<int>(std::lround(v)));
    };
    slider->onValueChanged.AddListener(show);
    show(slider->value());
}

void AgeSlider::ScaleLabel(float to, float seconds) {
    if (!_ageText) return;
    // Without this a quick release would leave two tweens pulling the same scale towards 1.5 and
    // 1.
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(&_ageText->gameObject(), to, seconds).SetUnscaled();
}

void AgeSlider::OnPointerDown(const PointerEvent&) { ScaleLabel(1.5f, 0.3f); }
void AgeSlider::OnPointerUp(const PointerEvent&) { ScaleLabel(1.0f, 0.2f); }

void AgeSlider::Inspect(Inspector& in) const {
    in.Field("_ageText", _ageText);
    if (_ageText) in.Field("labelScale", _ageText->gameObject().transform().localScale().x);
}

}  // namespace frame
