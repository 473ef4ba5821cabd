// toast [persistent]: the message on the scene toast (or the persistent one) and whether it shows.
#include "app/driver/commands/FrameCommands.h"

#include "frame/Toast.h"

namespace app {

using nlohmann::json;

void AddFrameCommands(Driver& driver) {
    driver.AddCommand("toast", [](const Args& a) {
        if (a.empty()) {
            if (!frame::Toast::current) return Fail("no toast in this scene");
            return json{{"ok", true},
                        {"text", frame::Toast::current->text()},
                        {"visible", frame::Toast::current->visible()}};
        }
        if (a.size() == 1 && a[0] == "persistent") {
            auto& t = ToastWrapper::Toast::_instance;
            if (!t) return Fail("no persistent toast");
            return json{{"ok", true}, {"text", t->text()}, {"visible", t->visible()}};
        }
        return Fail("usage: toast [persistent]");
    });
}

}  // namespace app
