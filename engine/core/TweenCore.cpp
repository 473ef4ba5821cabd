// The shared tween clock: delay, loops, completion and target checks.
#include "engine/core/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace eng {

// Runs the clock that tweens share. Advance adds time and calls MoveTo, which captures start
// values once the delay has passed, renders and fires the step callbacks. Render splits elapsed
// time into a loop index and a progress, which subclasses turn into visible values. MoveTo only
// reports that the end was reached; Advance and Complete end the tween and fire completion.
bool TweenTargetAlive(const GameObject* go) {
    if (!go) return false;
    for (const GameObject* g = go; g; g = g->parent())
        if (g->pendingDestroy()) return false;
    return true;
}

void TweenCore::SetTarget(GameObject* go) {
    target_ = Ref<GameObject>(go);
    // Remembers that a target was given, so a target that has since died differs from a tween that
    // never had one.
    hasTarget_ = go != nullptr;
}

bool TweenCore::TargetsAlive() const { return !hasTarget_ || TweenTargetAlive(target_.Get()); }

bool TweenCore::HasTarget(const GameObject* go) const { return hasTarget_ && go && target_.Get() == go; }

int TweenCore::EffectiveLoops() const {
    if (duration <= 0) return 1;
    if (loops < 0) return -1;
    return std::max(loops, 1);
}

double TweenCore::TotalDuration() const {
    int n = EffectiveLoops();
    if (n < 0) return std::numeric_limits<double>::infinity();
    return duration <= 0 ? 0 : duration * n;
}

// With delay 0.5 and duration 2, three loops take 6.5 seconds and an endless tween takes 2.5.
double TweenCore::PlacedLength() const { return delay + (EffectiveLoops() < 0 ? duration : TotalDuration()); }

float TweenCore::Shaped(float u) const {
    if (u >= 1) return 1;
    if (u <= 0) return 0;
    return ApplyEase(ease, u);
}

float TweenCore::Progress(int loop, float u) const {
    switch (loopType) {
        case LoopType::Restart:
            return Shaped(u);
        case LoopType::Yoyo:
            return loop % 2 ? Shaped(1 - u) : Shaped(u);  // backwards: time reversed
        case LoopType::Incremental:
            return static_cast<float>(loop) + Shaped(u);
    }
    return Shaped(u);
}

void TweenCore::Render(double elapsed) {
    int n = EffectiveLoops();
    if (duration <= 0) return RenderAt(0, 1);
    // The exact end belongs to the last loop: 3 loops of 2 seconds at elapsed 6 show loop 2 at
    // progress 1, not loop 3 at 0.
    if (n > 0 && elapsed >= duration * n) return RenderAt(n - 1, 1);
    // With duration 2, elapsed 5 gives k = 2 and u = 0.5.
    double k = std::floor(elapsed / duration);
    float u = static_cast<float>((elapsed - k * duration) / duration);
    u = std::clamp(u, 0.0f, 1.0f);
    int loop = static_cast<int>(std::min(k, static_cast<double>(std::numeric_limits<int>::max() - 1)));
    RenderAt(loop, u);
}

bool TweenCore::MoveTo(double t) {
    if (t < delay) {
        // Back before the start (a sequence rewinding): show the start values again.
        if (started_ && clock_ >= delay) Render(0);
        clock_ = t;
        atEnd_ = false;
        return false;
    }
    if (!started_) {
        started_ = true;
        // Captured before onStart runs, so changes that callback makes do not alter the start
        // values.
        Capture();
        if (onStart) onStart();
    }
    double e = t - delay, total = TotalDuration();
    bool end = e >= total;
    if (end) e = total;
    clock_ = t;
    Render(e);
    if (onUpdate) onUpdate();
    // True only on arrival; staying at the end reports nothing more until the clock moves back.
    bool reached = end && !atEnd_;
    atEnd_ = end;
    return reached;
}

void TweenCore::Advance(double dt) {
    if (!alive_) return;
    // A callback inside MoveTo may have killed the tween, hence the second look at alive_.
    if (MoveTo(clock_ + dt) && alive_) {
        // Cleared first, so the callback sees an inactive tween and cannot complete it again.
        alive_ = false;
        if (onComplete) onComplete();
    }
}

void TweenCore::Complete() {
    if (!alive_) return;
    if (!TargetsAlive()) return Kill();
    if (EffectiveLoops() < 0) {
        double e = std::max(0.0, clock_ - delay);
        // Makes the current loop the last: 5 seconds into 2-second loops gives 3 loops, ending at
        // 6.
        loops = static_cast<int>(std::floor(e / duration)) + 1;
    }
    atEnd_ = false;
    MoveTo(delay + TotalDuration());
    if (!alive_) return;
    alive_ = false;
    if (onComplete) onComplete();
}

void TweenCore::ResetClock() {
    started_ = false;
    atEnd_ = false;
    clock_ = 0;
}

}  // namespace eng
