// A scroll view: drag the content inside its viewport, let it glide on (inertia) and spring
// back past the ends (elastic) or stop at them (clamped). Positions are canvas units; time is
// unscaled so lists keep moving while the game is paused.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/media/render/PointerRouting.h"
#include "engine/media/ui/UiEvent.h"

namespace eng {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public DragHandler {
public:
    Ref<RectTransform> content;   // a direct child of the viewport
    Ref<RectTransform> viewport;  // empty: this object's rectangle
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second
    UiEvent<Vec2> onValueChanged;     // the normalized position after every move

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }
    // 0..1 per axis: x 0 at the left end, y 1 at the top end (where lists start).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void Inspect(Inspector& in) const override;

protected:
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // Content and view rectangles in the viewport's space.
    bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
    // How far the content must move to be back within bounds (zero when it is).
    Vec2 Offset(Vec2 delta) const;
    void SetContentPosition(Vec2 p);
    bool PointerLocal(Vec2 screen, Vec2& local) const;

    bool dragging_ = false;
    Vec2 dragStartPointer_, dragStartContent_, prevPosition_, velocity_;
    Vec2 springVelocity_;
    double lastDragTime_ = 0;
};

}  // namespace eng
