// The 4-byte colour of pins and lines, and the float-to-byte conversion pictures go through.
#pragma once
#include <cstdint>

namespace pinstool {

// Same record in memory and in the level file: four bytes, written as integers 0..255.
struct colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const colour&) const = default;
};

// One channel given as 0..1 becomes a byte: clamped to [0, 1], times 255 in float,
// rounded to the nearest integer with halves going to the even one (25.5 -> 26, 2.5 -> 2).
// NaN counts as 0 so a broken pixel never turns into an undefined byte.
std::uint8_t ChannelToByte(float unit);

colour ColourFromFloats(float r, float g, float b, float a);

}  // namespace pinstool
