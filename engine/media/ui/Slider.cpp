// Slider value from the pointer along its rectangle, and the fill and handle layout.
#include "engine/media/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/media/ui/Canvas.h"

namespace eng {

// Turns a pointer position into a value, and the value into anchors for the fill and handle. A
// press or drag passes through FollowPointer as a 0..1 fraction to SetNormalizedValue and
// SetValue, which cleans it and notifies listeners if it changed. The fill and handle do not move
// until ApplyLayout runs and reads the value.
float Slider::Clean(float v) const {
    // std::clamp needs its limits in order, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clean(v); }

void Slider::SetValue(float v) {
    float c = Clean(v);
    // Compared after cleaning: with wholeNumbers a drag from 2.1 to 2.4 stays at 2 and notifies
    // nobody.
    if (c == value_) return;
    value_ = c;
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: value 7.5 between min 10 and max
    // 0 gives -2.5 / -10 = 0.25.
    return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::FollowPointer(Vec2 screen) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    Vec2 local;
    if (!rt || !Canvas::ScreenToLocal(gameObject(), screen, local)) return;
    Rect r = rt->rect();
    float t = 0;
    switch (direction) {
        case SliderDirection::LeftToRight:
            // The rectangle's origin need not be 0: with x -100 and width 200, a pointer at 50
            // gives 150 / 200 = 0.75.
            t = (local.x - r.x) / r.w;
            break;
        case SliderDirection::RightToLeft:
            t = 1 - (local.x - r.x) / r.w;
            break;
        case SliderDirection::BottomToTop:
            t = (local.y - r.y) / r.h;
            break;
        case SliderDirection::TopToBottom:
            t = 1 - (local.y - r.y) / r.h;
            break;
    }
    SetNormalizedValue(Clamp01(t));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (interactable) FollowPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (interactable) FollowPointer(e.position);
}

void Slider::ApplyLayout() {
    float t = normalizedValue();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (RectTransform* f = fillRect.Get()) {
        // A reversed fill grows from the far end: t 0.25 spans 0.75 to 1.
        Vec2 lo = horizontal ? Vec2{reversed ? 1 - t : 0, 0} : Vec2{0, reversed ? 1 - t : 0};
        Vec2 hi = horizontal ? Vec2{reversed ? 1 : t, 1} : Vec2{1, reversed ? 1 : t};
        if (!(f->anchorMin() == lo && f->anchorMax() == hi)) f->SetAnchors(lo, hi);
    }
    if (RectTransform* h = handleRect.Get()) {
        float at = reversed ? 1 - t : t;
        // Equal anchors along the track pin the handle to one point, while 0 and 1 across it span
        // the track's thickness.
        Vec2 lo = horizontal ? Vec2{at, 0} : Vec2{0, at}, hi = horizontal ? Vec2{at, 1} : Vec2{1, at};
        if (!(h->anchorMin() == lo && h->anchorMax() == hi)) h->SetAnchors(lo, hi);
    }
}

void Slider::Inspect(Inspector& in) const {
    in.Field("value", value_);
    in.Field("minValue", minValue);
    in.Field("maxValue", maxValue);
    in.Field("interactable", interactable);
}

}  // namespace eng
