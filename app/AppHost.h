// Owns the engine, the media systems, the services and the driver for one run of the app.
#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/driver/Driver.h"
#include "engine/core/Engine.h"
#include "platform/Services.h"

namespace app {

class MediaHost;
class EventFeed;

class AppHost {
public:
    explicit AppHost(const AppOptions& options);
    // With the given services (tests pass doubles); the host keeps them.
    AppHost(const AppOptions& options, platform::Services services);
    ~AppHost();

    eng::Engine& engine() { return engine_; }
    Driver& driver() { return *driver_; }
    platform::Services& services() { return services_; }
    const std::string& dataDir() const { return dataDir_; }
    const AppOptions& options() const { return options_; }

    // Opens the window or the offscreen target and loads the first scene.
    bool Start(std::string& error);
    // Plays a script, one command a line, one JSON answer a line; returns the exit code.
    int RunScript(std::istream& in, std::ostream& out);
    // The real-time loop (window), or a timed headless run.
    int RunInteractive();

    static const char* FirstScene();
    // The persistent data folder: --data-dir, else $XDG_DATA_HOME or ~/.local/share, then the app's name.
    static std::string ResolveDataDir(const AppOptions& options);

private:
    void Init();
    AppOptions options_;
    std::string dataDir_;
    platform::Services services_;
    eng::Engine engine_;
    std::unique_ptr<Driver> driver_;
    std::unique_ptr<MediaHost> media_;
    std::unique_ptr<EventFeed> feed_;  // the driver's `events`
};

}  // namespace app
