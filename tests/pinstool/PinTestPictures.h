// Small pixel buffers for the tests, built from a function of (x, y) with y counted from the bottom.
#pragma once
#include <cstdint>
#include <functional>

#include "pinstool/rules/PinColour.h"
#include "pinstool/rules/PinPicture.h"

namespace pinstool::testing {

inline Rgba8Picture MakePicture(int width, int height, RowOrder rows,
                                const std::function<colour(int x, int y)>& pixel) {
    Rgba8Picture picture{width, height, rows, {}};
    picture.rgba.resize(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        const int row = rows == RowOrder::BottomFirst ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const colour c = pixel(x, y);
            std::uint8_t* p = &picture.rgba[static_cast<std::size_t>((row * width + x) * 4)];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return picture;
}

// Every pixel opaque, its colour telling where it is: r = 10 x + 1, g = 10 y + 1.
inline colour WhereColour(int x, int y) {
    return {static_cast<std::uint8_t>(10 * x + 1), static_cast<std::uint8_t>(10 * y + 1), 7, 255};
}

}  // namespace pinstool::testing
