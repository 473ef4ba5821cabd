// sfxgen: renders every sound clip of the app into a folder, or prints the manifest table.
//   sfxgen <output-folder>    write all clips as WAV files
//   sfxgen --manifest         print the table of CLIPS.md (file, purpose, length)
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "clips/catalogue.hpp"
#include "synth/wav.hpp"

namespace {

int printManifest() {
    std::printf("| File | For | Length |\n|---|---|---|\n");
    for (const auto& recipe : sfx::catalogue()) {
        const sfx::Sound sound = sfx::renderClip(recipe);
        std::printf("| %s | %s | %.2f s |\n", recipe.file.c_str(), recipe.purpose.c_str(), sound.seconds());
    }
    return 0;
}

int renderAll(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    for (const auto& recipe : sfx::catalogue()) {
        const sfx::Sound sound = sfx::renderClip(recipe);
        if (!sfx::writeWavFile(folder / recipe.file, sound)) {
            std::fprintf(stderr, "sfxgen: cannot write %s\n", (folder / recipe.file).c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--manifest") return printManifest();
    if (argc == 2 && argv[1][0] != '-') return renderAll(argv[1]);
    std::fprintf(stderr, "usage: sfxgen <output-folder> | sfxgen --manifest\n");
    return 2;
}
