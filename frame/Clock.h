// The local wall clock the daily reward reads. Scripts and tests may set it (the driver's `clock`
// command); nothing else does.
#pragma once
#include <optional>

#include "frame/rules/DateTimeText.h"

namespace frame {

class Clock {
public:
    Clock() = delete;
    // The set time if any, else the system's local time.
    static LocalDateTime Now();
    // nullopt: back to the system's clock.
    static void Set(std::optional<LocalDateTime> t) { set_ = t; }
    static bool IsSet() { return set_.has_value(); }

private:
    static inline std::optional<LocalDateTime> set_;
};

}  // namespace frame
