// Resource folders, path checks and file loading.
#include "engine/media/resources/Resources.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/media/audio/AudioClip.h"
#include "engine/media/render/Texture.h"
#include "engine/media/resources/PngPicture.h"

namespace eng::Resources {
namespace fs = std::filesystem;

namespace {
// Resolves relative paths against the asset, streaming and persistent folders, and reads or writes
// files there. The folder settings are shared by the whole process, and a change applies to later
// calls. Asset and streaming loads check the path, find the file, read it whole under a size limit
// and then convert the bytes. Persistent reads and writes go through one path builder that also
// creates the folder; a write fills a temporary file and then renames it over the target.
struct Folders {
    std::string assets = "assets";
    std::optional<std::string> streaming;
    std::optional<std::string> persistent;
    bool persistentReady = false;
};
// Built on first use, so the folders can also be set or read while other globals are still being
// initialised.
Folders& F() {
    static Folders f;
    return f;
}

void Fail(std::string_view path, const std::string& why) {
    Log::Error(Str("resource \"", path, "\": ", why));
}

// The file for `rel` under `root`, trying the extensions when the name alone is not a file.
std::optional<fs::path> Locate(const std::string& root, std::string_view rel,
                               std::initializer_list<const char*> exts) {
    // The path check comes before any file system access, and the reason for a refusal is logged
    // under the relative path the caller gave.
    std::string why;
    if (!IsSafeRelativePath(rel, &why)) {
        Fail(rel, why);
        return std::nullopt;
    }
    std::error_code ec;
    fs::path base = fs::path(root) / fs::path(std::string(rel));
    // An exact file name wins over the extensions, which are then tried in the order given: "tune"
    // with both tune.wav and tune.ogg present loads the .wav.
    if (fs::is_regular_file(base, ec)) return base;
    for (const char* ext : exts) {
        fs::path p = base;
        // The extension is appended, not substituted, so a name with a dot survives: "icon.v2"
        // becomes "icon.v2.png".
        p += ext;
        if (fs::is_regular_file(p, ec)) return p;
    }
    Fail(rel, fs::is_directory(base, ec) ? "is a folder, not a file" : Str("not found in \"", root, "\""));
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> ReadWhole(const fs::path& file, std::string_view rel) {
    std::error_code ec;
    uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        Fail(rel, Str("cannot be read (", ec.message(), ")"));
        return std::nullopt;
    }
    // Checked before the vector is sized, so a huge file is refused without allocating for it.
    if (size > kMaxResourceBytes) {
        Fail(rel, Str("is too large (", size, " bytes)"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file passes, as reading zero bytes succeeds, and gives an empty vector rather than
    // nullopt. A short read is a failure.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        Fail(rel, "cannot be read");
        return std::nullopt;
    }
    return bytes;
}

std::string AsText(std::vector<uint8_t>&& bytes) { return std::string(bytes.begin(), bytes.end()); }
}  // namespace

// ---- Folders ----

void SetAssetRoot(std::string dir) { F().assets = std::move(dir); }
const std::string& assetRoot() { return F().assets; }
void SetStreamingAssetsPath(std::string dir) {
    if (dir.empty())
        F().streaming.reset();
    else
        F().streaming = std::move(dir);
}
std::string streamingAssetsPath() {
    // Worked out on each call while no override is set, so it follows SetAssetRoot: with root
    // "data" it is "data/streaming".
    return F().streaming ? *F().streaming : (fs::path(F().assets) / "streaming").string();
}

void SetPersistentDataPath(std::string dir) {
    if (dir.empty())
        F().persistent.reset();
    else
        F().persistent = std::move(dir);
    // Clearing the flag makes the next persistentDataPath call create the new folder.
    F().persistentReady = false;
}

std::string DefaultPersistentDataPath() {
#ifdef __ANDROID__
    if (const char* internal = SDL_AndroidGetInternalStoragePath()) return internal;
#endif
    // XDG: only an absolute XDG_DATA_HOME counts; otherwise its default under HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / kAppName).string();
    // An empty HOME is treated as unset; joined as it is, it would give a path relative to the
    // working folder.
    if (const char* home = std::getenv("HOME"); home && home[0])
        return (fs::path(home) / ".local" / "share" / kAppName).string();
    Log::Warning("neither XDG_DATA_HOME nor HOME is set; keeping player data in ./TorvixPuzzles-data");
    return std::string(kAppName) + "-data";
}

const std::string& persistentDataPath() {
    Folders& f = F();
    // The default is looked up once and then kept, so later changes to the environment have no
    // effect until the path is reset with an empty dir. The returned reference points at this
    // stored string; copy it if it must outlast a call to SetPersistentDataPath.
    if (!f.persistent) f.persistent = DefaultPersistentDataPath();
    if (!f.persistentReady) {
        std::error_code ec;
        fs::create_directories(*f.persistent, ec);
        if (ec)
            Log::Error(Str("persistent data folder \"", *f.persistent, "\" cannot be made: ", ec.message()));
        f.persistentReady = true;  // say it once; writes report their own failures
    }
    return *f.persistent;
}

// Judges the text alone and touches no file, so it also serves files that are yet to be written.
bool IsSafeRelativePath(std::string_view path, std::string* why) {
    auto no = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty()) return no("the path is empty");
    if (path.find('\0') != std::string_view::npos) return no("the path contains a NUL character");
    if (path[0] == '/' || path[0] == '\\') return no("absolute paths are not allowed");
    // Catches drive letters such as "C:", with or without a slash after them.
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':')
        return no("absolute paths are not allowed");
    size_t start = 0;
    while (start <= path.size()) {
        // Both slash kinds end a part, so "a\..\b" is split and refused just as "a/../b" is.
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        // Whole parts are compared: in "a/.." the second part starts at 2 and is refused, while
        // "a..b" is a single part and passes.
        if (path.substr(start, end - start) == "..")
            return no("the path may not climb out of its folder (\"..\")");
        // At the last part end equals the path's size, so start moves past it and the loop stops.
        // A trailing slash only adds one empty part, which passes.
        start = end + 1;
    }
    return true;
}

// ---- Assets ----

bool Exists(std::string_view path) {
    // Answers quietly, without logging. Unlike the loaders it tries no extensions, and it is true
    // for folders too.
    if (!IsSafeRelativePath(path)) return false;
    std::error_code ec;
    return fs::exists(fs::path(F().assets) / fs::path(std::string(path)), ec);
}

std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path) {
    auto file = Locate(F().assets, path, {});
    return file ? ReadWhole(*file, path) : std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    // With both present, the .txt file is chosen before the .json one.
    auto file = Locate(F().assets, path, {".txt", ".json"});
    if (!file) return std::nullopt;
    auto bytes = ReadWhole(*file, path);
    if (!bytes) return std::nullopt;
    return AsText(std::move(*bytes));
}

