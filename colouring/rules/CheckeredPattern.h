// The highlight checkerboard: 32 x 32 RGBA pixels in 4 x 4 squares alternating (250, 250, 250,
// 250) and (50, 50, 50, 50), the light square at pixel (0, 0).
#pragma once
#include <cstdint>
#include <vector>

namespace colouring {

inline constexpr int kCheckerSize = 32;
inline constexpr int kCheckerSquare = 4;
// Row by row from pixel row 0, 4 bytes per pixel.
std::vector<uint8_t> CheckeredPatternPixels();

}  // namespace colouring

namespace colouring {

// The highlight on candidate regions: 40 x 40 pixels in 4 x 4 squares alternating white and
// light grey (185), white at pixel (0, 0), opaque.
inline constexpr int kHighlightSize = 40;
std::vector<uint8_t> HighlightPatternPixels();

}  // namespace colouring
