// 2D mesh drawing and outline fringes.
#include "engine/media/render/Mesh2D.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/media/render/Affine.h"
#include "engine/media/render/Renderer.h"

namespace eng {

// Projects a mesh to the screen and submits it as one batch, with a fading fringe along its
// outline when `antialias` is set. The outline is found here from the triangle indices and cached;
// `Draw` asks for it again only when the mesh pointer or its version differs from the recorded
// pair. Indices edited in place therefore need `MarkChanged`, or the fringe follows the old
// outline.
void Mesh2DRenderer::RebuildEdges() {
    outline_.clear();
    edgesFor_ = mesh.get();
    edgesVersion_ = mesh ? mesh->version : -1;
    if (!mesh) return;
    // Edges used by one triangle only are the outline.
    std::map<std::pair<int, int>, std::pair<int, Edge>> count;
    const auto& ix = mesh->indices;
    for (size_t t = 0; t + 2 < ix.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            int a = ix[t + k], b = ix[t + (k + 1) % 3], c = ix[t + (k + 2) % 3];
            // Sorted ends make both directions of an edge one key: triangles 0,1,2 and 0,2,3 share
            // 0-2, which counts twice, leaving four outline edges.
            auto key = std::minmax(a, b);
            auto& e = count[{key.first, key.second}];
            e.first++;
            e.second = {a, b, c};
        }
    for (auto& [k, e] : count)
        if (e.first == 1) outline_.push_back(e.second);
}

void Mesh2DRenderer::Draw(DrawContext& ctx) {
    if (!mesh || mesh->vertices.empty() || mesh->indices.empty()) return;
    const Mesh2D& m = *mesh;
    Affine3D w = WorldMatrix(transform());
    static thread_local std::vector<Vertex> verts;
    static thread_local std::vector<Vec2> screen;
    static thread_local std::vector<int> idx;
    verts.clear();
    screen.clear();
    idx.clear();
    size_t n = m.vertices.size();
    for (size_t i = 0; i < n; ++i) {
        Vec3 s = ctx.view.Project(w.Point({m.vertices[i].x, m.vertices[i].y, 0}));
        screen.push_back({s.x, s.y});
        Color c = color * (i < m.colors.size() ? m.colors[i] : Color::White());
        // Mesh v runs upwards and is flipped for the texture: 0.25 becomes 0.75.
        Vec2 uv = i < m.uvs.size() ? Vec2{m.uvs[i].x, 1 - m.uvs[i].y} : Vec2{0, 0};
        verts.push_back({screen.back(), Rgba8::From(c), uv});
    }
    for (int i : m.indices)
        if (i >= 0 && size_t(i) < n) idx.push_back(i);
    idx.resize(idx.size() / 3 * 3);
    if (antialias) {
        if (edgesFor_ != mesh.get() || edgesVersion_ != m.version) RebuildEdges();
        for (const Edge& e : outline_) {
            // The outline comes from the unfiltered indices, so it is checked again; a negative
            // index turns into a huge `size_t` and fails too.
            if (size_t(e.a) >= n || size_t(e.b) >= n || size_t(e.opposite) >= n) continue;
            Vec2 a = screen[e.a], b = screen[e.b], c = screen[e.opposite];
            Vec2 d = b - a;
            float len = d.Length();
            if (len < 1e-4f) continue;
            // Unit length in screen space, which makes the fringe one pixel wide. For a = (0,0), b
            // = (10,0) it is (0,1); a third corner at (5,8) flips it to (0,-1).
            Vec2 nrm{-d.y / len, d.x / len};
            // Away from the triangle's own third corner.
            if ((c.x - a.x) * nrm.x + (c.y - a.y) * nrm.y > 0) nrm = -nrm;
            Vertex va = verts[e.a], vb = verts[e.b];
            Vertex oa = va, ob = vb;
            oa.position = a + nrm;
            ob.position = b + nrm;
            // The outer copies keep colour and texture coordinates and lose only alpha, so the
            // edge fades out without changing hue.
            oa.color.a = ob.color.a = 0;
            // Taken before the insert, so `oa` lands at `base` and `ob` at `base + 1`.
            int base = int(verts.size());
            verts.insert(verts.end(), {oa, ob});
            idx.insert(idx.end(), {e.a, e.b, base + 1, e.a, base + 1, base});
        }
    }
    ctx.renderer.Draw(texture.get(), verts.data(), verts.size(), idx.data(), idx.size());
}

void Mesh2DRenderer::Inspect(Inspector& in) const {
    in.Field("vertexCount", mesh ? int(mesh->vertices.size()) : 0);
    in.Field("triangleCount", mesh ? int(mesh->indices.size() / 3) : 0);
    in.Field("color", color);
    in.Field("sortingLayerName", sortingLayerName);
    in.Field("sortingOrder", sortingOrder);
}

}  // namespace eng
