// A value picked by dragging along a track: a fill and a handle show it.
#pragma once
#include "engine/core/RectTransform.h"
#include "engine/media/render/PointerRouting.h"
#include "engine/media/ui/LayoutController.h"
#include "engine/media/ui/Selectable.h"
#include "engine/media/ui/UiEvent.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler, public LayoutController {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;    // stretched from the start to the value
    Ref<RectTransform> handleRect;  // placed at the value
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);  // clamped (and rounded with wholeNumbers); notifies on change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, t)); }

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool DragImmediately() const override { return true; }
    void ApplyLayout() override;
    void Inspect(Inspector& in) const override;

private:
    float Clean(float v) const;
    void FollowPointer(Vec2 screen);
    float value_ = 0;
};

}  // namespace eng
