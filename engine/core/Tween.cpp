// Tween and sequence handles: thin forwards to the shared tween state.
#include "engine/core/Tween.h"

#include "engine/core/TweenSequence.h"

namespace eng {

// Turns the fluent calls on a handle into writes to the shared TweenCore, so copies of a handle
// steer one tween. Setters return the handle itself, and on an empty handle they change nothing,
// so a chain needs no null checks. Sequence calls cast the same core to SequenceCore and pass the
// child's core on to be placed.
template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    // Zero, negative and NaN delays all end up as 0.
    if (core_) core_->delay = seconds > 0 ? seconds : 0;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (core_) {
        // Normalises the count: -5 becomes -1 (endless), 0 becomes 1, 3 stays 3.
        core_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        core_->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool on) {
    if (core_) core_->relative = on;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetUnscaled(bool on) {
    if (core_) core_->unscaled = on;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetId(std::string id) {
    if (core_) core_->id = std::move(id);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(GameObject* go) {
    if (core_) core_->SetTarget(go);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> fn) {
    // There is one slot per event, so a second call replaces the earlier callback.
    if (core_) core_->onComplete = std::move(fn);
    return self();
}

template <class Self>
Self& TweenControls<Self>::Pause() {
    // Only sets a flag. Complete does not test it, so a paused tween can still be finished by
    // hand.
    if (core_) core_->paused = true;
    return self();
}

template <class Self>
Self& TweenControls<Self>::Play() {
    if (core_) core_->paused = false;
    return self();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (!core_) return;
    // Completing shows the end state and fires OnComplete; a plain kill leaves the tween where it
    // stands, without callbacks.
    if (complete)
        core_->Complete();
    else
        core_->Kill();
}

template <class Self>
void TweenControls<Self>::Complete() {
    if (core_) core_->Complete();
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return core_ && core_->IsActive();
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    return IsActive() && !core_->paused;
}

// The template bodies live in this file, so both handle types must be instantiated here for other
// files to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : TweenControls(std::move(core)) {}

// The cast holds because the constructor accepts nothing but a SequenceCore. The result is null
// for an empty handle, so callers test core_ first.
SequenceCore* Sequence::seq() const { return static_cast<SequenceCore*>(core_.get()); }

Sequence& Sequence::Append(const Tween& tween) {
    if (core_) seq()->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core_) seq()->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (core_) seq()->Insert(at, tween.core());
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (core_) seq()->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (core_) seq()->InsertCallback(at, std::move(fn));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) seq()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) seq()->PrependInterval(seconds);
    return *this;
}

}  // namespace eng
