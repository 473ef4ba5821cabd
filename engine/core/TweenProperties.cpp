// How each tweened property reads its start value and writes a step.
#include "engine/core/TweenProperties.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace eng {
namespace {

// a*(1-p) + b*p lands exactly on a at p = 0 and on b at p = 1.
float Mix(float a, float b, float p) { return a * (1 - p) + b * p; }

// Blends two orientations along the arc between them. p is not clamped, since overshooting eases
// pass values outside 0..1.
Quat Slerp(Quat a, Quat b, float p) {
    // Returning the inputs at both ends avoids rounding and gives back b with its original sign.
    if (p == 0) return a;
    if (p == 1) return b;
    double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
    // q and -q are the same rotation; flipping b makes the turn take the shorter way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    double wa, wb;
    // For nearly equal orientations sin(theta) approaches 0 and the division below would lose
    // precision, so plain linear weights are used.
    if (dot > 0.99995) {
        wa = 1.0 - p;
        wb = p;
    } else {
        // Valid beyond 0..1 too, so overshooting eases keep turning about the same axis.
        double theta = std::acos(dot), s = std::sin(theta);
        // At theta 60 degrees and p 0.5 both weights are sin 30 / sin 60, about 0.577.
        wa = std::sin((1.0 - p) * theta) / s;
        wb = std::sin(p * theta) / s;
    }
    Quat q{float(wa * a.x + wb * b.x), float(wa * a.y + wb * b.y), float(wa * a.z + wb * b.z),
           float(wa * a.w + wb * b.w)};
    // Linear weights shorten the quaternion, so it is brought back to unit length; a zero length
    // cannot be divided by and yields b.
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 0 ? Quat{q.x / len, q.y / len, q.z / len, q.w / len} : b;
}

}  // namespace

// ---- vectors ----

VectorTween::VectorTween(GameObject* go, VectorProperty property, Vec3 to, unsigned axes)
    : property_(property), to_(to), axes_(axes) {
    SetTarget(go);
}

// An anchored position has two components, so the z bit is masked off: kAxesXYZ becomes kAxesXY. A
// null rect sets no target, but TargetsAlive still reports false through rect_.
VectorTween::VectorTween(RectTransform* rect, Vec2 to, unsigned axes)
    : property_(VectorProperty::AnchoredPosition), rect_(rect), to_(to), axes_(axes & kAxesXY) {
    SetTarget(rect ? &rect->gameObject() : nullptr);
}

// The rect is checked apart from its object, because the component can go away while the object
// lives on.
bool VectorTween::TargetsAlive() const {
    return TweenCore::TargetsAlive() && (property_ != VectorProperty::AnchoredPosition || rect_);
}

Vec3 VectorTween::Read() const {
    GameObject* go = target();
    if (!go) return {};
    switch (property_) {
        case VectorProperty::Position:
            return go->transform().position();
        case VectorProperty::LocalPosition:
            return go->transform().localPosition();
        case VectorProperty::AnchoredPosition:
            return rect_ ? Vec3(rect_->anchoredPosition()) : Vec3{};
        case VectorProperty::Scale:
            return go->transform().localScale();
    }
    return {};
}

void VectorTween::Write(Vec3 v) const {
    GameObject* go = target();
    if (!go) return;
    switch (property_) {
        case VectorProperty::Position:
            go->transform().SetPosition(v);
            break;
        case VectorProperty::LocalPosition:
            go->transform().SetLocalPosition(v);
            break;
        case VectorProperty::AnchoredPosition:
            if (rect_) rect_->SetAnchoredPosition(v.xy());
            break;
        case VectorProperty::Scale:
            go->transform().SetLocalScale(v);
            break;
    }
}

void VectorTween::Capture() {
    from_ = Read();
    // Turns the offset into an absolute end value: start 3 with offset 2 ends at 5.
    if (relative) to_ += from_;
}

void VectorTween::RenderProgress(float p) {
    // When some axes are left out, the current value is read on each step and written back, which
    // keeps what other tweens did to them. With all three axes set the read would be wasted.
    Vec3 v = axes_ == kAxesXYZ ? Vec3{} : Read();
    if (axes_ & kAxisX) v.x = Mix(from_.x, to_.x, p);
    if (axes_ & kAxisY) v.y = Mix(from_.y, to_.y, p);
    if (axes_ & kAxisZ) v.z = Mix(from_.z, to_.z, p);
    Write(v);
}

