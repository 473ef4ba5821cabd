// Rounding uses the current (default: to nearest, ties to even) floating-point mode.
#include "nutsort/rules/PictureColor.h"

#include <bit>
#include <cmath>

namespace nutsort {

namespace {
float RoundChannel(float v) { return std::nearbyint(v * 10.0f) / 10.0f; }

std::int32_t H(float v) { return v == 0.0f ? 0 : std::bit_cast<std::int32_t>(v); }
}  // namespace

Rgba roundOffColor(Rgba c) {
    return {RoundChannel(c.r), RoundChannel(c.g), RoundChannel(c.b), RoundChannel(c.a)};
}

std::int32_t ColorHash(Rgba c) {
    // Left shifts wrap as on the original 32-bit integers; right shifts are arithmetic.
    const auto shl2 = static_cast<std::int32_t>(static_cast<std::uint32_t>(H(c.g)) << 2);
    return H(c.r) ^ shl2 ^ (H(c.b) >> 2) ^ (H(c.a) >> 1);
}

bool IsMarker(Rgba rounded) { return rounded.a >= 0.5f && ColorHash(rounded) == kMarkerHash; }

Rgba getGrayScaleColor(Rgba c) {
    const float v = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {v, v, v, 1.0f};
}

}  // namespace nutsort
