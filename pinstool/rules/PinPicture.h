// Pixel buffers handed to the pin maker: RGBA, row by row, with the order of the rows stated.
#pragma once
#include <cstdint>
#include <vector>

namespace pinstool {

// Row 0 of the buffer is the picture's top row in PNG files and in SDL surfaces;
// a source that stores the bottom row first says so. Pins are numbered bottom-up either way.
enum class RowOrder { TopFirst, BottomFirst };

// 4 bytes per pixel (r, g, b, a), width * height pixels, rows without padding.
struct Rgba8Picture {
    int width = 0;
    int height = 0;
    RowOrder rows = RowOrder::TopFirst;
    std::vector<std::uint8_t> rgba;
};

// 4 floats per pixel (r, g, b, a), each nominally 0..1, for textures that keep float colours.
struct RgbaFloatPicture {
    int width = 0;
    int height = 0;
    RowOrder rows = RowOrder::TopFirst;
    std::vector<float> rgba;
};

}  // namespace pinstool
