// Sutherland-Hodgman against the four edges of the rectangle, one triangle at a time.
#include "engine/media/render/ClipGeometry.h"

#include <cmath>

namespace eng {
namespace {

// Cuts indexed triangles to a rectangle and appends what is left to the caller's buffers.
// ClipTriangles passes each triangle through ClipEdge once per side, the output polygon of one
// side being the input of the next, and Mix makes the new vertices where an outline crosses a
// side. ReachesFar is a separate, cheaper test that callers can use to decide whether to clip.
Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    Vertex v;
    v.position = Lerp(a.position, b.position, t);
    v.uv = Lerp(a.uv, b.uv, t);
    v.color = {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
               channel(a.color.a, b.color.a)};
    return v;
}

// Keeps the side of one edge where `inside` (a signed distance) is >= 0.
template <class Dist>
void ClipEdge(std::vector<Vertex>& poly, std::vector<Vertex>& scratch, Dist inside) {
    scratch.clear();
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vertex& a = poly[i];
        const Vertex& b = poly[(i + 1) % poly.size()];
        const float da = inside(a.position), db = inside(b.position);
        if (da >= 0) scratch.push_back(a);
        // The ends lie on different sides, so da - db can't be zero and t stays within 0 to 1. For
        // da = 3 and db = -1, t is 0.75, three quarters of the way to b.
        if ((da >= 0) != (db >= 0)) scratch.push_back(Mix(a, b, da / (da - db)));
    }
    poly.swap(scratch);
}

}  // namespace

bool ReachesFar(const Vertex* v, std::size_t count, const Rect& bounds, float reach) {
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = v[i].position;
        // A vertex exactly `reach` away doesn't count, as the comparisons are strict.
        if (p.x < bounds.x - reach || p.y < bounds.y - reach || p.x > bounds.x + bounds.w + reach ||
            p.y > bounds.y + bounds.h + reach)
            return true;
    }
    return false;
}

void ClipTriangles(const Vertex* v, const int* indices, std::size_t indexCount, const Rect& bounds,
                   std::vector<Vertex>& outV, std::vector<int>& outIdx) {
    std::vector<Vertex> poly, scratch;
    const float left = bounds.x, top = bounds.y, right = bounds.x + bounds.w, bottom = bounds.y + bounds.h;
    // One or two leftover indices at the end are ignored.
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
        poly = {v[indices[i]], v[indices[i + 1]], v[indices[i + 2]]};
        ClipEdge(poly, scratch, [left](Vec2 p) { return p.x - left; });
        if (poly.empty()) continue;
        ClipEdge(poly, scratch, [right](Vec2 p) { return right - p.x; });
        if (poly.empty()) continue;
        ClipEdge(poly, scratch, [top](Vec2 p) { return p.y - top; });
        if (poly.empty()) continue;
        ClipEdge(poly, scratch, [bottom](Vec2 p) { return bottom - p.y; });
        if (poly.size() < 3) continue;
        // Taken before the insert, so the new indices skip vertices already in `outV`.
        const int base = static_cast<int>(outV.size());
        outV.insert(outV.end(), poly.begin(), poly.end());
        // A triangle cut by straight edges stays convex, so a fan from its first vertex covers it:
        // five vertices give (0,1,2), (0,2,3) and (0,3,4).
        for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
            outIdx.push_back(base);
            outIdx.push_back(base + static_cast<int>(k));
            outIdx.push_back(base + static_cast<int>(k + 1));
        }
    }
}

}  // namespace eng
