// 3D mesh building, deformation, lighting, culling and painter's sorting.
#include "engine/media/render/Mesh3D.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/render/Affine.h"
#include "engine/media/render/Renderer.h"

namespace eng {
namespace {

// Builds cube and sphere meshes and draws any mesh on the CPU through the camera. Enabled lights
// add themselves to one shared list, and a draw takes the first usable one belonging to its
// engine. Drawing runs in a fixed order: deform the vertices, transform and project them, gather
// the visible triangles, sort them far to near, shade their corners, then send them out in batches
// by texture. A last pass adds a soft fringe along the outline. The working arrays are shared by
// all renderers on a thread, so each draw refills them before reading them.
std::vector<DirectionalLight*>& Lights() {
    static std::vector<DirectionalLight*> all;
    return all;
}

// Adds triangle (a, b, c), flipped if needed so it faces along `outward`.
void AddOutward(std::vector<int>& tris, const std::vector<Vec3>& v, int a, int b, int c, Vec3 outward) {
    // Swapping two corners reverses the winding, so callers can list corners in either order. On a
    // unit cube's +x face the first cross product is (-1, 0, 0), against the outward normal, so b
    // and c swap; the -x face keeps its order.
    if (Dot(Cross(v[b] - v[a], v[c] - v[a]), outward) < 0) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
}

// A triangle to draw: its depth, submesh and corners.
struct DepthTri {
    float depth;
    int sub, a, b, c;
};

// Working buffers of a draw, kept from one to the next so a frame does not allocate them again.
struct DrawScratch {
    // The first four arrays and wn run parallel to the mesh vertices. The corners array holds
    // three entries per sorted triangle, while verts and idx hold just the batch being filled.
    std::vector<Vec3> pos, nrm, world, screen, wn;
    std::vector<DepthTri> tris;
    std::vector<Vertex> corners, verts;
    std::vector<int> idx;
};
thread_local DrawScratch scratch;

}  // namespace

// Assigning a fresh object frees the capacity that clear() would keep. The buffers are per thread,
// so this releases those of the calling thread.
void MeshRenderer3D::ReleaseScratch() { scratch = DrawScratch{}; }

// With duplicate names the first one wins. The -1 for an unknown name can go straight to the
// weight methods: setting ignores it and getting returns 0.
int Mesh3D::BlendShapeIndex(const std::string& name) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == name) return int(i);
    return -1;
}

int Mesh3D::triangleCount() const {
    int n = 0;
    // Leftover indices that do not complete a triangle are dropped, so 7 indices count as 2
    // triangles, matching the loops that walk them.
    for (auto& s : submeshes) n += int(s.size() / 3);
    return n;
}

// Sums the unnormalised face normals at each corner, so larger triangles weigh more, and
// normalises at the end. Faces are smoothed together only where they share a vertex index, not
// merely a position. Every index must lie within the vertex array.
void Mesh3D::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    for (auto& s : submeshes)
        for (size_t t = 0; t + 2 < s.size(); t += 3) {
            int a = s[t], b = s[t + 1], c = s[t + 2];
            Vec3 n = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);  // length: twice the area
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    for (Vec3& n : normals) n = Normalized(n);
}

std::shared_ptr<Mesh3D> Mesh3D::Cube(float size) {
    auto m = std::make_shared<Mesh3D>();
    m->submeshes.resize(1);
    float h = size / 2;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (float sign : {1.0f, -1.0f}) {
            // Taking the next two axes in cyclic order gives two directions that span the face,
            // whichever axis it looks along.
            Vec3 n = axes[i] * sign, u = axes[(i + 1) % 3], v = axes[(i + 2) % 3];
            int base = int(m->vertices.size());
            const Vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
            for (Vec2 c : corners) {
                // Each face gets its own four vertices, 24 in all, because a shared corner could
                // not hold three different flat normals.
                m->vertices.push_back((n + u * c.x + v * c.y) * h);
                m->normals.push_back(n);
                m->uvs.push_back({(c.x + 1) / 2, (c.y + 1) / 2});
            }
            AddOutward(m->submeshes[0], m->vertices, base, base + 1, base + 2, n);
            AddOutward(m->submeshes[0], m->vertices, base, base + 2, base + 3, n);
        }
    return m;
}

