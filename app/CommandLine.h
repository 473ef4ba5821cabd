// The app's command line: which scene, headless or windowed, data folder, seed, script.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    std::string scene;      // empty: the app's first scene
    std::string dataDir;    // empty: the platform's persistent data folder
    std::string assetsDir;  // empty: the assets the build assembled
    std::optional<uint64_t> seed;
    std::string script;  // file, or "-" for standard input
    int windowWidth = 540, windowHeight = 960;
    bool listScenes = false;
    bool help = false;
    double seconds = 0;            // headless without a script: run this long (0: 10 s)
    std::string captureNutLevels;  // development: photograph every nut level to PREFIX<level>.png
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace app
