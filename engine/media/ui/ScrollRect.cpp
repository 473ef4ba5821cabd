// Scroll view dragging, rubber band, inertia and spring-back.
#include "engine/media/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/ui/Canvas.h"

namespace eng {
namespace {

// Past the end the content follows the finger less and less (a rubber band).
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // A pull of 100 in a view of 500 shows as about 50. The result approaches viewSize without
    // passing it and keeps the sign of the pull.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    // Stands in for e^-x and stays between 0 and 1 for any positive step, so a long frame cannot
    // make the spring blow up.
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    return target + (change + temp) * exp;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

// Applies just the content's local position and scale, which is why it has to be a direct child of
// the viewport. On false the rectangles are left unset.
bool ScrollRect::Bounds(Rect& cb, Rect& vb) const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return false;
    vb = v->rect();
    Rect r = c->rect();
    Vec3 p = c->transform().localPosition();
    Vec3 s = c->transform().localScale();
    cb = {p.x + r.x * s.x, p.y + r.y * s.y, r.w * s.x, r.h * s.y};
    // Content smaller than the view stays at its start: the top (and the left).
    if (cb.h < vb.h) {
        // Grows the box downwards so its top edge stays put: content 300 high in a view of 500
        // lowers y by 200, and Offset then lines up the tops.
        cb.y -= vb.h - cb.h;
        cb.h = vb.h;
    }
    if (cb.w < vb.w) cb.w = vb.w;
    return true;
}

// Shifts a copy of the content's box by delta and returns the correction that closes a gap at
// either end. Bounds makes the box at least as large as the view, so an axis cannot have a gap at
// both ends.
Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 off{};
    if (movementType == ScrollMovement::Unrestricted) return off;
    Rect cb, vb;
    if (!Bounds(cb, vb)) return off;
    cb.x += delta.x;
    cb.y += delta.y;
    if (horizontal) {
        // With a view from 0 to 500 and content from 20 to 820, minOff is -20: the left gap closes
        // by moving 20 back. The 0.001 margin keeps rounding errors from counting as overshoot.
        float minOff = vb.x - cb.x, maxOff = (vb.x + vb.w) - (cb.x + cb.w);
        if (minOff < -0.001f)
            off.x = minOff;
        else if (maxOff > 0.001f)
            off.x = maxOff;
    }
    if (vertical) {
        float minOff = vb.y - cb.y, maxOff = (vb.y + vb.h) - (cb.y + cb.h);
        if (maxOff > 0.001f)
            off.y = maxOff;
        else if (minOff < -0.001f)
            off.y = minOff;
    }
    return off;
}

