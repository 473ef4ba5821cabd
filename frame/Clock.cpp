// System local time through localtime_r (the device's time zone).
#include "frame/Clock.h"

#include <ctime>

namespace frame {

LocalDateTime Clock::Now() {
    if (set_) return *set_;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace frame
