// Replaces a file whole or not at all: temp file in the same folder, fsync, rename over the target.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace pinstool {

// On success the target holds exactly `bytes`, and survives a crash right after the call;
// on failure the earlier file, if any, is untouched and no temp file is left. Returns "" or the reason.
std::string WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace pinstool
