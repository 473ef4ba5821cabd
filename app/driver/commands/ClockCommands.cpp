// Dates as "YYYY-MM-DDTHH:MM[:SS]"; the answer says what the game now reads.
#include "app/driver/commands/ClockCommands.h"

#include "frame/Clock.h"

namespace app {

using nlohmann::json;

void AddClockCommands(Driver& driver) {
    frame::Clock::Set(std::nullopt);
    driver.AddCommand("clock", [](const Args& a) {
        if (a.size() == 2 && a[0] == "set") {
            // Parsed before the clock is touched, so a bad date leaves the current setting in
            // force.
            std::optional<frame::LocalDateTime> t = frame::ParseDateTime(a[1]);
            if (!t) return Fail("not a date and time: \"" + a[1] + "\" (e.g. 2027-01-31T10:00)");
            frame::Clock::Set(*t);
        } else if (a.size() == 1 && a[0] == "real") {
            frame::Clock::Set(std::nullopt);
        } else if (!a.empty()) {
            return Fail("usage: clock [set YYYY-MM-DDTHH:MM[:SS] | real]");
        }
        // All accepted forms end here; a bare `clock` changes nothing and just reports. The time
        // is read after any change, so `clock real` answers with the system's time and "set"
        // false.
        return json{
            {"ok", true}, {"now", frame::FormatIso(frame::Clock::Now())}, {"set", frame::Clock::IsSet()}};
    });
}

}  // namespace app
