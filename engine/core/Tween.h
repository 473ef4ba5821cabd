// Handles to running tweens: fluent settings, control, and sequences.
//
//   Tweens::Move(go, {1, 2, 0}, 0.4f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] { ... });
//   auto seq = Tweens::Sequence();
//   seq.Append(Tweens::Scale(box, 1.1f, 0.2f)).Join(Tweens::Alpha(box, 1, 0.2f)).AppendInterval(0.5f)
//      .AppendCallback([] { ... });
//
// A handle shares the tween's state, so it stays safe to keep and call after the tween finished,
// was killed or its engine is gone (it then reads inactive and its calls do nothing). Settings
// apply from the next update; those that shape the start (delay, relative) should be set in the
// frame the tween is made. Defaults: ease OutQuad (sequences Linear), one loop, no delay, game time.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/TweenCore.h"

namespace eng {

class SequenceCore;

template <class Self>
class TweenControls {
public:
    Self& SetEase(Ease ease);
    Self& SetDelay(float seconds);
    // count cycles (-1 endless); Yoyo with 2 goes there and back once.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value becomes an offset from the start value read when the tween starts.
    Self& SetRelative(bool on = true);
    // Unscaled time keeps running while timeScale is 0.
    Self& SetUnscaled(bool on = true);
    Self& SetId(std::string id);
    // Binds the tween to an object: it dies (quietly) with it and Tweens::Kill(go) finds it.
    Self& SetTarget(GameObject* go);
    Self& OnStart(std::function<void()> fn);     // when the delay ends and start values are read
    Self& OnUpdate(std::function<void()> fn);    // after every step
    Self& OnComplete(std::function<void()> fn);  // once, when the last loop ends or on Complete()
    Self& Pause();
    Self& Play();

    void Kill(bool complete = false);
    // Jumps to the end (of the current loop when endless) and fires completion.
    void Complete();
    bool IsActive() const;   // neither finished nor killed
    bool IsPlaying() const;  // active and not paused
    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<TweenCore> core_;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;  // an empty handle: inactive
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenControls(std::move(core)) {}
};

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    Sequence& Append(const Tween& tween);  // after everything placed so far
    Sequence& Join(const Tween& tween);    // at the start of the entry placed last
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

    // A sequence is a tween too: it can go into another sequence.
    operator Tween() const { return Tween(core_); }  // NOLINT: implicit on purpose

private:
    SequenceCore* seq() const;
};

}  // namespace eng
