// A pause holds the count, but the routine keeps its 1 s beat, so the next tick after a pause
// comes within a second.
#include "nutsort/Timer.h"

#include "nutsort/rules/TimerRules.h"

namespace nutsort {

// Counts down in one-second steps inside a single routine, whose handle is the only record of
// whether the timer runs. Starting or extending stops the old routine first, so two never count at
// once. The callback fires only when the count reaches zero.
void Timer::startTimer(std::function<void(bool)> timeEndFunction, int time) {
    timeOverFunction = std::move(timeEndFunction);
    timeLeft = totalTime = static_cast<float>(StartSeconds(time));
    StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown());
}

// Keeps totalTime and the callback from startTimer and replaces only the time left.
void Timer::chanceTime(float t) {
    StopRoutine(countdown_);
    timeLeft = t;
    countdown_ = StartRoutine(Countdown());
}

void Timer::stopTimer() { StopRoutine(countdown_); }

// A paused timer still counts as running, because its routine lives on.
bool Timer::running() const { return !countdown_.expired(); }

void Timer::DisplayTime() {
    const TimeText t = FormatTime(timeLeft);
    minutes = t.minutes;
    seconds = t.seconds;
    timeString = t.text;
    if (timerText) timerText->text = timeString;
}

eng::Routine Timer::Countdown() {
    DisplayTime();
    while (timeLeft > 0) {
        co_await eng::WaitSeconds{1};
        if (!istimerPaused && !away_) {
            timeLeft -= 1;
            DisplayTime();
        }
    }
    // stopTimer ends the routine before this point, so a stopped timer never reports time over.
    if (timeOverFunction) timeOverFunction(true);
}

void Timer::Inspect(eng::Inspector& in) const {
    in.Field("timeLeft", timeLeft);
    in.Field("totalTime", totalTime);
    in.Field("istimerPaused", istimerPaused);
    in.Field("away", away_);
    in.Field("timeString", timeString);
    in.Field("running", running());
}

}  // namespace nutsort
