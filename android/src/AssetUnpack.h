// The game reads its assets from a folder; on a phone they are inside the APK. The first start
// after an install or update copies them, as the packaged list names them, into the files folder.
#pragma once
#include <string>

namespace torvix {

struct UnpackResult {
    bool ok = false;
    bool copied = false;  // false: the folder already held this list's files
    int files = 0;
    std::string error;
};

// Reads `list` ("assets.list": a first line that changes with every build, then one relative
// path a line) and each file it names through SDL's file access, relative to `sourceRoot` (""
// on a phone: the APK's assets), and writes them under `destination`. The list is stored beside
// them last, so a start cut short copies again. Paths that leave the folder are refused.
UnpackResult UnpackAssets(const std::string& sourceRoot, const std::string& destination,
                          const std::string& list = "assets.list");

}  // namespace torvix