// ---- rotations ----

RotationTween::RotationTween(GameObject* go, RotationMode mode, Vec3 eulerDegrees)
    : mode_(mode), euler_(eulerDegrees) {
    SetTarget(go);
}

void RotationTween::Capture() {
    GameObject* go = target();
    if (!go) return;
    // Relative turns to an orientation become turns by that much about the object's own axes.
    if (relative && (mode_ == RotationMode::World || mode_ == RotationMode::Local))
        mode_ = RotationMode::AddSelf;
    // The start must be read in the same space that RenderProgress writes, or the object would
    // jump on its first step.
    bool world = mode_ == RotationMode::World || mode_ == RotationMode::AddWorld;
    from_ = world ? go->transform().rotation() : go->transform().localRotation();
    // Used by World and Local alone; the two Add modes scale euler_ directly.
    to_ = Quat::Euler(euler_);
}

void RotationTween::RenderProgress(float p) {
    GameObject* go = target();
    if (!go) return;
    Transform& tr = go->transform();
    switch (mode_) {
        case RotationMode::World:
            tr.SetRotation(Slerp(from_, to_, p));
            break;
        case RotationMode::Local:
            tr.SetLocalRotation(Slerp(from_, to_, p));
            break;
        case RotationMode::AddSelf:
            // Scaling the angles instead of blending orientations allows full turns: 360 degrees
            // at p 0.5 gives 180, whereas a blend towards 360 would not move. Multiplying on the
            // right turns about the object's own axes.
            tr.SetLocalRotation(from_ * Quat::Euler(euler_ * p));
            break;
        case RotationMode::AddWorld:
            // Multiplying on the left turns about the world axes instead.
            tr.SetRotation(Quat::Euler(euler_ * p) * from_);
            break;
    }
}

// ---- colour, alpha, fill ----

VisualTween::VisualTween(GameObject* go, VisualChannel channel, Color to) : channel_(channel), to_(to) {
    SetTarget(go);
}

// Alpha and fill are single numbers carried in the red channel of from_ and to_; the other three
// channels go unused.
VisualTween::VisualTween(GameObject* go, VisualChannel channel, float to)
    : channel_(channel), to_(to, 0, 0, 0) {
    SetTarget(go);
}

// Until Capture has found a component only the object counts; after that, losing the component
// ends the tween too.
bool VisualTween::TargetsAlive() const { return TweenCore::TargetsAlive() && (!hooked_ || hook_); }

void VisualTween::Capture() {
    GameObject* go = target();
    if (!go) return;
    // The first component that answers wins, and its getter fills from_ in the same call. Where
    // several components could take the value, their order decides.
    for (auto& c : go->components()) {
        bool answers = false;
        switch (channel_) {
            case VisualChannel::Color:
                answers = c->GetTweenColor(from_);
                break;
            case VisualChannel::Alpha:
                answers = c->GetTweenAlpha(from_.r);
                break;
            case VisualChannel::Fill:
                answers = c->GetTweenFill(from_.r);
                break;
        }
        if (answers) {
            hook_ = Ref<Component>(c.get());
            hooked_ = true;
            break;
        }
    }
    if (!hooked_) {
        // The timeline still runs so completion chains go on; there is just nothing to paint.
        static constexpr const char* kNames[] = {"colour", "alpha", "fill"};
        // The index relies on VisualChannel counting Color, Alpha, Fill from 0, so kNames must
        // follow that order.
        Log::Warning(Str("tween of ", kNames[static_cast<int>(channel_)], " on \"", go->name,
                         "\": no component of it takes that value"));
        return;
    }
    if (relative) { to_ = {from_.r + to_.r, from_.g + to_.g, from_.b + to_.b, from_.a + to_.a}; }
}

