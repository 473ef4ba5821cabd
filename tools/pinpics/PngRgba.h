// Minimal PNG for 8-bit RGBA pictures: writes them, and reads back files of that one kind.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pinpics {

// Non-interlaced, colour type 6, depth 8, every row filtered with "None"; same bytes for the same pixels.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    std::string error;               // "" when decoded
};

// Reads 8-bit RGBA, non-interlaced PNGs with any row filter; checks every CRC. At most 4096 x 4096.
DecodedPng DecodePng(const std::vector<std::uint8_t>& file);

}  // namespace pinpics