std::shared_ptr<Mesh3D> Mesh3D::Sphere(float radius, int rings, int segments) {
    auto m = std::make_shared<Mesh3D>();
    // Fewer than 2 rings or 3 segments cannot enclose a volume, so smaller arguments are raised.
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    for (int i = 0; i <= rings; ++i) {
        float th = kPi * i / rings;
        // The loop includes j == segments, repeating the first column's positions so that u can
        // reach 1 there instead of jumping back to 0 across the last strip. The defaults give 17 *
        // 25 = 425 vertices.
        for (int j = 0; j <= segments; ++j) {
            float ph = 2 * kPi * j / segments;
            Vec3 n{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
            m->vertices.push_back(n * radius);
            m->normals.push_back(n);
            m->uvs.push_back({float(j) / segments, 1 - float(i) / rings});
        }
    }
    m->submeshes.resize(1);
    auto at = [&](int i, int j) { return i * (segments + 1) + j; };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            int a = at(i, j), b = at(i, j + 1), c = at(i + 1, j), d = at(i + 1, j + 1);
            Vec3 out = Normalized(m->vertices[a] + m->vertices[d]);
            // All vertices of a pole row sit at one point, so one triangle of each cell there
            // would have no area. The top row skips this one and the bottom row skips the next,
            // leaving 2 * 24 * 15 = 720 triangles by default.
            if (i > 0) AddOutward(m->submeshes[0], m->vertices, a, b, d, out);
            if (i + 1 < rings) AddOutward(m->submeshes[0], m->vertices, a, d, c, out);
        }
    return m;
}

// ---- light ----

DirectionalLight::~DirectionalLight() { OnDisable(); }
void DirectionalLight::OnEnable() {
    // The search keeps a light from being listed twice. A light that is disabled and enabled again
    // goes to the back, which can change which one main() picks.
    if (std::find(Lights().begin(), Lights().end(), this) == Lights().end()) Lights().push_back(this);
}
void DirectionalLight::OnDisable() {
    auto& l = Lights();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}
Vec3 DirectionalLight::direction() const { return Normalized(transform().rotation().Rotate({0, 0, 1})); }
DirectionalLight* DirectionalLight::main(const Engine* engine) {
    for (DirectionalLight* l : Lights())
        if (&l->engine() == engine && l->isActiveAndEnabled()) return l;
    return nullptr;
}
void DirectionalLight::Inspect(Inspector& in) const {
    in.Field("color", color);
    in.Field("intensity", intensity);
    in.Field("direction", direction());
}

// ---- renderer ----

void MeshRenderer3D::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) return;
    // The gap is filled with zeros: setting index 2 on an empty list gives {0, 0, weight}. The
    // index is not checked against the mesh, so weights can be set before one is assigned.
    if (size_t(index) >= weights_.size()) weights_.resize(size_t(index) + 1, 0);
    weights_[size_t(index)] = weight;
}

float MeshRenderer3D::GetBlendShapeWeight(int index) const {
    return index >= 0 && size_t(index) < weights_.size() ? weights_[size_t(index)] : 0;
}

bool MeshRenderer3D::GetTweenColor(Color& c) const {
    c = materials.empty() ? Color::White() : materials.front().color;
    return true;
}

void MeshRenderer3D::SetTweenColor(const Color& c) {
    // Without any material there would be nowhere to keep the colour, so one is created; it then
    // serves every submesh.
    if (materials.empty()) materials.emplace_back();
    for (Material& m : materials) m.color = c;
}