std::optional<nlohmann::json> LoadJson(std::string_view path, int maxDepth) {
    auto file = Locate(F().assets, path, {".json"});
    if (!file) return std::nullopt;
    auto bytes = ReadWhole(*file, path);
    if (!bytes) return std::nullopt;
    // The error text can be dropped because ParseJson has already logged it.
    return ParseJson(AsText(std::move(*bytes)), path, maxDepth).value;
}

std::shared_ptr<Texture> LoadTexture(std::string_view path) {
    auto file = Locate(F().assets, path, {".png"});
    if (!file) return nullptr;
    auto bytes = ReadWhole(*file, path);
    if (!bytes) return nullptr;
    std::string error;
    auto texture = DecodePng(*bytes, kMaxPictureSide, &error);
    if (!texture) {
        Fail(path, Str("is not a readable image (", error, ")"));
        return nullptr;
    }
    // The name is the file's name without folder or extension: "Levels/3.png" gives "3".
    texture->name = file->stem().string();
    return texture;
}

std::shared_ptr<AudioClip> LoadClip(std::string_view path) {
    auto file = Locate(F().assets, path, {".wav", ".ogg"});
    if (!file) return nullptr;
    auto bytes = ReadWhole(*file, path);
    if (!bytes) return nullptr;
    // A long clip (music) streams from the file instead of keeping its bytes.
    return AudioClip::FromMemory(std::move(*bytes), file->stem().string(), nullptr, file->string());
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> out;
    std::string why;
    // An empty folder means the asset root itself, so it skips the check, which would refuse an
    // empty path.
    if (!folder.empty() && !IsSafeRelativePath(folder, &why)) {
        Fail(folder, why);
        return out;
    }
    std::string ext(extension);
    // Makes "png" and ".png" mean the same, since the file system library reports extensions with
    // their dot.
    if (!ext.empty() && ext[0] != '.') ext.insert(ext.begin(), '.');
    std::error_code ec;
    fs::path dir = fs::path(F().assets) / fs::path(std::string(folder));
    // The error-code forms of opening and stepping keep a bad folder from throwing. If listing
    // fails part way, the names found so far are still returned after the error is logged.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // The comparison is case-sensitive: "A.PNG" is not listed for ".png".
        if (!ext.empty() && it->path().extension() != ext) continue;
        out.push_back(it->path().filename().string());
    }
    if (ec) Fail(folder, Str("cannot be listed (", ec.message(), ")"));
    // Folder order is unspecified, so sorting makes the result repeatable. It goes by character,
    // not by number: "10.png" comes before "2.png".
    std::sort(out.begin(), out.end());
    return out;
}

