// First check: no reward, remember the day. Later checks: a later calendar date pays once.
#include "frame/rules/DailyRewardRules.h"

#include <tuple>

namespace frame {

bool IsLaterDay(const LocalDateTime& last, const LocalDateTime& today) {
    return std::tie(today.year, today.month, today.day) > std::tie(last.year, last.month, last.day);
}

RewardCheck CheckReward(int firstDay, const std::optional<std::string>& stored, const LocalDateTime& now) {
    RewardCheck r;
    if (firstDay == 0) {
        r.storeFirstDay = true;
        r.storeDate = FormatStored(now);
        return r;
    }
    std::optional<LocalDateTime> last = stored ? ParseDateTime(*stored) : std::nullopt;
    if (!last) {
        // Read as now: today is then not later, so nothing opens. Now is written in its place, or a
        // damaged value would keep the reward away for good.
        r.storedDateUnreadable = true;
        r.storeDate = FormatStored(now);
        return r;
    }
    if (!IsLaterDay(*last, now)) return r;
    r.open = true;
    r.storeDate = FormatStored(now);
    return r;
}

}  // namespace frame
