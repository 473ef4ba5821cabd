// Quad, nine-slice and clipping geometry.
#include "engine/media/render/QuadGeometry.h"

namespace eng {

// Builds textured triangle meshes in local space, where y runs up and v runs down, and hands them
// to the renderer. Quads or nine-slice grids are added first, clipping then replaces the mesh with
// the part on one side of a line, and submitting maps each point to the screen without changing
// the mesh. Clipping carries the texture coordinates along, so the image is cut rather than
// squeezed. Two helpers turn a sprite's pixel rectangle and padding into texture coordinates and a
// drawing rectangle.
void LocalMesh::AddQuad(const Rect& r, float u0, float v0, float u1, float v1) {
    int b = int(v.size());
    v.push_back({{r.x, r.y + r.h}, {u0, v0}});
    v.push_back({{r.x + r.w, r.y + r.h}, {u1, v0}});
    v.push_back({{r.x + r.w, r.y}, {u1, v1}});
    v.push_back({{r.x, r.y}, {u0, v1}});
    for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(b + i);
}

// Corners keep their size while the edges and centre stretch. The first border is in local units,
// the second in texture coordinates, so the drawn borders can differ in scale from those in the
// image.
void LocalMesh::AddSliced(const Rect& r, const Border& lb, float u0, float v0, float u1, float v1,
                          const Border& tb) {
    // Borders wider than the rectangle shrink together so the corners never overlap.
    float sx = lb.left + lb.right > r.w && lb.left + lb.right > 0 ? r.w / (lb.left + lb.right) : 1;
    // Borders of 30 and 30 in a height of 40 scale by 40 / 60, giving 20 each and a middle row of
    // no height.
    float sy = lb.bottom + lb.top > r.h && lb.bottom + lb.top > 0 ? r.h / (lb.bottom + lb.top) : 1;
    float xs[4] = {r.x, r.x + lb.left * sx, r.x + r.w - lb.right * sx, r.x + r.w};
    float ys[4] = {r.y, r.y + lb.bottom * sy, r.y + r.h - lb.top * sy, r.y + r.h};
    float us[4] = {u0, u0 + tb.left, u1 - tb.right, u1};
    float vs[4] = {v1, v1 - tb.bottom, v0 + tb.top, v0};  // v runs down while y runs up
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // Cells without area are left out, so with all borders at 0 a single centre quad
            // remains.
            if (cell.w <= 0 || cell.h <= 0) continue;
            // Row j counts from the bottom, but AddQuad takes the top v first, hence vs[j + 1]
            // before vs[j].
            AddQuad(cell, us[i], vs[j + 1], us[i + 1], vs[j]);
        }
}

namespace {
// Sutherland-Hodgman against one axis-aligned line, triangle by triangle.
template <class Inside, class Cut>
void ClipMesh(LocalMesh& m, Inside inside, Cut cut) {
    // Built separately because the source is still being read. Each triangle gets its own
    // vertices, so those shared before are duplicated.
    LocalMesh out;
    for (size_t t = 0; t + 2 < m.idx.size(); t += 3) {
        LocalVertex tri[3] = {m.v[m.idx[t]], m.v[m.idx[t + 1]], m.v[m.idx[t + 2]]};
        std::vector<LocalVertex> poly;
        for (int i = 0; i < 3; ++i) {
            const LocalVertex& a = tri[i];
            const LocalVertex& b = tri[(i + 1) % 3];
            bool ia = inside(a.p), ib = inside(b.p);
            if (ia) poly.push_back(a);
            // Cuts only where an edge crosses the line, so its ends differ on that axis and the
            // division in cut is never by zero. One corner outside leaves 4 points, two leave 3.
            if (ia != ib) poly.push_back(cut(a, b));
        }
        if (poly.size() < 3) continue;
        int base = int(out.v.size());
        out.v.insert(out.v.end(), poly.begin(), poly.end());
        // Fans out from the first point, which works because the clipped shape is convex: 4 points
        // give 0,1,2 and 0,2,3.
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            out.idx.push_back(base);
            out.idx.push_back(base + int(i));
            out.idx.push_back(base + int(i) + 1);
        }
    }
    m = std::move(out);
}
LocalVertex LerpV(const LocalVertex& a, const LocalVertex& b, float t) {
    return {Lerp(a.p, b.p, t), Lerp(a.uv, b.uv, t)};
}
}  // namespace

void LocalMesh::ClipX(float cut, bool keepRight) {
    ClipMesh(
        *this, [&](Vec2 p) { return keepRight ? p.x >= cut : p.x <= cut; },
        [&](const LocalVertex& a, const LocalVertex& b) {
            // The fraction along the edge where it meets the line: from x 0 to 10 with the cut at
            // 5 it is 0.5, applied to position and texture coordinates alike.
            return LerpV(a, b, (cut - a.p.x) / (b.p.x - a.p.x));
        });
}

void LocalMesh::ClipY(float cut, bool keepTop) {
    ClipMesh(
        *this, [&](Vec2 p) { return keepTop ? p.y >= cut : p.y <= cut; },
        [&](const LocalVertex& a, const LocalVertex& b) {
            return LerpV(a, b, (cut - a.p.y) / (b.p.y - a.p.y));
        });
}

void LocalMesh::Submit(Renderer& r, Texture* tex, const Color& tint,
                       const std::function<Vec2(Vec2)>& toScreen, BlendMode blend) const {
    if (idx.empty()) return;
    Rgba8 c = Rgba8::From(tint);
    // Tested after conversion to 8 bits, so a tint too faint to register skips the draw as well.
    if (c.a == 0) return;
    static thread_local std::vector<Vertex> out;  // reused: sprites submit every frame
    out.clear();
    for (const LocalVertex& lv : v) out.push_back({toScreen(lv.p), c, lv.uv});
    r.Draw(tex, out.data(), out.size(), idx.data(), idx.size(), blend);
}

UvRect SpriteUv(const Sprite& s) {
    // Without a texture the divisor is 1 and the rectangle passes through unscaled. With a width
    // of 256, x = 64 becomes 0.25.
    float tw = s.texture ? float(s.texture->width()) : 1, th = s.texture ? float(s.texture->height()) : 1;
    return {s.rect.x / tw, s.rect.y / th, (s.rect.x + s.rect.w) / tw, (s.rect.y + s.rect.h) / th};
}

Rect PaddedRect(const Sprite& s, const Rect& content) {
    Vec2 cs = s.contentSize();
    // Padding scales with the content: a content width of 100 drawn at 200 doubles a left padding
    // of 8 to 16. Content of zero size gets scale 0, avoiding a division by zero, and no padding.
    float kx = cs.x > 0 ? content.w / cs.x : 0, ky = cs.y > 0 ? content.h / cs.y : 0;
    return {content.x - s.padding.left * kx, content.y - s.padding.bottom * ky,
            content.w + (s.padding.left + s.padding.right) * kx,
            content.h + (s.padding.bottom + s.padding.top) * ky};
}

}  // namespace eng
