// Routines: C++20 coroutines owned by a component, resumed by the engine once per frame.
//
//   Routine Blink(Light* l) { for (;;) { l->Toggle(); co_await WaitSeconds{0.5f}; } }
//   StartRoutine(Blink(light));
//
// Awaitables: WaitSeconds (game time, frozen at timeScale 0), WaitRealSeconds (unscaled time),
// NextFrame, EndOfFrame, WaitUntil / WaitWhile (checked once per frame), another Routine
// (runs as a child; the parent continues once it ends), and a Tween or Sequence held by name:
//   Tween rise = Tweens::MoveY(go, 1, 0.2f);
//   co_await rise;  // continues in the pass where the tween completes, as OnComplete would;
//                   // a killed tween lets the routine go on at the next frame.
//
// GCC 12 destroys the temporaries of a co_await expression twice when the routine suspends. A
// condition written inside the co_await may capture `this`, pointers and numbers; one that owns
// something (a shared_ptr, a Tween, a string) is built first and awaited by name:
//   WaitUntil landed{[tween] { return !tween.IsActive(); }};
//   co_await landed; A routine ends when its body returns,
// when it is stopped, when its owner is destroyed, or when the owner's object is deactivated.
#pragma once
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"

namespace eng {

class Component;
class Tween;
class Sequence;
class TweenCore;

struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

enum class WaitKind { None, GameTime, RealTime, Frame, EndOfFrame, Until, Child };

struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;  // set once the routine is started
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Suspend {
            bool ready = false;  // nothing to wait for: go straight on
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitSeconds w);
        Suspend await_transform(WaitRealSeconds w);
        Suspend await_transform(NextFrame);
        Suspend await_transform(EndOfFrame);
        Suspend await_transform(const WaitUntil& w);
        Suspend await_transform(const WaitWhile& w);
        Suspend await_transform(Routine child);
        Suspend await_transform(Tween& tween);
        Suspend await_transform(Sequence& sequence);
        // A tween made inside the co_await is a temporary that GCC 12 destroys twice: name it first.
        void await_transform(Tween&&) = delete;
        void await_transform(Sequence&&) = delete;

    private:
        Suspend AwaitTween(const std::shared_ptr<TweenCore>& core);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_{};
};

// Book-keeping of one running routine; the scheduler owns it, handles are weak.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle{};
    Ref<Component> owner;
    WaitKind wait = WaitKind::None;
    double until = 0;  // GameTime / RealTime: resume at this clock value
    std::function<bool()> condition;
    const TweenCore* tween = nullptr;  // the tween awaited (Until), resumed from its completion
    std::shared_ptr<RoutineState> child;
    bool done = false;
    bool stopped = false;
    ~RoutineState();
};

}  // namespace eng
