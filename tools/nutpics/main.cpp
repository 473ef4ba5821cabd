// Writes every nut-puzzle level picture as <number>.png into the folder given on the command line.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "NutPictures.h"
#include "PngRgba.h"

namespace {

// A contact sheet for looking at the pictures: `count` pictures from `first`, 8 a row, each pixel
// drawn 10 x 10 on the puzzle's teal.
int WriteSheet(const std::string& file, int first, int count) {
    // A cell is 24 x 10 + 20 = 260 pixels square, ten pixels of margin round a 24-pixel picture. A
    // bigger picture would run into the next cell, so the 24 has to grow with the art.
    constexpr int kScale = 10, kCell = 24 * kScale + 20, kCols = 8;
    // Rounds up, so 9 pictures take (9 + 7) / 8 = 2 rows.
    const int rows = (count + kCols - 1) / kCols;
    const int w = kCols * kCell, h = rows * kCell;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 40;
        rgba[i + 1] = 110;
        rgba[i + 2] = 110;
        rgba[i + 3] = 255;
    }
    for (int k = 0; k < count; ++k) {
        const nutpics::Picture p = nutpics::MakePicture(first + k);
        const int ox = (k % kCols) * kCell + 10, oy = (k / kCols) * kCell + 10;
        for (int y = 0; y < p.height * kScale; ++y)
            for (int x = 0; x < p.width * kScale; ++x) {
                // Integer division repeats each source pixel: x from 0 to 9 reads column 0, 10 to
                // 19 column 1.
                const size_t s = static_cast<size_t>(((y / kScale) * p.width + x / kScale) * 4);
                // Fully transparent pixels leave the teal showing. The rest are copied as they
                // are, alpha included, with no blending.
                if (p.rgba[s + 3] == 0) continue;
                const size_t d = static_cast<size_t>(((oy + y) * w + ox + x) * 4);
                for (int c = 0; c < 4; ++c)
                    rgba[d + static_cast<size_t>(c)] = p.rgba[s + static_cast<size_t>(c)];
            }
    }
    const auto bytes = pinpics::EncodePng(w, h, rgba);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream turns false if either the open or the write failed, and this value becomes the
    // exit code.
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // std::stoi throws on text that is not a number.
    if (argc == 5 && std::string(argv[1]) == "--sheet")
        return WriteSheet(argv[2], std::stoi(argv[3]), std::stoi(argv[4]));
    if (argc != 2) {
        std::fprintf(stderr, "usage: nutpics OUTPUT_FOLDER | nutpics --sheet FILE FIRST COUNT\n");
        return 2;
    }
    for (const nutpics::Picture& picture : nutpics::AllPictures()) {
        const std::string path = std::string(argv[1]) + "/" + std::to_string(picture.number) + ".png";
        const auto bytes = pinpics::EncodePng(picture.width, picture.height, picture.rgba);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The folder must exist already, since ofstream creates files but no directories. The
        // first failure ends the run and leaves the earlier pictures in place.
        if (!out) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s  %dx%d  %s\n", path.c_str(), picture.width, picture.height, picture.name.c_str());
    }
    return 0;
}