void VisualTween::RenderProgress(float p) {
    Component* c = hook_.Get();
    // Empty when no component answered or the one found is gone; the step then paints nothing.
    if (!c) return;
    switch (channel_) {
        case VisualChannel::Color:
            c->SetTweenColor({Mix(from_.r, to_.r, p), Mix(from_.g, to_.g, p), Mix(from_.b, to_.b, p),
                              Mix(from_.a, to_.a, p)});
            break;
        case VisualChannel::Alpha:
            c->SetTweenAlpha(Mix(from_.r, to_.r, p));
            break;
        case VisualChannel::Fill:
            c->SetTweenFill(Mix(from_.r, to_.r, p));
            break;
    }
}

// ---- plain value ----

ValueTween::ValueTween(float from, float to, std::function<void(float)> step)
    : from_(from), to_(to), step_(std::move(step)) {}

void ValueTween::Capture() {
    // The start comes from the caller, so nothing is read: from 10 with offset 5 ends at 15.
    if (relative) to_ += from_;
}

void ValueTween::RenderProgress(float p) {
    // Calling an empty std::function would throw, so a tween without a step just runs its time.
    if (step_) step_(Mix(from_, to_, p));
}

// ---- punches ----

PunchTween::PunchTween(GameObject* go, PunchProperty property, Vec3 amount, int vibrato, float elasticity)
    : property_(property),
      amount_(amount),
      vibrato_(vibrato),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    SetTarget(go);
}

// vibrato_ counts swings per second: 10 over 0.5 seconds gives 5. At least two are needed, one out
// and one home.
int PunchTween::Swings() const { return std::max(2, static_cast<int>(vibrato_ * duration)); }

// Gives the signed height where a swing ends, shrinking steadily, with odd swings going the
// opposite way scaled by elasticity_. Five swings at elasticity 0.5 peak at 1, -0.4, 0.6, -0.2 and
// 0.
float PunchTween::Peak(int swing) const {
    int n = Swings();
    if (swing >= n - 1) return 0;  // the last swing lands on the start
    float size = static_cast<float>(n - swing) / static_cast<float>(n);
    return swing % 2 == 0 ? size : -size * elasticity_;
}

// Finds the swing that u falls in and eases from the previous peak to its own. With those five
// swings, u = 0.3 is halfway through swing 1, from 1 to -0.4, so a linear ease gives 0.3.
float PunchTween::Swing(float u) const {
    if (u <= 0 || u >= 1) return 0;
    int n = Swings();
    float at = u * static_cast<float>(n);
    // Rounding can lift u * n to n itself; the cap keeps the index on the last swing.
    int swing = std::min(n - 1, static_cast<int>(at));
    float from = swing == 0 ? 0 : Peak(swing - 1);
    float to = Peak(swing);
    return Mix(from, to, Shaped(at - static_cast<float>(swing)));
}

void PunchTween::Capture() {
    GameObject* go = target();
    if (!go) return;
    switch (property_) {
        case PunchProperty::LocalPosition:
            fromVec_ = go->transform().localPosition();
            break;
        case PunchProperty::Scale:
            fromVec_ = go->transform().localScale();
            break;
        case PunchProperty::LocalRotation:
            fromRot_ = go->transform().localRotation();
            break;
    }
}

// Overrides RenderAt rather than RenderProgress because Swing eases every swing by itself; going
// through Progress would apply the ease twice.
void PunchTween::RenderAt(int loop, float u) {
    GameObject* go = target();
    if (!go) return;
    // Incremental loops make no sense for a swing that returns home; they replay like Restart.
    if (loopType == LoopType::Yoyo && loop % 2) u = 1 - u;
    // A factor on amount_, 0 at both ends, so the object finishes exactly at its captured start.
    float s = Swing(u);
    Transform& tr = go->transform();
    switch (property_) {
        case PunchProperty::LocalPosition:
            tr.SetLocalPosition(fromVec_ + amount_ * s);
            break;
        case PunchProperty::Scale:
            tr.SetLocalScale(fromVec_ + amount_ * s);
            break;
        case PunchProperty::LocalRotation:
            // The offset is rebuilt from the captured rotation on each step, so errors do not pile
            // up.
            tr.SetLocalRotation(fromRot_ * Quat::Euler(amount_ * s));
            break;
    }
}

}  // namespace eng
