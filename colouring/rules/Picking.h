// Which region a tap on the colouring picture means: the topmost highlighted region the point lies
// in, else the one whose nearest triangle centroid is closest within the tap tolerance. Templated
// over the shape's vertex type so the renderer's own meshes are searched without a copy.
#pragma once
#include <optional>
#include <vector>

#include "colouring/rules/VectorDrawing.h"

namespace colouring {

// The tap tolerance for a pan range `width` wide: (10 - width) / 10 x 0.2, and 0.2 when that is
// exactly 0. Squared picture units for the centroid test, plain units for the box test.
float UpdateBufferFactor(float width);
inline constexpr float kStartBufferFactor = 0.2f;

// A shape's distance to q: nullopt when q lies outside the shape's box grown by `buffer`, 0 when
// q is inside a triangle, else the smallest squared distance to a triangle's centroid.
template <class P>
std::optional<float> CalculateDistance(const Bounds& box, const std::vector<P>& verts,
                                       const std::vector<int>& indices, Point2 q, float buffer) {
    if (!(q.x > box.x - buffer && q.x < box.x + box.width + buffer && q.y > box.y - buffer &&
          q.y < box.y + box.height + buffer))
        return std::nullopt;
    auto s = [](Point2 p, Point2 a, Point2 b) {
        return (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
    };
    float best = -1;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const auto& A = verts[size_t(indices[t])];
        const auto& B = verts[size_t(indices[t + 1])];
        const auto& C = verts[size_t(indices[t + 2])];
        const Point2 a{A.x, A.y}, b{B.x, B.y}, c{C.x, C.y};
        const float d1 = s(q, a, b), d2 = s(q, b, c), d3 = s(q, c, a);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return 0.0f;
        const float cx = (a.x + b.x + c.x) / 3 - q.x, cy = (a.y + b.y + c.y) / 3 - q.y;
        const float d = cx * cx + cy * cy;
        if (best < 0 || d < best) best = d;
    }
    if (best < 0) return std::nullopt;  // a shape without triangles cannot be tapped
    return best;
}

// One shape as the picker sees it.
template <class P>
struct PickShape {
    Bounds bounds;
    const std::vector<P>* vertices = nullptr;
    const std::vector<int>* indices = nullptr;
    bool grey = false;  // only highlighted shapes (regions of the selected colour) take part
};

// The picked layer (index into `layers`, each a list of shapes), searching from the top layer
// (the last) down; nullopt when nothing is near enough.
template <class P>
std::optional<int> GetHighestLayer(const std::vector<std::vector<PickShape<P>>>& layers, Point2 q,
                                   float bufferFactor) {
    std::optional<int> bestLayer;
    float bestDistance = bufferFactor;
    for (int l = int(layers.size()) - 1; l >= 0; --l)
        for (const PickShape<P>& s : layers[size_t(l)]) {
            if (!s.grey || !s.vertices || !s.indices) continue;
            const auto d = CalculateDistance(s.bounds, *s.vertices, *s.indices, q, bufferFactor);
            if (!d) continue;
            if (*d == 0) return l;
            if (*d < bestDistance) {
                bestDistance = *d;
                bestLayer = l;
            }
        }
    return bestLayer;
}

}  // namespace colouring
