// Routine promise plumbing and the engine's routine scheduler.
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"

namespace eng {

// Runs coroutines as cooperative tasks of the engine. Each co_await records in the RoutineState
// what to wait for, and RunRoutines polls the states and resumes those that are ready. A parent
// polls its child's flags, while a completed tween resumes its routine directly from a hook. The
// coroutine frame has one owner at a time, first the Routine and after Release the RoutineState,
// and the owner's destructor destroys it.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

// An exception ends this routine without reaching the engine loop. The bare throw raises the
// current exception again so it can be sorted by type, and setting done lets a waiting parent
// continue.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(Str("routine ended by an exception: ", e.what()));
    } catch (...) { Log::Error("routine ended by an unknown exception"); }
    if (state) state->done = true;
}

namespace {
const TimeState& Clock() { return Engine::Current()->time(); }
}  // namespace

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitSeconds w) {
    state->wait = WaitKind::GameTime;
    // The deadline is an absolute clock value: a wait of 2 seconds begun at time 10 ends at 12.
    state->until = Clock().time + w.seconds;
    return {};
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitRealSeconds w) {
    state->wait = WaitKind::RealTime;
    state->until = Clock().unscaledTime + w.seconds;
    return {};
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(NextFrame) {
    state->wait = WaitKind::Frame;
    // Stores the current frame number. RoutineReady wants a greater one, so a wait begun in frame
    // 12 cannot end before frame 13.
    state->until = static_cast<double>(Clock().frameCount);
    return {};
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(EndOfFrame) {
    state->wait = WaitKind::EndOfFrame;
    return {};
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(const WaitUntil& w) {
    state->wait = WaitKind::Until;
    state->condition = w.condition;
    return {};
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(const WaitWhile& w) {
    state->wait = WaitKind::Until;
    auto cond = w.condition;
    // The condition is captured by copy because the lambda is kept in the state, beyond this
    // call's reference to w.
    state->condition = [cond] { return !cond(); };
    return {};
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(Routine child) {
    Component* owner = state->owner.Get();
    // The child runs to its first wait inside this call. Without an owner there is no child, which
    // RoutineReady treats as finished.
    state->child = owner ? owner->engine().StartChildRoutine(owner, std::move(child)) : nullptr;
    state->wait = WaitKind::Child;
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(Tween& tween) {
    return AwaitTween(tween.core());
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(Sequence& sequence) {
    return AwaitTween(sequence.core());
}

Routine::promise_type::Suspend Routine::promise_type::AwaitTween(const std::shared_ptr<TweenCore>& core) {
    // With no active tween there is nothing to wait for, so neither a condition nor a hook is set.
    if (!core || !core->IsActive()) return {true};
    // The frame check covers a tween killed without completing; the completion hook resumes the
    // routine in the tween pass itself, so awaited stages follow each other without a frame's gap.
    std::weak_ptr<TweenCore> weakCore = core;
    state->wait = WaitKind::Until;
    // The weak pointer lets the tween be freed during the wait; an expired one counts as finished.
    state->condition = [weakCore] {
        const auto c = weakCore.lock();
        return !c || !c->IsActive();
    };
    state->tween = core.get();
    std::weak_ptr<RoutineState> weakState = state->weak_from_this();
    Engine* engine = Engine::Current();
    const TweenCore* awaited = core.get();
    // The tween's earlier callback moves into the new hook and runs first, so awaiting does not
    // replace it. The awaited pointer is only compared, never dereferenced.
    core->onComplete = [before = std::move(core->onComplete), weakState, engine, awaited] {
        if (before) before();
        const auto st = weakState.lock();
        // The earlier callback may have stopped the routine or destroyed its owner, or the routine
        // may have moved on to another wait. Comparing the tween prevents a late completion from
        // cutting that other wait short.
        if (!st || st->done || st->stopped || !st->owner || st->wait != WaitKind::Until ||
            st->tween != awaited)
            return;
        engine->ResumeRoutine(*st);
    };
    return {};
}

// ---- scheduler (Engine) ----

std::shared_ptr<RoutineState> Engine::StartChildRoutine(Component* owner, Routine routine) {
    auto st = std::make_shared<RoutineState>();
    st->handle = routine.Release();
    // An empty routine yields a finished state that is never queued, so a parent waiting on it can
    // go on.
    if (!st->handle) {
        st->done = true;
        return st;
    }
    st->owner = Ref<Component>(owner);
    // The promise needs its state before the first resume, because every await_transform that
    // waits writes through it.
    st->handle.promise().state = st.get();
    // The list holds the owning pointer, as the handle given to callers is weak.
    routines_.push_back(st);
    ResumeRoutine(*st);
    return st;
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!owner || !owner->gameObject_ || !owner->gameObject_->activeInHierarchy()) {
        Log::Warning("a routine cannot start on an inactive or missing owner");
        return {};
    }
    return StartChildRoutine(owner, std::move(routine));
}

void Engine::StopRoutine(const RoutineHandle& h) {
    if (auto st = h.lock()) {
        // Only flags are set here; the frame stays until the state is released, so a routine can
        // stop itself while it is running.
        st->stopped = true;
        if (st->child) st->child->stopped = true;
    }
}

void Engine::StopAllRoutines(Component* owner) {
    for (auto& st : routines_)
        if (st->owner.Get() == owner) st->stopped = true;
}

bool Engine::ResumeRoutine(RoutineState& r) {
    // The old wait is cleared before resuming, since the routine runs on to its next co_await and
    // records a new one there. Clearing afterwards would erase it.
    r.wait = WaitKind::None;
    r.condition = nullptr;
    r.tween = nullptr;
    r.child.reset();
    r.handle.resume();
    if (r.handle.done()) r.done = true;
    return r.done;
}

bool Engine::RoutineReady(RoutineState& r, bool endOfFrame) {
    // Splits the two passes: EndOfFrame waits are ready only in the end-of-frame pass, everything
    // else only in the normal one.
    switch (r.wait) {
        case WaitKind::EndOfFrame:
            return endOfFrame;
        case WaitKind::None:
            return !endOfFrame;
        default:
            break;
    }
    if (endOfFrame) return false;
    switch (r.wait) {
        case WaitKind::GameTime:
            // The small margin absorbs rounding in the added-up time, which could otherwise delay
            // a wait by a frame.
            return time_.time + 1e-7 >= r.until;
        case WaitKind::RealTime:
            return time_.unscaledTime + 1e-7 >= r.until;
        case WaitKind::Frame:
            return static_cast<double>(time_.frameCount) > r.until;
        case WaitKind::Until:
            return !r.condition || r.condition();
        case WaitKind::Child:
            // A stopped child releases its parent just as a finished one does.
            return !r.child || r.child->done || r.child->stopped;
        default:
            return false;
    }
}

void Engine::RunRoutines(bool endOfFrame) {
    // Routines started while running wait for the next pass (they already ran to their first wait).
    size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        // The copied pointer keeps the state alive during the resume, and indexing stays valid
        // when a resumed routine starts another and the vector reallocates.
        auto st = routines_[i];
        if (st->done || st->stopped) continue;
        if (!st->owner) {
            st->stopped = true;
            continue;
        }
        if (RoutineReady(*st, endOfFrame)) ResumeRoutine(*st);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::shared_ptr<RoutineState>& s) {
                                       if (s->done || s->stopped || !s->owner) {
                                           // A parent may still hold this state as its child, so
                                           // stopped and ownerless routines are marked done as
                                           // well.
                                           s->done = true;
                                           return true;
                                       }
                                       return false;
                                   }),
                    routines_.end());
}

}  // namespace eng
