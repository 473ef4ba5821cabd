// Each reload runs the cycle again, so the shots follow one level after another.
#include "nutsort/CaptureScreenShots.h"

#include "engine/core/Log.h"
#include "engine/media/render/RenderSystem.h"
#include "nutsort/SpindarPrefs.h"

namespace nutsort {

namespace {
// Keeps the capture prefix for the process and takes one shot per scene load: pause, save the PNG,
// move the stored level on, pause, reload.
std::string& Prefix() {
    static std::string prefix;
    return prefix;
}
}  // namespace

void EnableLevelCapture(const std::string& prefix) { Prefix() = prefix; }
const std::string& LevelCapturePrefix() { return Prefix(); }

void captureScreenShots::Start() { StartRoutine(Cycle()); }

eng::Routine captureScreenShots::Cycle() {
    // The flag is static, so it outlives the reload and level 0 is set only by the first cycle.
    if (isFirstTime) {
        isFirstTime = false;
        Level_SP(0);
    }
    co_await eng::WaitSeconds{0.05f};
    const std::string path = prePath + std::to_string(Level_SP()) + ".png";
    std::string error;
    auto* render = engine().GetSystem<eng::RenderSystem>();
    if (!render || !render->Screenshot(path, &error))
        eng::Log::Error("capture: could not save " + path + (error.empty() ? "" : ": " + error));
    else
        eng::Log::Info("capture: " + path);
    // Moves on after a failed save too, so one bad shot does not stop the run.
    Level_SP(Level_SP() + 1);
    co_await eng::WaitSeconds{0.05f};
    engine().ReloadScene();
}

}  // namespace nutsort
