// Clips come from the resource root; a run that has not set one (tests, the headless host) falls
// back to the build's assembled assets folder.
#include "frame/ShellClips.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/media/resources/Resources.h"

namespace frame {

eng::AudioClipPtr LoadSound(const std::string& fileName) {
    const std::string rel = "sounds/" + fileName;
    if (eng::Resources::Exists(rel)) return eng::Resources::LoadClip(rel);
#ifdef FRAME_BUILD_ASSETS
    std::filesystem::path built = std::filesystem::path(FRAME_BUILD_ASSETS) / rel;
    std::error_code ec;
    if (std::filesystem::exists(built, ec)) {
        std::string error;
        auto clip = eng::AudioClip::FromFile(built.string(), &error);
        if (!clip) eng::Log::Error("sound " + fileName + ": " + error);
        return clip;
    }
#endif
    eng::Log::Error("sound " + fileName + " not found (build the `sounds` target)");
    return nullptr;
}

}  // namespace frame