// ---- Streaming assets ----

std::optional<std::string> StreamingAssetPath(std::string_view path) {
    auto file = Locate(streamingAssetsPath(), path, {});
    return file ? std::optional<std::string>(file->string()) : std::nullopt;
}

std::optional<std::vector<uint8_t>> LoadStreamingBytes(std::string_view path) {
    auto file = Locate(streamingAssetsPath(), path, {});
    return file ? ReadWhole(*file, path) : std::nullopt;
}

std::optional<std::string> LoadStreamingText(std::string_view path) {
    auto bytes = LoadStreamingBytes(path);
    if (!bytes) return std::nullopt;
    return AsText(std::move(*bytes));
}

// ---- Persistent data ----

std::optional<std::string> PersistentPath(std::string_view path) {
    std::string why;
    if (!IsSafeRelativePath(path, &why)) {
        Log::Error(Str("persistent file \"", path, "\": ", why));
        return std::nullopt;
    }
    // Asking for the path also creates the persistent folder if needed, though not the subfolders
    // in path; the write below makes those.
    return (fs::path(persistentDataPath()) / fs::path(std::string(path))).string();
}

std::optional<std::vector<uint8_t>> ReadPersistentBytes(std::string_view path) {
    auto full = PersistentPath(path);
    if (!full) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*full, ec)) return std::nullopt;  // not saved yet: nothing to say
    return ReadWhole(*full, path);
}

std::optional<std::string> ReadPersistentText(std::string_view path) {
    auto bytes = ReadPersistentBytes(path);
    if (!bytes) return std::nullopt;
    return AsText(std::move(*bytes));
}

bool WritePersistentBytes(std::string_view path, const std::vector<uint8_t>& bytes) {
    auto full = PersistentPath(path);
    if (!full) return false;
    auto fail = [&](const std::string& why) {
        Log::Error(Str("persistent file \"", path, "\" not written: ", why));
        return false;
    };
    std::error_code ec;
    fs::path target(*full);
    fs::create_directories(target.parent_path(), ec);
    if (ec) return fail(ec.message());
    fs::path temp = target;
    // The temporary file sits beside the target, so the rename stays within one file system. The
    // process id keeps two running copies of the app from sharing one.
    temp += Str(".tmp-", ::getpid());
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return fail("cannot create a file there");
    // The order matters: fflush hands the C library's buffer to the system, and only then can
    // fsync push it to the disk. A failed step skips the rest.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0 &&
              ::fsync(::fileno(out)) == 0;
    // fclose stands first so that the file is closed even when ok is already false; its own
    // failure also counts.
    ok = std::fclose(out) == 0 && ok;
    // The rename replaces an existing target in one step, and only after all bytes are written, so
    // a failed write leaves the earlier save in place.
    if (ok) fs::rename(temp, target, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        return fail("the write failed (disk full or read-only?)");
    }
    return true;
}

bool WritePersistentText(std::string_view path, std::string_view text) {
    return WritePersistentBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace eng::Resources
