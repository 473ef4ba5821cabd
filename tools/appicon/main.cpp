// Writes the launcher icons into an Android resource folder: appicon OUT_RES_DIR
// (OUT_RES_DIR/mipmap-*/ic_launcher.png and ic_launcher_round.png, and OUT_RES_DIR/../store-icon.png).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppIcon.h"
#include "PngRgba.h"

namespace {

bool Write(const std::filesystem::path& path, int size, appicon::Shape shape) {
    // Must come before the stream is opened: std::ofstream creates a file but not its missing
    // folders. A failure here throws instead of returning false.
    std::filesystem::create_directories(path.parent_path());
    const auto png = pinpics::EncodePng(size, size, appicon::DrawIcon(size, shape));
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) std::fprintf(stderr, "appicon: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: appicon OUT_RES_DIR\n");
        // Exit code 2 means wrong usage, 1 means at least one icon could not be written.
        return 2;
    }
    const std::filesystem::path res = argv[1];
    bool ok = true;
    for (const auto& d : appicon::kDensities) {
        // The &= does not short-circuit, so one failed icon is remembered while the remaining ones
        // are still attempted.
        ok &= Write(res / d.folder / "ic_launcher.png", d.size, appicon::Shape::kSquare);
        ok &= Write(res / d.folder / "ic_launcher_round.png", d.size, appicon::Shape::kRound);
    }
    ok &= Write(res.parent_path() / "store-icon.png", 512, appicon::Shape::kSquare);
    return ok ? 0 : 1;
}
