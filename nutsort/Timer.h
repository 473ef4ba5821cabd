// The level timer: counts whole seconds down on game time, holds while paused and while the app
// is in the background, shows "mm:ss" and calls its action once when the time is up.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/ui/Text.h"

namespace nutsort {

class Timer : public eng::Component {
public:
    eng::Ref<eng::Text> timerText;
    float timeLeft = 240;
    bool istimerPaused = false;
    std::function<void(bool)> timeOverFunction;
    float totalTime = 600;
    int minutes = 0, seconds = 0;
    std::string timeString;

    // Counts down from max(time, 120) s and calls `timeEndFunction(true)` at zero.
    void startTimer(std::function<void(bool)> timeEndFunction, int time);
    // A new countdown from `t` (revives); the start time stays.
    void chanceTime(float t);
    void DisplayTime();
    // Stops the countdown without calling the action (win, fail, auto-solve).
    void stopTimer();
    bool running() const;

    void Inspect(eng::Inspector& in) const override;

protected:
    // A player who leaves the app mid-level finds the clock where it was.
    void OnApplicationPause(bool paused) override { away_ = paused; }

private:
    bool away_ = false;
    eng::Routine Countdown();
    eng::RoutineHandle countdown_;
};

}  // namespace nutsort
