// Whole parts, so 59.9 s still reads 00:59 until the next tick.
#include "nutsort/rules/TimerRules.h"

#include <cmath>
#include <cstdio>

namespace nutsort {

TimeText FormatTime(float timeLeft) {
    TimeText t;
    t.minutes = static_cast<int>(timeLeft / 60.0f);
    t.seconds = static_cast<int>(std::fmod(timeLeft, 60.0f));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", t.minutes, t.seconds);
    t.text = buf;
    return t;
}

}  // namespace nutsort
