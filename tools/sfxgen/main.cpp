// sfxgen: renders every sound clip of the app into a folder, or prints the manifest table.
//   sfxgen <output-folder>    write all clips as WAV files
//   sfxgen --manifest         print the table of CLIPS.md (file, purpose, length)
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "clips/catalogue.hpp"
#include "synth/wav.hpp"

namespace {

// Runs job(i) for every clip index on all cores; each clip is independent and seeded by itself,
// so the order of work does not change a single sample.
void forEachClip(const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    const std::size_t count = sfx::catalogue().size();
    std::vector<std::jthread> workers;
    const unsigned threads = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        });
}

int printManifest() {
    std::vector<double> seconds(sfx::catalogue().size());
    forEachClip([&](std::size_t i) { seconds[i] = sfx::renderClip(sfx::catalogue()[i]).seconds(); });
    std::printf("| File | For | Length |\n|---|---|---|\n");
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        const auto& recipe = sfx::catalogue()[i];
        std::printf("| %s | %s | %.2f s |\n", recipe.file.c_str(), recipe.purpose.c_str(), seconds[i]);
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
    std::atomic<bool> failed{false};
    forEachClip([&](std::size_t i) {
        const auto& recipe = sfx::catalogue()[i];
        if (!sfx::writeWavFile(folder / recipe.file, sfx::renderClip(recipe))) {
            std::fprintf(stderr, "sfxgen: cannot write %s\n", (folder / recipe.file).c_str());
            failed = true;
        }
    });
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--manifest") return printManifest();
    if (argc == 2 && argv[1][0] != '-') return renderAll(argv[1]);
    std::fprintf(stderr, "usage: sfxgen <output-folder> | sfxgen --manifest\n");
    return 2;
}