void MeshRenderer3D::Draw(DrawContext& ctx) {
    // Reset before the early return, so a renderer with no mesh reports 0 rather than its previous
    // counts.
    drawn_ = culled_ = 0;
    if (!mesh || mesh->vertices.empty()) return;
    const Mesh3D& m = *mesh;
    size_t n = m.vertices.size();

    // Deform by the blend shapes in use.
    std::vector<Vec3>&pos = scratch.pos, &nrm = scratch.nrm;
    pos = m.vertices;
    bool morphed = false, morphedNormals = true;
    for (size_t k = 0; k < m.blendShapes.size() && k < weights_.size(); ++k) {
        // Weights are percentages: 50 adds half of each delta. Several shapes add up, and one
        // whose delta count differs from the vertex count is skipped.
        float w = weights_[k] / 100;
        if (w == 0) continue;
        const BlendShape& bs = m.blendShapes[k];
        if (bs.deltaVertices.size() != n) continue;
        morphed = true;
        for (size_t i = 0; i < n; ++i) pos[i] += bs.deltaVertices[i] * w;
        // One active shape without matching normal deltas is enough to have all normals rebuilt
        // from the deformed positions.
        if (bs.deltaNormals.size() != n) morphedNormals = false;
    }
    if (m.normals.size() == n && (!morphed || morphedNormals)) {
        nrm = m.normals;
        for (size_t k = 0; morphed && k < m.blendShapes.size() && k < weights_.size(); ++k)
            if (weights_[k] != 0 && m.blendShapes[k].deltaNormals.size() == n)
                for (size_t i = 0; i < n; ++i)
                    nrm[i] += m.blendShapes[k].deltaNormals[i] * (weights_[k] / 100);
    } else {
        // The mesh may be shared by other renderers, so the normals are computed on a temporary
        // copy holding the deformed vertices.
        Mesh3D tmp;
        tmp.vertices = pos;
        tmp.submeshes = m.submeshes;
        tmp.RecalculateNormals();
        nrm = std::move(tmp.normals);
    }

    Affine3D w = WorldMatrix(transform());
    const CameraView& view = ctx.view;
    std::vector<Vec3>&world = scratch.world, &screen = scratch.screen, &wn = scratch.wn;
    world.resize(n);
    screen.resize(n);
    wn.resize(n);
    for (size_t i = 0; i < n; ++i) {
        world[i] = w.Point(pos[i]);
        wn[i] = Normalized(w.Direction(nrm[i]));
        screen[i] = view.Project(world[i]);
    }

    DirectionalLight* light = DirectionalLight::main(&engine());
    // With no light, the mesh is lit from the upper left on the default camera's side. The vector
    // points towards the light, hence the minus sign on a real light's direction.
    Vec3 toLight = light ? -light->direction() : Normalized(Vec3{-0.35f, 0.6f, -0.7f});
    Color lightColor = light ? light->color : Color::White();
    float intensity = light ? light->intensity : 1;
    Vec3 eye = view.position;

    using Tri = DepthTri;
    std::vector<Tri>& tris = scratch.tris;
    tris.clear();
    for (size_t s = 0; s < m.submeshes.size(); ++s) {
        const auto& ix = m.submeshes[s];
        for (size_t t = 0; t + 2 < ix.size(); t += 3) {
            int a = ix[t], b = ix[t + 1], c = ix[t + 2];
            // Triangles skipped here or by the depth tests below count neither as drawn nor as
            // culled.
            if (size_t(std::max({a, b, c})) >= n || std::min({a, b, c}) < 0) continue;
            const Vec3 &pa = screen[a], &pb = screen[b], &pc = screen[c];
            // Nothing is cut at the near plane: in perspective, one corner in front of it drops
            // the whole triangle, since projecting such a point is unreliable. The far test needs
            // all three corners beyond the plane.
            if (!view.orthographic && (pa.z < view.nearClip || pb.z < view.nearClip || pc.z < view.nearClip))
                continue;
            if (pa.z > view.farClip && pb.z > view.farClip && pc.z > view.farClip) continue;
            // Clockwise on screen (y down) is a positive signed area: the side facing us.
            float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
            // Corners (0,0), (10,0), (10,10) give 10 * 10 - 10 * 0 = 100 and stay; the reverse
            // order gives -100. Edge-on triangles, with area 0, are culled too.
            if (backFaceCulling && area <= 0) {
                ++culled_;
                continue;
            }
            tris.push_back({(pa.z + pb.z + pc.z) / 3, int(s), a, b, c});
        }
    }
    // Farther triangles go first so nearer ones paint over them. Being stable, the sort keeps
    // submesh and index order at equal depth.
    std::stable_sort(tris.begin(), tris.end(), [](const Tri& x, const Tri& y) { return x.depth > y.depth; });
    drawn_ = int(tris.size());

    static const Material kDefault;
    auto materialOf = [&](int s) -> const Material& {
        if (materials.empty()) return kDefault;
        // Submeshes beyond the list share the last material: with 2 materials, submesh 2 uses
        // material 1.
        return materials[std::min(size_t(s), materials.size() - 1)];
    };
    auto shade = [&](const Material& mat, int i) {
        Color base = mat.color * (size_t(i) < m.colors.size() ? m.colors[size_t(i)] : Color::White());
        if (mat.unlit) return base;
        Vec3 N = wn[i];
        float diffuse = std::max(0.0f, Dot(N, toLight)) * intensity;
        // Diffuse light fills what ambient leaves: ambient 0.35 and diffuse 0.5 give 0.35 + 0.65 *
        // 0.5 = 0.675.
        float k = mat.ambient + (1 - mat.ambient) * diffuse;
        // H lies halfway between the directions to the light and to the eye; the highlight peaks
        // where the normal matches it. It is added equally to red, green and blue, so it stays
        // white on a coloured surface.
        Vec3 H = Normalized(toLight + Normalized(eye - world[i]));
        float highlight = mat.specular > 0
                              ? mat.specular * std::pow(std::max(0.0f, Dot(N, H)), mat.shininess) * intensity
                              : 0;
        return Color{base.r * k * lightColor.r + highlight, base.g * k * lightColor.g + highlight,
                     base.b * k * lightColor.b + highlight, base.a};
    };

    // Shaded corners of every drawn triangle, in drawing order.
    std::vector<Vertex>& corners = scratch.corners;
    corners.clear();
    for (const Tri& t : tris) {
        const Material& mat = materialOf(t.sub);
        for (int i : {t.a, t.b, t.c}) {
            Vec2 uv =
                size_t(i) < m.uvs.size() ? Vec2{m.uvs[size_t(i)].x, 1 - m.uvs[size_t(i)].y} : Vec2{0, 0};
            // Triangle k owns entries 3k to 3k + 2, which both passes below rely on. Corners are
            // not shared, because the same vertex may be shaded with different materials.
            corners.push_back({{screen[i].x, screen[i].y}, Rgba8::From(shade(mat, i)), uv});
        }
    }

    std::vector<Vertex>& verts = scratch.verts;
    std::vector<int>& idx = scratch.idx;
    verts.clear();
    idx.clear();
    Texture* batchTex = nullptr;
    auto flush = [&] {
        ctx.renderer.Draw(batchTex, verts.data(), verts.size(), idx.data(), idx.size());
        verts.clear();
        idx.clear();
    };
    auto use = [&](Texture* tex) {
        // The flush must come before batchTex changes, as the pending triangles belong to the old
        // texture. Only neighbours in depth order are merged; grouping all triangles by texture
        // would break the sorting.
        if (tex != batchTex && !verts.empty()) flush();
        batchTex = tex;
    };
    for (size_t k = 0; k < tris.size(); ++k) {
        use(materialOf(tris[k].sub).texture.get());
        for (int j = 0; j < 3; ++j) {
            idx.push_back(int(verts.size()));
            verts.push_back(corners[k * 3 + size_t(j)]);
        }
    }

    // The outline of what was drawn (edges only one drawn triangle has, matched by position, as
    // faces often repeat their corners) gets a one-pixel fringe that fades out: anti-aliasing.
    struct EdgeUse {
        int count = 0;
        size_t tri = 0;
        int edge = 0;
    };
    static thread_local std::map<std::array<long, 6>, EdgeUse> edges;
    edges.clear();
    auto key = [&](int i) {
        // Rounds to steps of 0.0001 in the mesh's own space, so 0.5 and 0.50001 both become 5000
        // and coinciding corners compare equal.
        return std::array<long, 3>{std::lround(pos[i].x * 1e4f), std::lround(pos[i].y * 1e4f),
                                   std::lround(pos[i].z * 1e4f)};
    };
    for (size_t k = 0; k < tris.size(); ++k) {
        int v[3] = {tris[k].a, tris[k].b, tris[k].c};
        for (int e = 0; e < 3; ++e) {
            auto p = key(v[e]), q = key(v[(e + 1) % 3]);
            // Neighbouring triangles run along a shared edge in opposite directions; ordering the
            // ends gives both the same key. A cube seen face on has one diagonal used twice and
            // four outline edges used once.
            if (q < p) std::swap(p, q);
            EdgeUse& u = edges[{p[0], p[1], p[2], q[0], q[1], q[2]}];
            u.count++;
            // Later uses overwrite the triangle and edge, so they are meaningful only while the
            // count is 1.
            u.tri = k;
            u.edge = e;
        }
    }
    for (auto& [k, u] : edges) {
        if (u.count != 1) continue;
        use(materialOf(tris[u.tri].sub).texture.get());
        // These refer to corners, not verts, so they stay valid while verts grows or is flushed.
        const Vertex& a = corners[u.tri * 3 + size_t(u.edge)];
        const Vertex& b = corners[u.tri * 3 + size_t((u.edge + 1) % 3)];
        const Vertex& c = corners[u.tri * 3 + size_t((u.edge + 2) % 3)];
        Vec2 d = b.position - a.position;
        float len = d.Length();
        if (len < 1e-3f) continue;
        Vec2 out{-d.y / len, d.x / len};
        // The third corner shows which side is inside. For an edge (0,0) to (10,0) with c at
        // (10,10), out starts as (0,1), points at c, and is flipped to (0,-1).
        if ((c.position.x - a.position.x) * out.x + (c.position.y - a.position.y) * out.y > 0) out = -out;
        Vertex oa = a, ob = b;
        oa.position = a.position + out;
        ob.position = b.position + out;
        // The outer ends keep the edge's colour and lose just their alpha, so the fringe fades
        // without changing hue.
        oa.color.a = ob.color.a = 0;
        int base = int(verts.size());
        verts.insert(verts.end(), {a, b, ob, oa});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!verts.empty()) flush();
}

void MeshRenderer3D::Inspect(Inspector& in) const {
    in.Field("triangles", mesh ? mesh->triangleCount() : 0);
    in.Field("blendShapeWeights", weights_);
    if (!materials.empty()) in.Field("color", materials.front().color);
    in.Field("sortingLayerName", sortingLayerName);
    in.Field("sortingOrder", sortingOrder);
}

}  // namespace eng
