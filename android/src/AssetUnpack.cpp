// Copies the packaged assets out of the APK with SDL's file access (AAssetManager underneath).
#include "android/src/AssetUnpack.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Files.h"

namespace torvix {

namespace {

// Copies each file named by a packaged list into a destination folder, unless an identical list is
// already stored there. The listed paths are all checked before the first write. The stored list
// doubles as the completion mark: it is removed before copying starts and written back after the
// last file. One buffer is reused from file to file, so ReadWhole empties it before filling it.
bool ReadWhole(const std::string& path, std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    out.clear();
    std::uint8_t buffer[64 * 1024];
    for (size_t n; (n = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0;)
        out.insert(out.end(), buffer, buffer + n);
    SDL_RWclose(rw);
    return true;
}

// A relative path inside the folder: no root, no "..", no empty part.
bool Contained(const std::string& path) {
    // A backslash is refused anywhere, because the split below knows only '/' and some platforms
    // treat both as separators.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::stringstream parts(path);
    // "a/../b" is refused at its second part, and "a//b" at the empty one between the slashes.
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

std::string Join(const std::string& root, const std::string& path) {
    // With an empty root a leading "/" would turn the relative path into an absolute one.
    return root.empty() ? path : root + "/" + path;
}

}  // namespace

UnpackResult UnpackAssets(const std::string& sourceRoot, const std::string& destination,
                          const std::string& list) {
    UnpackResult r;
    std::vector<std::uint8_t> listBytes;
    if (!ReadWhole(Join(sourceRoot, list), listBytes)) {
        r.error = "no " + list + " in the package";
        return r;
    }
    const std::string stamp = Join(destination, list);
    std::vector<std::uint8_t> stored;
    {
        std::ifstream in(stamp, std::ios::binary);
        // Without a stored list the stream yields no bytes, so the comparison below fails for a
        // list with content and the copy runs.
        stored.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::stringstream lines(std::string(listBytes.begin(), listBytes.end()));
    std::string line;
    std::getline(lines, line);  // the build's stamp
    std::vector<std::string> paths;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (!Contained(line)) {
            r.error = "the asset list names a path outside its folder: " + line;
            return r;
        }
        paths.push_back(line);
    }
    r.files = static_cast<int>(paths.size());
    // The first line is compared too, so a new build stamp forces a copy even when the paths are
    // unchanged.
    if (stored == listBytes) {
        r.ok = true;
        return r;
    }
    std::error_code ec;
    // A copy cut short must not leave an old list vouching for a mixture of old and new files.
    std::filesystem::remove(stamp, ec);
    std::vector<std::uint8_t> bytes;
    for (const std::string& path : paths) {
        if (!ReadWhole(Join(sourceRoot, path), bytes)) {
            r.error = "cannot read the packaged asset " + path + ": " + SDL_GetError();
            return r;
        }
        std::string error;
        if (!platform::WriteFileAtomically(Join(destination, path), bytes, &error)) {
            r.error = "cannot write " + path + ": " + error;
            return r;
        }
    }
    std::string error;
    if (!platform::WriteFileAtomically(stamp, listBytes, &error)) {
        r.error = "cannot write " + list + ": " + error;
        return r;
    }
    r.ok = true;
    r.copied = true;
    return r;
}

}  // namespace torvix
