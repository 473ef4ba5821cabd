// An 8-bit RGBA colour as pictures, palettes and fills store it.
#pragma once
#include <cstdint>

namespace colouring {

struct Rgba32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Rgba32&) const = default;
    static constexpr Rgba32 Black() { return {0, 0, 0, 255}; }
    static constexpr Rgba32 White() { return {255, 255, 255, 255}; }
};

// A colour with float channels 0..1 (custom colours, brightness rules).
struct RgbaF {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const RgbaF&) const = default;
};

inline RgbaF ToFloat(Rgba32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
// Rounds each channel to the nearest of the 256 steps, clamped to 0..1 first.
Rgba32 ToBytes(RgbaF c);

}  // namespace colouring
