// GLU reports triangles one vertex at a time; the edge-flag callback keeps it from producing fans
// and strips, so every three vertices form one triangle.
#include "Tessellate.h"

#include <GL/glu.h>

#include <array>
#include <cstdint>

#include <cmath>
#include <deque>

namespace colourprep {

namespace {

// Turns outlines into triangle lists, one way for fills and another for strokes. TessellateFill
// feeds contours to GLU, whose callbacks gather the result in a TessState: each vertex travels
// through GLU as an index into out.vertices packed into the data pointer, OnVertex groups those
// indices in threes, and OnCombine appends vertices for crossings. The vertices in use are then
// renumbered into the returned Triangles. TessellateStroke needs no GLU: it lays cross-sections
// along each contour and joins neighbours with quads, so a stroke that crosses itself gives
// overlapping triangles.
struct TessState {
    Triangles out;
    std::deque<std::array<GLdouble, 3>> extra;  // vertices made where edges cross (stable addresses)
    std::vector<int> pending;
};

void OnBegin(GLenum, void*) {}
void OnEdgeFlag(GLboolean, void*) {}
void OnVertex(void* data, void* user) {
    auto* st = static_cast<TessState*>(user);
    st->pending.push_back(static_cast<int>(reinterpret_cast<intptr_t>(data)));
    if (st->pending.size() == 3) {
        for (int i : st->pending) st->out.indices.push_back(i);
        st->pending.clear();
    }
}
void OnEnd(void* user) { static_cast<TessState*>(user)->pending.clear(); }
void OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** outData, void* user) {
    auto* st = static_cast<TessState*>(user);
    // The new vertex goes after the ones already stored, and GLU hands this index back to OnVertex
    // like that of an input point.
    const int idx = static_cast<int>(st->out.vertices.size());
    st->out.vertices.push_back({float(coords[0]), float(coords[1])});
    *outData = reinterpret_cast<void*>(static_cast<intptr_t>(idx));
}
void OnError(GLenum, void*) {}

}  // namespace

Triangles TessellateFill(const std::vector<Contour>& contours, FillRule rule) {
    TessState st;
    GLUtesselator* tess = gluNewTess();
    if (!tess) return {};
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(OnBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(OnEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(OnVertex));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(OnEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(OnCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(OnError));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE,
                    rule == FillRule::EvenOdd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
    // Fixes the plane as z = 0 facing +z, so GLU need not work out a normal from the points.
    gluTessNormal(tess, 0, 0, 1);
    // GLU keeps pointers to the coordinates until the polygon ends.
    std::vector<std::array<GLdouble, 3>> coords;
    size_t total = 0;
    for (const Contour& c : contours) total += c.points.size();
    // Room for every point is reserved up front: a reallocation while adding points would move the
    // coordinates GLU already points to.
    coords.reserve(total);
    gluTessBeginPolygon(tess, &st);
    for (const Contour& c : contours) {
        // Fewer than three points enclose no area. Longer contours are filled as closed whatever
        // their closed flag says, since GLU joins the last point to the first.
        if (c.points.size() < 3) continue;
        gluTessBeginContour(tess);
        for (Point2 p : c.points) {
            const int idx = static_cast<int>(st.out.vertices.size());
            st.out.vertices.push_back(p);
            coords.push_back({p.x, p.y, 0});
            gluTessVertex(tess, coords.back().data(), reinterpret_cast<void*>(static_cast<intptr_t>(idx)));
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    // Drop vertices no triangle uses so files stay small.
    std::vector<int> remap(st.out.vertices.size(), -1);
    Triangles t;
    for (int i : st.out.indices) {
        // -1 marks a vertex not yet copied; the first use gives it the next free number, so
        // indices 5, 2, 5 become 0, 1, 0.
        if (remap[size_t(i)] < 0) {
            remap[size_t(i)] = static_cast<int>(t.vertices.size());
            t.vertices.push_back(st.out.vertices[size_t(i)]);
        }
        t.indices.push_back(remap[size_t(i)]);
    }
    return t;
}

Triangles TessellateStroke(const std::vector<Contour>& contours, float width) {
    // Each point becomes one cross-section (two vertices on a mitred normal), or two at sharp
    // corners (one per segment, the quad between them a bevel); consecutive sections make quads.
    Triangles t;
    const float h = width / 2;
    auto normal = [](Point2 a, Point2 b) {
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // A zero-length segment has no direction, so it gets a zero normal instead of a division
        // by zero.
        return len > 0 ? Point2{-dy / len, dx / len} : Point2{0, 0};
    };
    for (const Contour& c : contours) {
        const size_t n = c.points.size();
        // The end sections read points[1] and points[n - 2], and k - 1 below must not wrap, so at
        // least two points are needed.
        if (n < 2) continue;
        std::vector<std::pair<Point2, Point2>> sections;
        auto section = [&](Point2 p, Point2 nr, float len) {
            sections.push_back({{p.x + nr.x * len, p.y + nr.y * len}, {p.x - nr.x * len, p.y - nr.y * len}});
        };
        for (size_t i = 0; i < n; ++i) {
            const Point2 p = c.points[i];
            const bool first = i == 0, last = i + 1 == n;
            if (!c.closed && (first || last)) {
                section(p, first ? normal(p, c.points[1]) : normal(c.points[n - 2], p), h);
                continue;
            }
            const Point2 n1 = normal(c.points[(i + n - 1) % n], p), n2 = normal(p, c.points[(i + 1) % n]);
            Point2 m{n1.x + n2.x, n1.y + n2.y};
            const float ml = std::hypot(m.x, m.y);
            // Two unit normals add up to twice the cosine of half the turn. At a right angle ml is
            // 1.414 and cosHalf 0.707, so the mitre reaches 1.414 * h; the 0.5 limit caps it at 2
            // * h.
            const float cosHalf = ml / 2;
            if (ml < 1e-6f || cosHalf < 0.5f) {  // sharper than 120 degrees: bevel
                section(p, n1, h);
                section(p, n2, h);
            } else {
                section(p, {m.x / ml, m.y / ml}, h / cosHalf);
            }
        }
        const int base = static_cast<int>(t.vertices.size());
        for (auto& [l, r] : sections) {
            t.vertices.push_back(l);
            t.vertices.push_back(r);
        }
        const size_t k = sections.size();
        const size_t quads = c.closed ? k : k - 1;
        for (size_t i = 0; i < quads; ++i) {
            // The modulo joins the last section of a closed contour back to the first. Section i
            // owns vertices 2i and 2i + 1, so the first quad is 0, 1, 3 and 0, 3, 2, offset by
            // base.
            const int a = base + int(2 * i), b = base + int(2 * ((i + 1) % k));
            t.indices.insert(t.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
    return t;
}

}  // namespace colourprep
