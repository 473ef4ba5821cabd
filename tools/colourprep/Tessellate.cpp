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
    gluTessNormal(tess, 0, 0, 1);
    // GLU keeps pointers to the coordinates until the polygon ends.
    std::vector<std::array<GLdouble, 3>> coords;
    size_t total = 0;
    for (const Contour& c : contours) total += c.points.size();
    coords.reserve(total);
    gluTessBeginPolygon(tess, &st);
    for (const Contour& c : contours) {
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
        if (remap[size_t(i)] < 0) {
            remap[size_t(i)] = static_cast<int>(t.vertices.size());
            t.vertices.push_back(st.out.vertices[size_t(i)]);
        }
        t.indices.push_back(remap[size_t(i)]);
    }
    return t;
}

Triangles TessellateStroke(const std::vector<Contour>& contours, float width) {
    Triangles t;
    const float h = width / 2;
    auto normal = [](Point2 a, Point2 b) {
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        return len > 0 ? Point2{-dy / len, dx / len} : Point2{0, 0};
    };
    auto add = [&](Point2 p) {
        t.vertices.push_back(p);
        return static_cast<int>(t.vertices.size()) - 1;
    };
    for (const Contour& c : contours) {
        const size_t n = c.points.size();
        if (n < 2) continue;
        const size_t segs = c.closed ? n : n - 1;
        for (size_t i = 0; i < segs; ++i) {
            const Point2 a = c.points[i], b = c.points[(i + 1) % n], nr = normal(a, b);
            const int i0 = add({a.x + nr.x * h, a.y + nr.y * h}), i1 = add({a.x - nr.x * h, a.y - nr.y * h});
            const int i2 = add({b.x - nr.x * h, b.y - nr.y * h}), i3 = add({b.x + nr.x * h, b.y + nr.y * h});
            t.indices.insert(t.indices.end(), {i0, i1, i2, i0, i2, i3});
        }
        // Bevel joins: fill the wedge on both sides between consecutive segments.
        const size_t joins = c.closed ? n : n - 2;
        for (size_t j = 0; j < joins; ++j) {
            const size_t i = c.closed ? j : j + 1;
            const Point2 p = c.points[i], prev = c.points[(i + n - 1) % n], next = c.points[(i + 1) % n];
            const Point2 n1 = normal(prev, p), n2 = normal(p, next);
            const float dot = n1.x * n2.x + n1.y * n2.y;
            if (dot > 0.9999f) continue;  // straight on: no gap
            const int ip = add(p);
            const int a1 = add({p.x + n1.x * h, p.y + n1.y * h}), a2 = add({p.x + n2.x * h, p.y + n2.y * h});
            const int b1 = add({p.x - n1.x * h, p.y - n1.y * h}), b2 = add({p.x - n2.x * h, p.y - n2.y * h});
            t.indices.insert(t.indices.end(), {ip, a1, a2, ip, b1, b2});
        }
    }
    return t;
}

}  // namespace colourprep
