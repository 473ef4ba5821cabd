// Colour and value curves over a 0..1 parameter (line length, particle life).
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Colour keys at times 0..1, linearly blended; no keys: white.
struct Gradient {
    std::vector<std::pair<float, Color>> keys;

    Gradient() = default;
    Gradient(Color from, Color to) : keys{{0.0f, from}, {1.0f, to}} {}
    bool empty() const { return keys.empty(); }
    Color Evaluate(float t) const;
};

// Value keys at times 0..1, linearly blended; no keys: `fallback`.
struct Curve {
    std::vector<std::pair<float, float>> keys;

    Curve() = default;
    Curve(float from, float to) : keys{{0.0f, from}, {1.0f, to}} {}
    float Evaluate(float t, float fallback = 1) const;
};

}  // namespace eng
