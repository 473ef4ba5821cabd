// Start-up on a phone: folders from the activity, assets out of the APK, services over JNI.
#include "android/src/PhoneApp.h"

#include <SDL.h>

#include <fstream>
#include <iostream>

#include "android/src/AssetUnpack.h"
#include "app/AppHost.h"
#include "app/CommandLine.h"
#include "engine/media/ui/TextRaster.h"
#include "platform/Android.h"

namespace torvix {

namespace {

int Fail(const std::string& why) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", why.c_str());
    // The player sees why the game did not start instead of a blank screen.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Torvix Puzzles", why.c_str(), nullptr);
    return 1;
}

}  // namespace

int RunPhoneApp(std::vector<std::string> args) {
    std::string error;
    auto options = app::ParseCommandLine(args, error);
    if (!options) return Fail(error);

    platform::AndroidFolders folders = platform::PhoneFolders();
    platform::JavaBridge* bridge = platform::PhoneBridge();
    static platform::RecordingJavaBridge recording;  // outlives the services that hold it
    if (!bridge) bridge = &recording;
    if (folders.files.empty()) {
        if (options->dataDir.empty()) return Fail("no files folder: pass --data-dir DIR off a phone");
        folders.files = options->dataDir;
        folders.cache = options->dataDir + "/cache";
    }
    options->dataDir = folders.files;
    if (options->assetsDir.empty()) {
        const std::string unpacked = folders.files + "/assets";
        UnpackResult u = UnpackAssets("", unpacked);
        if (!u.ok) return Fail("the game's files could not be prepared: " + u.error);
        if (u.copied) SDL_Log("unpacked %d asset files", u.files);
        options->assetsDir = unpacked;
    }

    // A phone has no system fonts; the APK carries them beside the other assets.
    eng::SetDefaultFontFolder(options->assetsDir + "/fonts");

    platform::AndroidServicesConfig config;
    config.folders = folders;
    app::AppHost host(*options, platform::MakeAndroidServices(config, *bridge));
    if (!host.Start(error)) return Fail(error);
    if (options->script == "-") return host.RunScript(std::cin, std::cout);
    if (!options->script.empty()) {
        std::ifstream in(options->script);
        if (!in) return Fail("cannot read script " + options->script);
        return host.RunScript(in, std::cout);
    }
    return host.RunInteractive();
}

}  // namespace torvix
