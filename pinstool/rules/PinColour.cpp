// Float channel to byte, exactly as a texture's colour turns into a 4-byte colour.
#include "pinstool/rules/PinColour.h"

#include <cmath>

namespace pinstool {

std::uint8_t ChannelToByte(float unit) {
    if (!(unit > 0.0f)) return 0;  // also catches NaN
    if (unit >= 1.0f) return 255;
    // The product stays in float: doing it in double moves values that land exactly on .5.
    const float scaled = unit * 255.0f;
    const float below = std::floor(scaled);
    const float rest = scaled - below;  // exact: floor(scaled) is within a factor of two of scaled
    auto result = static_cast<int>(below);
    if (rest > 0.5f || (rest == 0.5f && result % 2 == 1)) ++result;
    return static_cast<std::uint8_t>(result);
}

colour ColourFromFloats(float r, float g, float b, float a) {
    return {ChannelToByte(r), ChannelToByte(g), ChannelToByte(b), ChannelToByte(a)};
}

}  // namespace pinstool
