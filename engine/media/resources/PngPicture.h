// PNG pictures, checked before they are decoded: the file must carry the PNG signature (whatever its
// name says, no other format is tried), and the size its header states must fit a limit, so a tiny
// file that claims a huge picture is refused before any memory is spent on it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Texture;

// The largest side the game's pictures may have, in pixels (4096 x 4096 RGBA is 64 MB).
inline constexpr int kMaxPictureSide = 4096;

struct PngSize {
    int width = 0;
    int height = 0;
};

// The size in a PNG's header; nullopt with *error when the bytes are not a PNG or state no pixels.
std::optional<PngSize> ReadPngSize(const std::uint8_t* data, std::size_t size, std::string* error);

// Decodes PNG bytes into a texture when the header fits maxSide; null with *error otherwise. Errors
// describe the file ("not a PNG file", "a picture of 5000 x 20 pixels, over the limit ...").
std::shared_ptr<Texture> DecodePng(const std::vector<std::uint8_t>& bytes, int maxSide, std::string* error);

// Reads a PNG file (at most 64 MB) and decodes it as DecodePng does.
std::shared_ptr<Texture> LoadPngFile(const std::string& path, int maxSide, std::string* error);

}  // namespace eng
