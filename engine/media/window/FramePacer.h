// Frame pacing for interactive runs: the clamped real frame time for Engine::Step, and a sleep
// that holds the loop to Time::targetFrameRate (-1: as fast as it goes).
#pragma once
#include <functional>

#include "engine/core/Time.h"

namespace eng {

class FramePacer {
public:
    using Clock = std::function<double()>;  // monotonic seconds
    using Sleeper = std::function<void(double seconds)>;

    // Reads targetFrameRate and maximumDeltaTime from `time` on every call, so changes apply at once.
    explicit FramePacer(const TimeState& time, Clock clock = SteadyClock(), Sleeper sleep = ThreadSleep());

    // Real seconds since the previous Tick, clamped to [0, maximumDeltaTime]. The first Tick (and
    // the first after Reset) reports one target frame.
    float Tick();
    // Sleeps until the next frame is due. A loop that fell more than a frame behind starts a new
    // schedule instead of rushing frames to catch up.
    void Wait();
    // After a pause: the time away is not a frame.
    void Reset();

    static Clock SteadyClock();
    static Sleeper ThreadSleep();

private:
    float DefaultFrame() const;

    const TimeState& time_;
    Clock clock_;
    Sleeper sleep_;
    bool started_ = false;
    bool scheduled_ = false;
    double last_ = 0;
    double deadline_ = 0;
};

}  // namespace eng
