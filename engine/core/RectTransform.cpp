// Anchor maths for UI rectangles.
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace eng {

// Converts anchors, pivot and size into a Transform position, and works out rectangles from them.
// Sizes are computed on demand by recursing through the parents, ending at a root with its fixed
// size or at an object with no parent rectangle. Apply writes the position and remembers it, so
// that the next Apply can find moves made through the Transform and add them to the anchored
// position.
RectTransform* RectTransform::ParentRectTransform() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = ParentRectTransform()) return p->rect();
    return {0, 0, 0, 0};
}

Vec2 RectTransform::size() const {
    if (isRoot_) return rootSize_;
    Rect pr = ParentRect();
    // Equal anchors cancel the parent's size and leave sizeDelta alone. With anchors 0 and 1, a
    // parent 1080 wide and a sizeDelta of -40, the width is 1040.
    return {(anchorMax_.x - anchorMin_.x) * pr.w + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * pr.h + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    // The pivot is the local origin, so a 100 x 100 object with pivot 0.5 starts at (-50, -50).
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::Apply() {
    if (isRoot_ || !ParentRectTransform()) return;  // roots are placed by their canvas
    Rect pr = ParentRect();
    Vec2 amin{pr.x + anchorMin_.x * pr.w, pr.y + anchorMin_.y * pr.h};
    Vec2 amax{pr.x + anchorMax_.x * pr.w, pr.y + anchorMax_.y * pr.h};
    Vec2 base{Lerp(amin.x, amax.x, pivot_.x), Lerp(amin.y, amax.y, pivot_.y)};
    Vec3 lp = transform().localPosition();
    // An object placed at x 50 and since moved to 80 gains 30 in its anchored position. Without
    // placed_, the position from before the first layout would be counted as such a move.
    if (placed_) anchoredPosition_ += Vec2{lp.x - placedAt_.x, lp.y - placedAt_.y};
    placedAt_ = {base.x + anchoredPosition_.x, base.y + anchoredPosition_.y};
    placed_ = true;
    transform().SetLocalPosition({placedAt_.x, placedAt_.y, lp.z});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // With stretched anchors the offset that keeps the margins is the pivot-weighted difference.
    anchoredPosition_ = {left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y};
    // With pivot 0.5, left 40 and right 20 the x offset is 10. Clearing placed_ stops Apply from
    // adding an earlier Transform move to it.
    placed_ = false;
    Apply();
}

Rect RectTransform::CanvasRect() const {
    // Walk up to the canvas root, accumulating position and scale (UI rotation is rare and ignored).
    Vec2 s = size();
    Vec3 scale = transform().localScale();
    Vec2 offset{transform().localPosition().x, transform().localPosition().y};
    Vec2 w{s.x * scale.x, s.y * scale.y};
    Vec2 minCorner{offset.x - pivot_.x * w.x, offset.y - pivot_.y * w.y};
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        auto* prt = p->GetComponent<RectTransform>();
        // The root's own position and scale stay out, which keeps the result relative to the root.
        // A parent without a RectTransform also ends the walk.
        if (!prt || prt->isRoot_) break;
        Vec3 ps = p->transform().localScale();
        Vec3 pp = p->transform().localPosition();
        minCorner = {minCorner.x * ps.x + pp.x, minCorner.y * ps.y + pp.y};
        w = {w.x * ps.x, w.y * ps.y};
    }
    return {minCorner.x, minCorner.y, w.x, w.y};
}

void RectTransform::ApplyRecursive() {
    Apply();
    // A child without a RectTransform ends the descent, so objects below it are not laid out
    // again.
    for (auto& ch : gameObject().children())
        if (auto* rt = ch->GetComponent<RectTransform>()) rt->ApplyRecursive();
}

void RectTransform::Inspect(Inspector& in) const {
    in.Field("anchorMin", anchorMin_);
    in.Field("anchorMax", anchorMax_);
    in.Field("pivot", pivot_);
    in.Field("anchoredPosition", anchoredPosition_);
    in.Field("sizeDelta", sizeDelta_);
    in.Field("size", size());
}

}  // namespace eng
