// Level-picture colours: the one-decimal rounding that groups pixels into nut colours, and the
// colour hash by which marker pixels (locked multi nuts) are recognised.
#pragma once

#include <cstdint>

namespace nutsort {

// Straight-alpha colour with channels in 0..1 (single precision, as pictures are read).
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// Every channel times 10, rounded half to even, divided by 10: one of 0.0, 0.1, ..., 1.0.
Rgba roundOffColor(Rgba c);

// H(r) ^ (H(g) << 2) ^ (H(b) >> 2) ^ (H(a) >> 1) on signed 32-bit values, H being the float's bit
// pattern (0 for a zero channel, so -0 and +0 agree).
std::int32_t ColorHash(Rgba c);

inline constexpr std::int32_t kMarkerHash = -692060167;

// A nut pixel (alpha >= 0.5) whose rounded colour hashes to the marker value.
bool IsMarker(Rgba rounded);

// Opaque enough to become a nut.
inline bool IsNutPixel(Rgba c) { return c.a >= 0.5f; }

// 0.299 r + 0.587 g + 0.114 b as an opaque grey: unsolved nuts in the overview picture.
Rgba getGrayScaleColor(Rgba c);

}  // namespace nutsort
