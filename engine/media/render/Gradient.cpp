// Key interpolation for gradients and curves.
#include "engine/media/render/Gradient.h"

namespace eng {
namespace {
// Finds the first key at or after `t` and blends from the key before it, so keys must stand in
// ascending time order. Both callers answer an empty list themselves, because `front()` needs a
// key.
template <class T, class L>
T EvaluateKeys(const std::vector<std::pair<float, T>>& keys, float t, L lerp) {
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            // Keys at 0.2 and 0.6 give k = 0.5 at t = 0.4; a span too small to divide by takes the
            // later key.
            float k = span > 1e-6f ? (t - keys[i - 1].first) / span : 1;
            return lerp(keys[i - 1].second, keys[i].second, k);
        }
    }
    return keys.back().second;
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    return EvaluateKeys(keys, t, [](const Color& a, const Color& b, float k) { return Lerp(a, b, k); });
}

float Curve::Evaluate(float t, float fallback) const {
    if (keys.empty()) return fallback;
    return EvaluateKeys(keys, t, [](float a, float b, float k) { return Lerp(a, b, k); });
}

}  // namespace eng
