// Writes the pop-it game's shipped content into the folder given on the command line (the
// repository's "assets/Bubblix Set"), creating its subfolders; --sheet writes one contact sheet of
// the 36 menu pictures for looking at them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "PngRgba.h"
#include "PopitContent.h"
#include "ToyPicture.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bool(out);
}

// The 36 menu pictures, 6 a row, on the game's table pink.
int WriteSheet(const std::string& file) {
    const int cell = popitgen::kToyPictureSize, cols = 6, rows = 6, w = cols * cell, h = rows * cell;
    std::vector<std::uint8_t> rgba(size_t(w * h * 4));
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = 255, rgba[i + 1] = 227, rgba[i + 2] = 236, rgba[i + 3] = 255;
    for (int n = 0; n < 36; ++n) {
        popitgen::Picture p = popitgen::ToyPicture(popitgen::ShippedToy(n));
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const std::uint8_t* s = &p.rgba[size_t((y * p.width + x) * 4)];
                std::uint8_t* d = &rgba[size_t((((n / cols) * cell + y) * w + (n % cols) * cell + x) * 4)];
                for (int c = 0; c < 3; ++c) d[c] = std::uint8_t((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
            }
    }
    return Write(file, pinpics::EncodePng(w, h, rgba)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--sheet") return WriteSheet(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: popitgen \"<repo>/assets/Bubblix Set\" | popitgen --sheet FILE\n");
        return 2;
    }
    for (const popitgen::ContentFile& f : popitgen::AllContent()) {
        std::filesystem::path path = std::filesystem::path(argv[1]) / f.path;
        if (!Write(path, f.bytes)) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s  %zu bytes\n", path.c_str(), f.bytes.size());
    }
    return 0;
}
