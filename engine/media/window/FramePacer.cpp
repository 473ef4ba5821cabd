// Frame timing: measured deltas, clamping, and sleeping to the target rate.
#include "engine/media/window/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace eng {

FramePacer::FramePacer(const TimeState& time, Clock clock, Sleeper sleep)
    : time_(time), clock_(std::move(clock)), sleep_(std::move(sleep)) {}

FramePacer::Clock FramePacer::SteadyClock() {
    return [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
}

FramePacer::Sleeper FramePacer::ThreadSleep() {
    return [](double seconds) {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    };
}

// An unlimited rate has no period to derive, so the fixed step stands in.
float FramePacer::DefaultFrame() const {
    return time_.targetFrameRate > 0 ? 1.0f / static_cast<float>(time_.targetFrameRate)
                                     : time_.fixedDeltaTime;
}

float FramePacer::Tick() {
    double now = clock_();
    float delta = started_ ? static_cast<float>(now - last_) : DefaultFrame();
    started_ = true;
    // The unclamped time is kept, so a stall's excess is dropped, not carried over. With a maximum
    // of 0.1, a 0.5 s gap reports 0.1 and the next delta starts from now.
    last_ = now;
    return std::clamp(delta, 0.0f, time_.maximumDeltaTime);
}

void FramePacer::Wait() {
    if (time_.targetFrameRate <= 0) {
        scheduled_ = false;
        return;
    }
    double period = 1.0 / time_.targetFrameRate;
    // Adding to the previous deadline keeps oversleep from accumulating. At 50 fps, a Tick at
    // 10.00 gives 10.02; waking at 10.021 still makes the next deadline 10.04. The first deadline
    // counts from last_, so Tick must come before Wait.
    deadline_ = scheduled_ ? deadline_ + period : last_ + period;
    scheduled_ = true;
    double now = clock_();
    if (deadline_ < now - period) {
        deadline_ = now;  // far behind: no burst of short frames
        return;
    }
    if (deadline_ > now) sleep_(deadline_ - now);
}

void FramePacer::Reset() {
    started_ = false;
    scheduled_ = false;
}

}  // namespace eng
