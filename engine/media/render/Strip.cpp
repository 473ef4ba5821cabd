// Polyline triangulation with edge fringes for anti-aliasing.
#include "engine/media/render/Strip.h"

namespace eng {
namespace {

// Turns a polyline into triangles with a solid core and a transparent outer edge. BuildStrip first
// drops repeated points, then emits a row of four vertices across the line at each remaining
// point, offset along the joint's mitre, and links neighbouring rows with three quads. Open strips
// can then get a fan at each end. Everything is appended, with indices counted from the vertices
// already present, so several strips can share the same buffers.
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }
Vec2 Norm(Vec2 v) {
    float l = v.Length();
    return l > 1e-6f ? v / l : Vec2{0, 0};
}

// Only alpha changes. At k = 0 the fringe keeps the core's colour, so the edge fades without
// shifting towards black.
Rgba8 WithAlphaScale(const Color& c, float k) {
    Color t = c;
    t.a *= k;
    return Rgba8::From(t);
}

}  // namespace

void BuildStrip(const std::vector<StripPoint>& in, bool loop, int capVertices, std::vector<Vertex>& verts,
                std::vector<int>& indices) {
    // Drop repeated points: they have no direction.
    std::vector<StripPoint> p;
    for (const StripPoint& s : in)
        if (p.empty() || (s.position - p.back().position).Length() > 0.01f) p.push_back(s);
    // A loop whose last point repeats the first would otherwise have a closing segment of almost
    // no length.
    if (loop && p.size() > 2 && (p.front().position - p.back().position).Length() <= 0.01f) p.pop_back();
    size_t n = p.size();
    if (n < 2) return;
    // Two points cannot enclose anything, so such a loop is drawn as an open line, caps included.
    loop = loop && n > 2;

    auto dirAt = [&](size_t i) {  // direction of segment i -> i+1
        return Norm(p[(i + 1) % n].position - p[i].position);
    };
    int base = int(verts.size());
    // A loop emits its first row again at the end: 4 points give 5 rows and 4 segments, with no
    // wrap-around in the index code.
    size_t rows = loop ? n + 1 : n;
    for (size_t r = 0; r < rows; ++r) {
        size_t i = r % n;
        Vec2 dPrev, dNext;
        bool hasPrev = loop || i > 0, hasNext = loop || i + 1 < n;
        if (hasPrev) dPrev = dirAt((i + n - 1) % n);
        if (hasNext) dNext = dirAt(i);
        if (!hasPrev) dPrev = dNext;
        if (!hasNext) dNext = dPrev;
        Vec2 nPrev = Perp(dPrev), nNext = Perp(dNext);
        Vec2 miter = Norm(nPrev + nNext);
        if (miter.Length() < 0.5f) miter = nNext;  // a full turn back
        float cosHalf = miter.x * nNext.x + miter.y * nNext.y;
        // Lengthening by 1 / cosHalf keeps the width constant through a joint: about 1.41 at a
        // right angle. The limit of 3 takes over once cosHalf falls below 1/3.
        float scale = std::min(1 / std::max(cosHalf, 0.2f), 3.0f);  // limit spikes at sharp turns
        float half = std::max(0.0f, p[i].width / 2);
        // Thinner than a pixel: keep a one-pixel line and fade it instead.
        float alphaScale = std::min(1.0f, half * 2);
        // Width 4 gives core 1.5 and outer 2.5. Width 0.5 gives core 0, outer 1 and half the
        // alpha.
        float core = std::max(0.0f, half - 0.5f);
        float outer = std::max(half + 0.5f, 1.0f);
        Vec2 c = p[i].position;
        Rgba8 solid = WithAlphaScale(p[i].color, alphaScale), clear = WithAlphaScale(p[i].color, 0);
        verts.push_back({c + miter * (outer * scale), clear, {0, 0}});
        verts.push_back({c + miter * (core * scale), solid, {0, 0}});
        verts.push_back({c - miter * (core * scale), solid, {0, 0}});
        verts.push_back({c - miter * (outer * scale), clear, {0, 0}});
    }
    for (size_t r = 0; r + 1 < rows; ++r) {
        int a = base + int(r) * 4, b = a + 4;
        for (int k = 0; k < 3; ++k) {
            indices.insert(indices.end(), {a + k, b + k, b + k + 1, a + k, b + k + 1, a + k + 1});
        }
    }
    if (loop || capVertices <= 0) return;
    // Round caps: half discs around the end points, with the same fringe.
    auto cap = [&](const StripPoint& s, Vec2 outward) {
        float half = std::max(0.0f, s.width / 2);
        float alphaScale = std::min(1.0f, half * 2);
        float core = std::max(0.0f, half - 0.5f), outer = std::max(half + 0.5f, 1.0f);
        Rgba8 solid = WithAlphaScale(s.color, alphaScale), clear = WithAlphaScale(s.color, 0);
        int centre = int(verts.size());
        verts.push_back({s.position, solid, {0, 0}});
        Vec2 side = Perp(outward);
        // At least two steps, so the smallest cap still has a point at its tip.
        int steps = std::max(2, capVertices + 1);
        for (int k = 0; k <= steps; ++k) {
            float a = kPi * k / steps;  // from one side, round the end, to the other
            Vec2 d = side * std::cos(a) + outward * std::sin(a);
            verts.push_back({s.position + d * core, solid, {0, 0}});
            verts.push_back({s.position + d * outer, clear, {0, 0}});
        }
        for (int k = 0; k < steps; ++k) {
            int i0 = centre + 1 + k * 2, i1 = i0 + 2;
            // One triangle of the solid fan from the centre, then two for the fringe quad outside
            // it.
            indices.insert(indices.end(), {centre, i0, i1, i0, i0 + 1, i1 + 1, i0, i1 + 1, i1});
        }
    };
    // End rows have a mitre scale of 1, so the cap's first and last rim points land on the row's
    // own vertices.
    cap(p.back(), dirAt(n - 2));
    cap(p.front(), -dirAt(0));
}

}  // namespace eng
