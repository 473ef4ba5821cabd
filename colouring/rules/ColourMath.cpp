/*
 * Computes label depth, far clip and colour brightness from the arguments alone, with no shared
 * state.
 */
#include "colouring/rules/ColourMath.h"

#include <algorithm>

namespace colouring {

float LabelDepth(float scaleX) { return std::clamp(4000.0f - 4000.0f * scaleX / 0.2357f, 0.0f, 4000.0f); }

float FarClipForSize(float size) { return 110.0f + (size - 4.0f) * (-0.125f) * 90.0f; }

float GetBrightnessValue(RgbaF c) { return (299.0f * c.r + 587.0f * c.g + 114.0f * c.b) / 1000.0f; }

RgbaF ChangeColorBrightness(RgbaF c, float k) {
    // With k = 0.5 a channel of 0.2 rises to 0.6; with k = -0.5 it falls to 0.1.
    auto ch = [k](float v) { return k >= 0 ? v + (1 - v) * k : v * (1 + k); };
    return {ch(c.r), ch(c.g), ch(c.b), 1.0f};
}

}  // namespace colouring
