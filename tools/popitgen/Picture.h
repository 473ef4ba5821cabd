// An RGBA picture as PNG stores it: 4 bytes a pixel, top row first, straight (not premultiplied)
// alpha.
#pragma once
#include <cstdint>
#include <vector>

namespace popitgen {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace popitgen