// Dragging, gliding and SetNormalizedPosition all end here, so a locked axis keeps its place and
// listeners hear of a move after it is applied, and not when nothing changed.
void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::PointerLocal(Vec2 screen, Vec2& local) const {
    RectTransform* v = View();
    return v && Canvas::ScreenToLocal(v->gameObject(), screen, local);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    RectTransform* c = content.Get();
    if (!c || !PointerLocal(e.position, dragStartPointer_)) return;
    dragging_ = true;
    // Catching a gliding list stops it at once.
    velocity_ = springVelocity_ = {};
    dragStartContent_ = c->anchoredPosition();
    prevPosition_ = dragStartContent_;
    lastDragTime_ = engine().time().unscaledTime;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* c = content.Get();
    Vec2 local;
    if (!dragging_ || !c || !PointerLocal(e.position, local)) return;
    // Measured from the start of the drag, not from the previous event, so the rubber band's
    // shortening does not add up from one event to the next.
    Vec2 pos = dragStartContent_ + (local - dragStartPointer_);
    Vec2 off = Offset(pos - c->anchoredPosition());
    if (movementType == ScrollMovement::Elastic) {
        Rect cb, vb;
        if (Bounds(cb, vb)) {
            // Back to the end, then out again by the rubber band's share of the overshoot.
            if (off.x != 0) pos.x += off.x - RubberDelta(off.x, vb.w);
            // A pos 100 past the end gives off.y of -100. RubberDelta turns that into about -50 in
            // a view of 500, so the content rests about 50 past the end.
            if (off.y != 0) pos.y += off.y - RubberDelta(off.y, vb.h);
        }
    } else if (movementType == ScrollMovement::Clamped) {
        pos = pos + off;
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

// While dragging this only measures speed, since OnDrag does the moving. Afterwards each enabled
// axis springs back, glides or rests on its own.
void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = engine().time().unscaledDeltaTime;
    Vec2 pos = c->anchoredPosition();
    if (dragging_) {
        // The finger's speed, smoothed, becomes the glide when it lets go.
        if (dt > 0) velocity_ = Lerp(velocity_, (pos - prevPosition_) / dt, std::min(1.0f, dt * 10));
        prevPosition_ = pos;
        return;
    }
    if (dt <= 0) return;
    Vec2 off = Offset({});
    Vec2 next = pos;
    for (int axis = 0; axis < 2; ++axis) {
        bool on = axis == 0 ? horizontal : vertical;
        if (!on) continue;
        float& v = axis == 0 ? velocity_.x : velocity_.y;
        float& sv = axis == 0 ? springVelocity_.x : springVelocity_.y;
        float& p = axis == 0 ? next.x : next.y;
        float o = axis == 0 ? off.x : off.y;
        if (movementType == ScrollMovement::Elastic && o != 0) {
            // The spring starts from the glide's speed, so a fling runs on past the end before it
            // turns back.
            sv = v;
            p = SmoothDamp(p, p + o, sv, elasticity, dt);
            v = sv;
            if (std::abs(v) < 1) v = 0;
        } else if (inertia) {
            // The power of dt makes the slowdown independent of frame rate: at 0.135 a speed of
            // 1000 is down to 135 after one second, in 30 steps or in 60.
            v *= std::pow(decelerationRate, dt);
            if (std::abs(v) < 1) v = 0;
            p += v * dt;
        } else {
            v = 0;
        }
    }
    if (movementType == ScrollMovement::Clamped) {
        // The step is not applied yet, so Offset gets the difference from pos. An axis that hits
        // its end loses its speed, or it would keep pushing there.
        Vec2 o = Offset(next - pos);
        next = next + o;
        if (o.x != 0) velocity_.x = 0;
        if (o.y != 0) velocity_.y = 0;
    }
    SetContentPosition(next);
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return {0, 1};
    Vec2 out{0, 1};
    float hx = cb.w - vb.w, hy = cb.h - vb.h;
    if (hx > 0.001f) out.x = Clamp01((vb.x - cb.x) / hx);
    // Content 800 high in a view of 500 has hy 300: tops aligned gives 300 / 300 = 1, bottoms
    // aligned gives 0. An axis with nothing to scroll reports its start.
    if (hy > 0.001f) out.y = Clamp01((vb.y - cb.y) / hy);
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    RectTransform* c = content.Get();
    Rect cb, vb;
    if (!c || !Bounds(cb, vb)) return;
    Vec2 pos = c->anchoredPosition();
    float hx = cb.w - vb.w, hy = cb.h - vb.h;
    // The first term aligns the left edges, the second moves the content on by its share: n.x 0.5
    // with hx 300 leaves its left edge 150 before the view's.
    if (hx > 0) pos.x += (vb.x - cb.x) - Clamp01(n.x) * hx;
    if (hy > 0) pos.y += (vb.y - cb.y) - Clamp01(n.y) * hy;
    // A leftover glide would carry the content away from the position just set.
    velocity_ = {};
    SetContentPosition(pos);
}

void ScrollRect::Inspect(Inspector& in) const {
    in.Field("normalizedPosition", normalizedPosition());
    in.Field("velocity", velocity_);
    in.Field("vertical", vertical);
    in.Field("horizontal", horizontal);
}

}  // namespace eng
