// Small formulas of the colouring screen: label depth, far clip, brightness.
#pragma once
#include "colouring/rules/Rgba32.h"

namespace colouring {

// Depth of a label of local scale `scaleX` (canvas units): 0 for 0.2357 and larger, up to 4000 for
// 0, so the far clip hides the labels of small regions until the player zooms in.
float LabelDepth(float scaleX);
// The camera's far clip for an orthographic size: 110 at size 4, 20 at size 12.
float FarClipForSize(float orthographicSize);
// (299 r + 587 g + 114 b) / 1000, channels 0..1.
float GetBrightnessValue(RgbaF c);
// k >= 0 lightens towards white by k, k < 0 darkens by -k; alpha becomes 1.
RgbaF ChangeColorBrightness(RgbaF c, float k);
// Buttons show dark number text on colours brighter than this.
inline constexpr float kBrightButton = 0.6f;

}  // namespace colouring
