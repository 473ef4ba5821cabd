// The lifecycle goes through the engine's broadcast, the one the window's events use.
#include "app/driver/commands/LifecycleCommands.h"

#include "frame/Clock.h"

namespace app {

using nlohmann::json;

// Both objects are captured by reference in the handlers, so they must outlive the registered
// commands.
void AddLifecycleCommands(Driver& driver, eng::Engine& engine) {
    frame::Clock::Set(std::nullopt);
    driver.AddCommand("lifecycle", [&driver, &engine](const Args& a) {
        if (a.size() != 1 || (a[0] != "background" && a[0] != "foreground"))
            return Fail("usage: lifecycle background|foreground");
        // The pause state is switched before the frame below is run, so that frame already sees
        // the new state.
        engine.SetApplicationPaused(a[0] == "background");
        driver.Frames(1);  // what the return starts is asked for within the frame
        // Read back from the engine after the frame, so the answer gives the state it is really in
        // rather than echoing the argument.
        return json{{"ok", true}, {"background", engine.applicationPaused()}};
    });
    driver.AddCommand("clock", [](const Args& a) {
        if (a.size() == 2 && a[0] == "set") {
            std::optional<frame::LocalDateTime> t = frame::ParseDateTime(a[1]);
            if (!t) return Fail("not a date and time: \"" + a[1] + "\" (e.g. 2027-01-31T10:00)");
            // Reached only with a parsed value; text that does not parse has returned already and
            // the clock keeps its earlier setting.
            frame::Clock::Set(*t);
        } else if (a.size() == 1 && a[0] == "real") {
            frame::Clock::Set(std::nullopt);
        } else if (!a.empty()) {
            return Fail("usage: clock [set YYYY-MM-DDTHH:MM[:SS] | real]");
        }
        return json{
            {"ok", true}, {"now", frame::FormatIso(frame::Clock::Now())}, {"set", frame::Clock::IsSet()}};
    });
}

}  // namespace app
