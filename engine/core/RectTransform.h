// Layout of UI objects: anchors, pivot, anchored position and size, as on a phone UI canvas.
//
// Coordinates here are canvas units with y up (a canvas is 1080 x 1920 units at the reference
// resolution); anchors and pivot are fractions of the parent rectangle, (0,0) its bottom-left.
// The object's Transform.localPosition is kept in step: setters re-apply the layout at once, and
// the canvas re-applies the whole tree before it draws, so parents resized later still hold.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
        Apply();
    }
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 p) {
        pivot_ = p;
        Apply();
    }
    void SetAnchoredPosition(Vec2 p) {
        anchoredPosition_ = p;
        placed_ = false;
        Apply();
    }
    void SetSizeDelta(Vec2 s) {
        sizeDelta_ = s;
        Apply();
    }
    // Stretch to fill the parent with margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Size in canvas units after anchoring.
    Vec2 size() const;
    // Own rectangle in local space (relative to the pivot).
    Rect rect() const;
    // Rectangle in the space of the root canvas (y up, origin at the canvas centre), ignoring rotation.
    Rect CanvasRect() const;
    // Re-applies this object's and its descendants' layout.
    void ApplyRecursive();
    // Fixed size for the root of a canvas (no parent rectangle).
    void SetRootSize(Vec2 s) {
        rootSize_ = s;
        isRoot_ = true;
        Apply();
    }
    bool isRoot() const { return isRoot_; }

    void Inspect(Inspector& in) const override;

protected:
    void Awake() override { Apply(); }

private:
    void Apply();
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{}, sizeDelta_{100, 100};
    Vec2 rootSize_{1080, 1920};
    bool isRoot_ = false;
    // Where layout last put the object: a move made through the Transform since (a position
    // tween, SetPosition, re-parenting) is taken into the anchored position instead of undone.
    Vec2 placedAt_{};
    bool placed_ = false;
};

}  // namespace eng
