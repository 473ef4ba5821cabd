// Watches the preference store's status once a frame and shows a new warning on a toast.
#include "app/StoreWarning.h"

#include <string>

#include "frame/Toast.h"
#include "frame/ToastView.h"

namespace app {

namespace {
// Long enough to read a two-line sentence.
constexpr float kWarningSeconds = 5.0f;

class StoreWarningSystem : public eng::EngineSystem {
public:
    StoreWarningSystem(eng::Engine& engine, platform::PreferenceStore* prefs)
        : engine_(engine), prefs_(prefs) {}

    void AfterUpdate() override {
        if (!prefs_ || engine_.activeSceneName().empty()) return;
        const std::string warning = prefs_->Status().warning;
        if (warning == shown_) return;
        shown_ = warning;  // a warning that clears (saving works again) may be shown anew later
        if (warning.empty()) return;
        frame::Toast* toast = frame::Toast::current.Get();
        if (!toast) toast = frame::CreateSceneToast(engine_);
        toast->Show(warning, kWarningSeconds);
    }

private:
    eng::Engine& engine_;
    platform::PreferenceStore* prefs_;
    std::string shown_;
};
}  // namespace

void InstallStoreWarning(eng::Engine& engine, platform::PreferenceStore* prefs) {
    engine.AddSystem(std::make_unique<StoreWarningSystem>(engine, prefs));
}

}  // namespace app
