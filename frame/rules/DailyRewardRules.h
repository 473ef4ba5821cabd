// The daily reward's check as a plain function: whether a new calendar day has begun since the
// stored date, and what to store.
//
// Calendar dates are compared (year, then month, then day), so the reward comes back across
// month and year ends; comparing only the day of the month would stop after a reward on the
// 31st. A clock set back in time answers no and keeps the stored date.
#pragma once
#include <optional>
#include <string>

#include "frame/rules/DateTimeText.h"

namespace frame {

struct RewardCheck {
    bool open = false;                     // show the panel
    bool storeFirstDay = false;            // store 1 under "FirstDay_Reward"
    std::optional<std::string> storeDate;  // store under "PreviousDateTime"
    bool storedDateUnreadable = false;     // the stored text was missing or not a date: read as now,
                                           // and now is stored in its place
};

// `firstDay`: the stored "FirstDay_Reward"; `stored`: "PreviousDateTime" (nullopt when missing).
RewardCheck CheckReward(int firstDay, const std::optional<std::string>& stored, const LocalDateTime& now);
// True when `today`'s calendar date is after `last`'s.
bool IsLaterDay(const LocalDateTime& last, const LocalDateTime& today);

}  // namespace frame
