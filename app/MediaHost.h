// Sets up rendering, audio, physics and the window (or the offscreen target) for the app.
#pragma once
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/driver/Driver.h"
#include "engine/core/Engine.h"

namespace app {

class MediaHost {
public:
    MediaHost(eng::Engine& engine, const AppOptions& options);
    ~MediaHost();
    // Installs the engine systems and gives the driver its screen hooks.
    bool Open(Driver& driver, std::string& error);
    // Shows the last rendered frame in the window (scripted windowed runs).
    void Present();
    // Keeps a window responsive between script lines.
    void PumpWindow();
    // Real-time loop until the window closes; returns the exit code.
    int RunWindowLoop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
