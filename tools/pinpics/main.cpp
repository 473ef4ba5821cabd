// Writes every pins-tool picture as <number>.png into the folder given on the command line.
#include <cstdio>
#include <fstream>
#include <string>

#include "PinPictures.h"
#include "PngRgba.h"

// Encodes the pictures one after another and stops with 1 at the first that is rejected or cannot
// be written, leaving the earlier files in place. The output folder must already exist, because
// opening a file stream does not create it.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pinpics OUTPUT_FOLDER\n");
        return 2;
    }
    for (const pinpics::Picture& picture : pinpics::AllPictures()) {
        // Zero width is how FromGrid reports a rejected grid.
        if (picture.width == 0) {
            std::fprintf(stderr, "picture %d (%s) has a ragged row or an unknown colour\n", picture.number,
                         picture.name.c_str());
            return 1;
        }
        const std::string path = std::string(argv[1]) + "/" + std::to_string(picture.number) + ".png";
        const auto bytes = pinpics::EncodePng(picture.width, picture.height, picture.rgba);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Also catches a failed open, since the stream keeps its fail state through the write.
        if (!out) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s  %dx%d  %s\n", path.c_str(), picture.width, picture.height, picture.name.c_str());
    }
    return 0;
}
