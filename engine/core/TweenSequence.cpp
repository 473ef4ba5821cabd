// Sequence layout and playback: children are driven in time order, forwards or backwards.
#include "engine/core/TweenSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

// Keeps tweens and callbacks as timed entries and, on each render, turns elapsed time into a loop
// number and a playhead position that the children are moved to. Place and InsertCallback fill the
// entries and grow the duration, and Capture sorts them before playback. Render then walks loop by
// loop through PlayTo, which compares the new position with pos_ to choose between playing
// forwards and backwards. The shown and fired marks in the entries keep a child from being moved
// twice to one time and a callback from firing twice in one pass.
void SequenceCore::Place(const std::shared_ptr<TweenCore>& tween, double at) {
    if (!tween || tween.get() == this) return;
    if (tween->nested) {
        Log::Warning("a tween can belong to one sequence only; this one is left out");
        return;
    }
    if (started()) Log::Warning("adding to a sequence that already started; the timeline grows as it plays");
    tween->nested = true;
    if (tween->loops < 0) tween->loops = 1;  // an endless child would never let the sequence end
    tween->ResetClock();
    Entry e;
    e.tween = tween;
    e.at = std::max(0.0, at);
    e.length = tween->PlacedLength();
    lastStart_ = e.at;
    duration = std::max(duration, e.at + e.length);
    entries_.push_back(std::move(e));
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { Place(tween, duration); }
void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { Place(tween, lastStart_); }
void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) { Place(tween, at); }

void SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    Entry e;
    e.callback = std::move(fn);
    e.at = std::max(0.0, at);
    lastStart_ = e.at;
    duration = std::max(duration, e.at);
    entries_.push_back(std::move(e));
}

void SequenceCore::AppendCallback(std::function<void()> fn) { InsertCallback(duration, std::move(fn)); }

// Adds no entry, so the next Append starts after the gap while Join still goes to the last entry's
// start.
void SequenceCore::AppendInterval(double seconds) { duration += std::max(0.0, seconds); }

void SequenceCore::PrependInterval(double seconds) {
    seconds = std::max(0.0, seconds);
    for (auto& e : entries_) e.at += seconds;
    lastStart_ += seconds;
    duration += seconds;
}

bool SequenceCore::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    // Children that are no longer active are not asked; one active child with a dead target ends
    // the whole sequence.
    for (const auto& e : entries_)
        if (e.tween && e.tween->IsActive() && !e.tween->TargetsAlive()) return false;
    return true;
}

bool SequenceCore::HasTarget(const GameObject* go) const {
    if (TweenCore::HasTarget(go)) return true;
    for (const auto& e : entries_)
        if (e.tween && e.tween->HasTarget(go)) return true;
    return false;
}

void SequenceCore::Capture() {
    // Time order, keeping the order of placement among equal times (joins play in order).
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.at < b.at; });
    loop_ = 0;
    pos_ = 0;
}

void SequenceCore::RearmCallbacks() {
    for (auto& e : entries_) e.fired = false;
}

// `into`: seconds into the loop. Linear keeps them as they are (no float rounding of the
// playhead, so children placed back to back meet exactly); other eases reshape the loop.
double SequenceCore::PositionAt(int loop, double into) const {
    // An odd yoyo loop counts back from the end: 1 second into a loop of 4 gives 3.
    double forward = Forward(loop) ? into : duration - into;
    if (ease == Ease::Linear || duration <= 0) return std::clamp(forward, 0.0, duration);
    return std::clamp(duration * Shaped(static_cast<float>(forward / duration)), 0.0, duration);
}

void SequenceCore::Render(double elapsed) {
    int n = EffectiveLoops();
    int loop = 0;
    double into = duration;
    // With a duration of 2 and 3 loops, 5 seconds is loop 2, 1 second in. At 6 the division would
    // name a fourth loop, so the end is held at loop 2, fully played.
    if (duration > 0 && !(n > 0 && elapsed >= duration * n)) {
        double k = std::floor(elapsed / duration);
        loop = static_cast<int>(k);
        into = std::clamp(elapsed - k * duration, 0.0, duration);
    } else if (n > 0) {
        loop = n - 1;
    }
    if (loop < loop_) {  // driven backwards across loops by an outer sequence: start over
        PlayTo(0);
        loop_ = 0;
        RearmCallbacks();
    }
    // Loops passed in one long frame are each played to their end, so their callbacks still fire;
    // one of those may kill the sequence, hence the check.
    while (loop_ < loop && IsActive()) {
        PlayTo(Forward(loop_) ? duration : 0);
        ++loop_;
        if (loopType != LoopType::Yoyo) {
            PlayTo(0);  // rewind: children show their start values again
            RearmCallbacks();
        } else if (Forward(loop_)) {
            RearmCallbacks();
        }
    }
    if (IsActive()) PlayTo(PositionAt(loop, into));
}

void SequenceCore::PlayTo(double pos) {
    // An equal position counts as forwards, so a first render at 0 still reaches entries placed at
    // 0.
    if (pos >= pos_) {
        // Index loop: a callback may append to this sequence.
        for (size_t i = 0; i < entries_.size() && IsActive(); ++i) {
            if (pos < entries_[i].at) continue;
            if (!entries_[i].tween) {
                if (entries_[i].fired) continue;
                entries_[i].fired = true;
                // Copied because the callback may add entries, and the growing vector would move
                // the function while it runs.
                auto fn = entries_[i].callback;
                if (fn) fn();
                continue;
            }
            auto child = entries_[i].tween;
            double local = std::min(pos - entries_[i].at, entries_[i].length);
            if (!child->IsActive() || local == entries_[i].shown) continue;
            entries_[i].shown = local;
            if (child->MoveTo(local) && child->onComplete) child->onComplete();
        }
    } else {
        // Last entry first: when two children drive the same property, the earlier one writes last
        // and its value stands.
        for (size_t i = entries_.size(); i-- > 0 && IsActive();) {
            auto& e = entries_[i];
            if (!e.tween || !e.tween->IsActive() || e.shown < 0) continue;
            double local = std::clamp(pos - e.at, 0.0, e.length);
            if (local == e.shown) continue;
            e.shown = local;
            auto child = e.tween;
            child->MoveTo(local);
        }
    }
    pos_ = pos;
}

}  // namespace eng
