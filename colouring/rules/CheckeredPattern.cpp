/*
 * Builds two small RGBA checkerboards, each returned as a new byte vector with rows packed one
 * after another. Both choose a pixel's shade from the parity of its square's column plus row, and
 * no state is kept.
 */
#include "colouring/rules/CheckeredPattern.h"

#include <cstddef>

namespace colouring {

std::vector<uint8_t> CheckeredPatternPixels() {
    std::vector<uint8_t> px(std::size_t(kCheckerSize) * kCheckerSize * 4);
    for (int y = 0; y < kCheckerSize; ++y)
        for (int x = 0; x < kCheckerSize; ++x) {
            // Pixel (5, 2) lies in square (1, 0), sum 1, so it is dark; (5, 6) lies in square (1,
            // 1), sum 2, so it is light.
            const bool light = ((x / kCheckerSquare) + (y / kCheckerSquare)) % 2 == 0;
            const uint8_t v = light ? 250 : 50;
            uint8_t* p = &px[(std::size_t(y) * kCheckerSize + std::size_t(x)) * 4];
            p[0] = p[1] = p[2] = p[3] = v;
        }
    return px;
}

}  // namespace colouring

namespace colouring {

std::vector<uint8_t> HighlightPatternPixels() {
    std::vector<uint8_t> px(std::size_t(kHighlightSize) * kHighlightSize * 4);
    for (int y = 0; y < kHighlightSize; ++y)
        for (int x = 0; x < kHighlightSize; ++x) {
            // Ten squares a side is an even number, so copies laid edge to edge keep alternating.
            const bool light = ((x / 4) + (y / 4)) % 2 == 0;
            uint8_t* p = &px[(std::size_t(y) * kHighlightSize + std::size_t(x)) * 4];
            p[0] = p[1] = p[2] = light ? 255 : 185;
            p[3] = 255;
        }
    return px;
}

}  // namespace colouring
