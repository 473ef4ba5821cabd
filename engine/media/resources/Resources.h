// Loading by relative path from the app's three folders: the shipped assets, the streaming assets
// (bundles) and the player's persistent data folder.
//
// Paths are relative with '/' separators and may not climb out of their folder: absolute paths
// and ".." parts are refused. A missing, unreadable or malformed resource is a logged error and an
// empty result, never an exception. A path may leave out its extension: LoadTexture("Spindar
// Levels/3") finds "Spindar Levels/3.png". Every call reads the file again (textures are
// writable, so copies are not shared).
//
// Folders: app/ sets the asset root (the build assembles it in <build>/assets); the streaming
// assets live in <asset root>/streaming unless set; the persistent folder is
// $XDG_DATA_HOME/TorvixPuzzles, else ~/.local/share/TorvixPuzzles, unless app/ passes --data-dir.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/media/resources/Json.h"

namespace eng {

class Texture;
class AudioClip;

namespace Resources {

inline constexpr const char* kAppName = "TorvixPuzzles";
// Files larger than this are refused (a phone game ships nothing near it).
inline constexpr uintmax_t kMaxResourceBytes = 64u << 20;

void SetAssetRoot(std::string dir);
const std::string& assetRoot();  // default "assets" (relative to the working folder)
// An empty dir goes back to the default.
void SetStreamingAssetsPath(std::string dir);
std::string streamingAssetsPath();
// The folder is created when first asked for. An empty dir goes back to the default.
void SetPersistentDataPath(std::string dir);
const std::string& persistentDataPath();
// Where the persistent folder is without an override, from the environment.
std::string DefaultPersistentDataPath();

// Whether `path` is relative and stays inside its folder; `why` says what is wrong.
bool IsSafeRelativePath(std::string_view path, std::string* why = nullptr);

// ---- Assets ----
bool Exists(std::string_view path);
std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
std::optional<std::string> LoadText(std::string_view path);  // also tries .txt, .json
std::optional<nlohmann::json> LoadJson(std::string_view path, int maxDepth = kMaxJsonDepth);  // .json
// PNG only (by its signature), at most kMaxPictureSide a side; null with a logged reason otherwise.
std::shared_ptr<Texture> LoadTexture(std::string_view path);  // .png
std::shared_ptr<AudioClip> LoadClip(std::string_view path);   // .wav, .ogg; null on failure
// File names (with extension) directly inside an asset folder, sorted; optionally one extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension = "");

// ---- Streaming assets ----
// The full path of an existing file there (bundle readers open it themselves).
std::optional<std::string> StreamingAssetPath(std::string_view path);
std::optional<std::vector<uint8_t>> LoadStreamingBytes(std::string_view path);
std::optional<std::string> LoadStreamingText(std::string_view path);

// ---- Persistent data ----
// The full path inside the persistent folder (the file need not exist).
std::optional<std::string> PersistentPath(std::string_view path);
std::optional<std::string> ReadPersistentText(std::string_view path);
std::optional<std::vector<uint8_t>> ReadPersistentBytes(std::string_view path);
// Written through a temporary file and a rename, so a crash never leaves half a file; missing
// folders are created.
bool WritePersistentBytes(std::string_view path, const std::vector<uint8_t>& bytes);
bool WritePersistentText(std::string_view path, std::string_view text);

}  // namespace Resources
}  // namespace eng
