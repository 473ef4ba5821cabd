// App start-up, the script loop and the interactive loop.
#include "app/AppHost.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/AdOverlay.h"
#include "app/MediaHost.h"
#include "app/Scenes.h"
#ifdef APP_WITH_NUTSORT
#include "nutsort/CaptureScreenShots.h"
#endif
#include "app/driver/commands/ColouringCommands.h"
#include "app/driver/commands/EventCommands.h"
#include "app/StoreWarning.h"
#include "app/driver/commands/FrameCommands.h"
#include "app/driver/commands/ClockCommands.h"
#include "app/driver/commands/PrefDefaults.h"
#include "app/driver/commands/PlatformCommands.h"
#include "engine/core/Log.h"
#include "engine/media/resources/Resources.h"
#include "platform/Current.h"
#include "platform/Log.h"

namespace app {

namespace {
// Adverts complete on the service's clock; it runs on real time so adverts finish while the game is frozen.
class ServiceTicker : public eng::EngineSystem {
public:
    // Keeps a reference, so the services must outlive the engine that owns this system. AppHost
    // declares services_ before engine_, which destroys them in that order.
    explicit ServiceTicker(platform::Services& s) : services_(s) {}
    void BeginFrame() override {
        if (services_.ads && eng::Engine::Current())
            services_.ads->Tick(eng::Engine::Current()->time().unscaledDeltaTime);
    }

private:
    platform::Services& services_;
};
}  // namespace

const char* AppHost::FirstScene() { return "Home"; }

std::string AppHost::ResolveDataDir(const AppOptions& options) {
    // A folder given by the caller is used as it is, without the app's name added.
    if (!options.dataDir.empty()) return options.dataDir;
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset. With only HOME=/home/u the result is
    // /home/u/.local/share/TorvixPuzzles; with neither variable the system's temporary folder is
    // the base.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = xdg && *xdg     ? fs::path(xdg)
                    : home && *home ? fs::path(home) / ".local" / "share"
                                    : fs::temp_directory_path();
    return (base / "TorvixPuzzles").string();
}

AppHost::AppHost(const AppOptions& options) : options_(options), dataDir_(ResolveDataDir(options)) {
    platform::DesktopServicesConfig cfg;
    cfg.dataDir = dataDir_;
    cfg.headless = options_.headless;
    services_ = platform::MakeDesktopServices(cfg);
    Init();
}

AppHost::AppHost(const AppOptions& options, platform::Services services)
    : options_(options), dataDir_(ResolveDataDir(options)), services_(std::move(services)) {
    // Runs after the services have moved into the member, because Init hands out that member's
    // address.
    Init();
}

void AppHost::Init() {
    // The sink captures nothing, so it stays valid after this host is destroyed.
    platform::SetLogSink([](int level, const std::string& text) {
        if (level >= platform::kLogError)
            eng::Log::Error(text);
        else if (level == platform::kLogWarning)
            eng::Log::Warning(text);
        else
            eng::Log::Info(text);
    });
    // Observers go in front of the services before anything holds them.
    feed_ = std::make_unique<EventFeed>(engine_, services_);
    WatchPrefDefaults(services_);
    // Publishes a pointer to a member, which the destructor has to withdraw.
    platform::SetCurrentServices(&services_);
    eng::Resources::SetPersistentDataPath(dataDir_);
    // Seeding comes before any scene is loaded, so a seeded run's scenes draw from the same
    // sequence from their start.
    if (options_.seed) engine_.random().Seed(*options_.seed);
    driver_ = std::make_unique<Driver>(engine_);
    AddPlatformCommands(*driver_, services_);
    AddFrameCommands(*driver_);
    AddClockCommands(*driver_);
    feed_->AddCommand(*driver_);
    AddColouringCommands(*driver_, engine_);
    engine_.AddSystem(std::make_unique<ServiceTicker>(services_));
    InstallStoreWarning(engine_, services_.prefs.get());
    // Only stores the engine and options; the window, audio and renderer are opened in Start,
    // where a failure can be reported.
    media_ = std::make_unique<MediaHost>(engine_, options_);
    RegisterScenes(engine_);
#ifdef APP_WITH_NUTSORT
    if (!options_.captureNutLevels.empty()) nutsort::EnableLevelCapture(options_.captureNutLevels);
#endif
}

// The feed goes first, while the engine and services it was built on still exist. The engine's
// objects are cleared before the media host, whose destructor closes the renderer ahead of the
// window.
AppHost::~AppHost() {
    feed_.reset();
    engine_.Clear();
    media_.reset();
    // Another host may have published its own services since, and those must stay in place.
    if (platform::CurrentServices() == &services_) platform::SetCurrentServices(nullptr);
}

bool AppHost::Start(std::string& error) {
    // Crash reports and analytics collection start with the advertising objects, once their
    // dependency check passes (frame::AdManager).
    if (services_.prefs && !services_.prefs->Status().warning.empty())
        eng::Log::Warning(services_.prefs->Status().warning);
    // Open installs the audio system, so the feed can listen to it only afterwards.
    if (!media_->Open(*driver_, error)) return false;
    feed_->ListenToAudio();
    AdOverlay::Create(engine_, services_.ads.get());
    std::string first = options_.scene.empty() ? FirstScene() : options_.scene;
    // A build without the home screen opens on the puzzle.
    if (options_.scene.empty() && !engine_.HasScene(first)) first = "Torvix";
    if (!engine_.HasScene(first)) {
        error = "no scene named \"" + first + "\" (try --list-scenes)";
        return false;
    }
    engine_.LoadScene(first);
    // The first frame builds the scene, so a script's first line sees it.
    engine_.Step(driver_->fixedStep());
    return true;
}

// The quit request is tested before the read, so lines after a quitting command are left in the
// stream. A command's failure shows in its JSON answer, while the exit code stays 0.
int AppHost::RunScript(std::istream& in, std::ostream& out) {
    std::string line;
    while (!driver_->quitRequested() && std::getline(in, line)) {
        // Carriage returns count as blank, so empty lines of a script with Windows line ends are
        // skipped, and a "#" may be indented.
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;  // blank lines and comments get no answer
        nlohmann::json answer = driver_->Execute(line);
        // An indent of -1 keeps each answer on one line, and bytes that are not valid UTF-8 are
        // replaced instead of making dump throw.
        out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        // A program that waits for each answer over a pipe would stall on buffered output.
        out.flush();
        // No window loop runs during a script, so events are pumped and the picture shown after
        // each command.
        if (!options_.headless) {
            media_->PumpWindow();
            media_->Present();
        }
    }
    return 0;
}

int AppHost::RunInteractive() {
    if (options_.headless) {
        // Zero or a negative length means the default of 10 seconds.
        double seconds = options_.seconds > 0 ? options_.seconds : 10.0;
        driver_->WaitSeconds(seconds);
        return 0;
    }
    return media_->RunWindowLoop();
}

}  // namespace app
