// An age slider whose handle shows the value, the label growing while the slider is held.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/media/ui/Text.h"

namespace frame {

class AgeSlider : public eng::Component {
public:
    eng::Ref<eng::Text> _ageText;  // the label on the slider's handle
    eng::Tween _scaleTween;        // the label's running scale tween

    bool WantsPointerEvents() const override { return true; }
    void OnPointerDown(const eng::PointerEvent&) override;
    void OnPointerUp(const eng::PointerEvent&) override;
    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;

private:
    void ScaleLabel(float to, float seconds);
};

}  // namespace frame
