// toast [persistent]: the message on the scene toast (or the persistent one) and whether it shows.
// goto NAME [back] [nowait]: a scene change through the scene changer, as a player's button makes.
#include "app/driver/commands/FrameCommands.h"

#include "frame/LoadingScript.h"
#include "frame/Toast.h"

namespace app {

using nlohmann::json;

namespace {
json GoTo(Driver& driver, const Args& a) {
    bool back = false, wait = true;
    for (size_t i = 1; i < a.size(); ++i) {
        if (a[i] == "back")
            back = true;
        else if (a[i] == "nowait")
            wait = false;
        else
            return Fail("usage: goto NAME [back] [nowait]");
    }
    if (a.empty()) return Fail("usage: goto NAME [back] [nowait]");
    frame::LoadingScript* changer = frame::LoadingScript::instance.Get();
    if (!changer) return Fail("no scene changer here (its overlay comes with the first screen)");
    if (!changer->engine().HasScene(a[0])) return Fail("no scene named \"" + a[0] + "\"");
    if (changer->changing()) return Fail("a scene change is in progress: this one would be dropped");
    eng::Engine& e = changer->engine();
    const double start = e.time().unscaledTime;
    // Going deeper mirrors the art; `back` is the way home, as the screens' back buttons go.
    changer->ChangeScene(a[0], !back, 0);
    if (!wait) return json{{"ok", true}, {"changing", true}};
    // Fade in, the load, fade out: a few seconds at most; give up after a generous bound.
    auto changing = [] {
        return frame::LoadingScript::instance && frame::LoadingScript::instance->changing();
    };
    for (int i = 0; i < 1800 && changing(); ++i) driver.Frames(1);
    if (changing()) return Fail("the change to \"" + a[0] + "\" did not finish");
    return json{{"ok", true}, {"scene", e.activeSceneName()}, {"seconds", e.time().unscaledTime - start}};
}
}  // namespace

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
    driver.AddCommand("goto", [&driver](const Args& a) { return GoTo(driver, a); });
}

}  // namespace app
