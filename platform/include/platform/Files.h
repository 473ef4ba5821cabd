// Small file helpers shared by the services: safe names, time stamps, whole-file writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Makes a caller's file (or folder) name safe to join to a folder: the result
// is one path component that cannot climb out of it. Path separators, NUL and
// control characters become '_', leading dots become '_' (so no "..", no
// hidden files), the length is capped at 200 bytes; an empty result becomes
// `fallback`.
std::string SanitiseFileName(std::string_view name, std::string_view fallback = "unnamed");

// The text with every invalid UTF-8 sequence replaced by U+FFFD, so it can
// go into JSON.
std::string ToValidUtf8(std::string_view text);

// UTC time stamp for file names, e.g. "20250131T235959Z".
std::string FileTimeStamp();
// Local time formatted with strftime (e.g. "%Y-%m-%d_%H-%M-%S").
std::string LocalTimeText(const char* format);

// Writes bytes to path through a temporary file in the same folder, fsyncs
// and renames it over path, so a reader never sees half a file. Creates
// missing folders. Returns false (and sets *error) on failure.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error);

// Creates dir and its parents; false with *error when it cannot be made or is
// not a folder.
bool EnsureDirectory(const std::string& dir, std::string* error);

// A path next to `path` that does not exist yet: path + suffix, else
// path + suffix + "-1", "-2", ...
std::string UnusedPath(const std::string& path, const std::string& suffix);

}  // namespace platform
