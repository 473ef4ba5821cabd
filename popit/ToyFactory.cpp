// Meshes are built about the toy's centre in toy units: the face lies in x/y, the front towards
// the camera (-z). Texture coordinates map the toy's 2 x 2 box once, so a sticker spreads over
// the whole toy rather than repeating per bubble.
#include "popit/ToyFactory.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/physics/Colliders.h"
#include "engine/core/Log.h"
#include "engine/media/resources/ObjectLoaders.h"
#include "engine/media/resources/Resources.h"
#include "popit/PopitColorList.h"
#include "popit/Pop.h"
#include "popit/rules/ToyTemplate.h"

namespace popit {
namespace {

constexpr float kPi = 3.14159265358979f;

eng::Vec2 Uv(float x, float y) { return {(x + 1.05f) / 2.1f, (y + 1.05f) / 2.1f}; }

// Which group's material a point of the body takes: the band of rows it lies in.
int GroupAt(const rules::ToyDesign& design, float y) {
    int best = 0;
    float bestD = 1e9f;
    for (const auto& b : design.bubbles) {
        float d = std::abs(b.y - y);
        if (d < bestD) bestD = d, best = b.group;
    }
    return best;
}

// The heights where GroupAt changes: half-way between neighbouring rows of different groups.
std::vector<float> BandBorders(const rules::ToyDesign& design) {
    std::vector<float> rows;
    for (const auto& b : design.bubbles) rows.push_back(b.y);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end(), [](float a, float b) { return b - a < 1e-4f; }),
               rows.end());
    std::vector<float> borders;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const float mid = (rows[i] + rows[i + 1]) / 2;
        if (GroupAt(design, mid - 1e-4f) != GroupAt(design, mid + 1e-4f)) borders.push_back(mid);
    }
    return borders;
}

// Triangles cut along the band borders, each piece in its band's submesh, so bands meet in
// straight lines instead of the mesh's zigzag. A cut point is shared by the triangles on both
// sides of its edge, which keeps the normals smooth across the cut.
class BandCutter {
public:
    BandCutter(eng::Mesh3D& m, const rules::ToyDesign& design)
        : m_(m), design_(design), borders_(BandBorders(design)) {}

    void Add(int a, int b, int c) {
        std::vector<int> poly{a, b, c};
        for (size_t k = 0; k < borders_.size(); ++k) {
            std::vector<int> below, above;
            Split(poly, k, below, above);
            Emit(below);
            poly = std::move(above);
            if (poly.size() < 3) return;
        }
        Emit(poly);
    }

private:
    float Y(int v) const { return m_.vertices[size_t(v)].y; }

    // `poly` (convex, in order) into its parts below and above border `k`.
    void Split(const std::vector<int>& poly, size_t k, std::vector<int>& below, std::vector<int>& above) {
        const float h = borders_[k];
        for (size_t i = 0; i < poly.size(); ++i) {
            const int p = poly[i], q = poly[(i + 1) % poly.size()];
            (Y(p) < h ? below : above).push_back(p);
            if ((Y(p) < h) != (Y(q) < h)) {
                const int cut = CutPoint(p, q, k);
                below.push_back(cut);
                above.push_back(cut);
            }
        }
    }

    int CutPoint(int p, int q, size_t k) {
        const auto key = std::make_tuple(std::min(p, q), std::max(p, q), k);
        if (auto it = cuts_.find(key); it != cuts_.end()) return it->second;
        const float t = (borders_[k] - Y(p)) / (Y(q) - Y(p));
        const eng::Vec3 a = m_.vertices[size_t(p)], b = m_.vertices[size_t(q)];
        const eng::Vec2 ua = m_.uvs[size_t(p)], ub = m_.uvs[size_t(q)];
        m_.vertices.push_back(a + (b - a) * t);
        m_.vertices.back().y = borders_[k];
        m_.uvs.push_back(ua + (ub - ua) * t);
        const int index = int(m_.vertices.size()) - 1;
        cuts_.emplace(key, index);
        return index;
    }

    void Emit(const std::vector<int>& poly) {
        if (poly.size() < 3) return;
        float cy = 0;
        for (int v : poly) cy += Y(v);
        auto& sub = m_.submeshes[size_t(GroupAt(design_, cy / float(poly.size())))];
        for (size_t i = 1; i + 1 < poly.size(); ++i) sub.insert(sub.end(), {poly[0], poly[i], poly[i + 1]});
    }

    eng::Mesh3D& m_;
    const rules::ToyDesign& design_;
    std::vector<float> borders_;
    std::map<std::tuple<int, int, size_t>, int> cuts_;
};

void AddQuadStrip(BandCutter& cut, int ringA, int ringB, int steps, bool flip) {
    for (int s = 0; s < steps; ++s) {
        int a = ringA * steps + s, b = ringA * steps + (s + 1) % steps;
        int c = ringB * steps + s, d = ringB * steps + (s + 1) % steps;
        // Faces out: counter-clockwise rings seen from the front give clockwise a, c, d from
        // the camera.
        if (!flip) {
            cut.Add(a, c, d);
            cut.Add(a, d, b);
        } else {
            cut.Add(a, d, c);
            cut.Add(a, b, d);
        }
    }
}

}  // namespace

eng::Material Silicone(eng::Color c) {
    eng::Material m;
    m.color = c;
    m.ambient = 0.5f;
    m.specular = 0.32f;
    m.shininess = 14;
    return m;
}

std::shared_ptr<eng::Mesh3D> BodyMesh(const rules::ToyDesign& design) {
    auto m = std::make_shared<eng::Mesh3D>();
    m->submeshes.resize(size_t(std::max(1, design.groups())));
    const int steps = 72;
    const float half = kToyThickness / 2;
    // The cross-section from the front centre over the rounded rim to the back centre: a radial
    // fraction of the outline (or an inset from it) and a depth.
    struct Ring {
        float frac, inset, z;
    };
    std::vector<Ring> rings;
    for (float f : {0.05f, 0.35f, 0.65f}) rings.push_back({f, 0, -half});
    for (int k = 0; k <= 6; ++k) {
        float phi = kPi * float(k) / 6;
        rings.push_back({1, half * (1 - std::sin(phi)), -half * std::cos(phi)});
    }
    for (float f : {0.65f, 0.35f, 0.05f}) rings.push_back({f, 0, half});
    for (const Ring& r : rings)
        for (int s = 0; s < steps; ++s) {
            float t = 2 * kPi * float(s) / float(steps);
            float rad = design.Radius(t);
            float rho = r.frac < 1 ? (rad - half) * r.frac : rad - r.inset;
            float x = rho * std::cos(t), y = rho * std::sin(t);
            m->vertices.push_back({x, y, r.z});
            m->uvs.push_back(Uv(x, y));
        }
    int n = int(rings.size());
    BandCutter cut(*m, design);
    for (int i = 0; i + 1 < n; ++i) AddQuadStrip(cut, i, i + 1, steps, false);
    // Close the centres with fans.
    int front = int(m->vertices.size());
    m->vertices.push_back({0, 0, -half});
    m->uvs.push_back(Uv(0, 0));
    int back = int(m->vertices.size());
    m->vertices.push_back({0, 0, half});
    m->uvs.push_back(Uv(0, 0));
    for (int s = 0; s < steps; ++s) {
        int a = s, b = (s + 1) % steps;
        cut.Add(front, b, a);
        int c = (n - 1) * steps + s, d = (n - 1) * steps + (s + 1) % steps;
        cut.Add(back, c, d);
    }
    // Make every triangle face outwards from the slab's middle plane.
    for (auto& sub : m->submeshes)
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            eng::Vec3 a = m->vertices[size_t(sub[t])], b = m->vertices[size_t(sub[t + 1])],
                      c = m->vertices[size_t(sub[t + 2])];
            eng::Vec3 mid = (a + b + c) * (1.0f / 3);
            eng::Vec3 out =
                std::abs(mid.z) > half * 0.7f ? eng::Vec3{0, 0, mid.z} : eng::Vec3{mid.x, mid.y, 0};
            if (eng::Dot(eng::Cross(b - a, c - a), out) < 0) std::swap(sub[t + 1], sub[t + 2]);
        }
    m->RecalculateNormals();
    return m;
}

std::shared_ptr<eng::Mesh3D> BubbleMesh(float radius, eng::Vec2 at) {
    auto m = std::make_shared<eng::Mesh3D>();
    m->submeshes.resize(1);
    const int rings = 6, segs = 24;
    const float half = kToyThickness / 2, h = radius * 0.62f;
    eng::BlendShape pressed;
    pressed.name = "pressed";
    // Two sheets, front and back; a sheet's dome sits on the front at rest and is pushed through
    // to the back at weight 100.
    for (int sheet = 0; sheet < 2; ++sheet) {
        float base = sheet == 0 ? -half : half;
        for (int i = 0; i <= rings; ++i) {
            float q = float(i) / float(rings);
            float rho = radius * q, dome = h * (1 - q * q);
            for (int j = 0; j < segs; ++j) {
                float t = 2 * kPi * float(j) / float(segs);
                float x = rho * std::cos(t), y = rho * std::sin(t);
                m->vertices.push_back({x, y, base - dome});
                m->uvs.push_back(Uv(x + at.x, y + at.y));
                pressed.deltaVertices.push_back({0, 0, 2 * dome});
            }
        }
    }
    auto at_ = [&](int sheet, int i, int j) { return sheet * (rings + 1) * segs + i * segs + (j % segs); };
    for (int sheet = 0; sheet < 2; ++sheet)
        for (int i = 0; i < rings; ++i)
            for (int j = 0; j < segs; ++j) {
                int a = at_(sheet, i, j), b = at_(sheet, i, j + 1), c = at_(sheet, i + 1, j),
                    d = at_(sheet, i + 1, j + 1);
                if (sheet == 0)
                    m->submeshes[0].insert(m->submeshes[0].end(), {a, d, c, a, b, d});
                else
                    m->submeshes[0].insert(m->submeshes[0].end(), {a, c, d, a, d, b});
            }
    // Front sheet faces the camera (-z), the back sheet away.
    for (size_t t = 0; t + 2 < m->submeshes[0].size(); t += 3) {
        auto& s = m->submeshes[0];
        eng::Vec3 a = m->vertices[size_t(s[t])], b = m->vertices[size_t(s[t + 1])],
                  c = m->vertices[size_t(s[t + 2])];
        bool frontSheet = size_t(s[t]) < size_t((rings + 1) * segs);
        if ((eng::Cross(b - a, c - a).z < 0) != frontSheet) std::swap(s[t + 1], s[t + 2]);
    }
    // Normals of both poses, so drawing a pressed bubble need not recompute them every frame.
    m->RecalculateNormals();
    eng::Mesh3D pushed = *m;
    for (size_t i = 0; i < pushed.vertices.size(); ++i) pushed.vertices[i] += pressed.deltaVertices[i];
    pushed.RecalculateNormals();
    for (size_t i = 0; i < pushed.normals.size(); ++i)
        pressed.deltaNormals.push_back(pushed.normals[i] - m->normals[i]);
    m->blendShapes.push_back(std::move(pressed));
    return m;
}

std::shared_ptr<eng::Mesh3D> CapMesh(float radius, eng::Vec2 at, int face) {
    auto m = std::make_shared<eng::Mesh3D>();
    m->submeshes.resize(1);
    const int segs = 24;
    const float half = kToyThickness / 2;
    const float sgn = face == 0 ? -1.0f : 1.0f;
    // A low rounded rim around the bubble on one face.
    const float prof[][2] = {{1.0f, 0.0f}, {1.08f, 0.035f}, {1.18f, 0.0f}};
    for (auto& p : prof)
        for (int j = 0; j < segs; ++j) {
            float t = 2 * kPi * float(j) / float(segs);
            float x = radius * p[0] * std::cos(t), y = radius * p[0] * std::sin(t);
            m->vertices.push_back({x, y, sgn * (half + p[1])});
            m->uvs.push_back(Uv(x + at.x, y + at.y));
        }
    auto& s = m->submeshes[0];
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < segs; ++j) {
            int a = r * segs + j, b = r * segs + (j + 1) % segs, c = (r + 1) * segs + j,
                d = (r + 1) * segs + (j + 1) % segs;
            size_t first = s.size();
            s.insert(s.end(), {a, c, d, a, d, b});
            for (size_t t = first; t < s.size(); t += 3) {
                eng::Vec3 A = m->vertices[size_t(s[t])], B = m->vertices[size_t(s[t + 1])],
                          C = m->vertices[size_t(s[t + 2])];
                if (eng::Cross(B - A, C - A).z * sgn < 0) std::swap(s[t + 1], s[t + 2]);
            }
        }
    m->RecalculateNormals();
    return m;
}

eng::GameObject* BuildToy(eng::Engine& e, const rules::ToyDesign& design, eng::GameObject* parent) {
    eng::GameObject* toy = e.CreateObject("Toy", parent);
    toy->transform().SetLocalScale(kToyScale);
    auto* settings = toy->AddComponent<PopitColorList>();
    settings->angle = design.angle;
    settings->gameMode = design.gameMode;
    settings->toyNumber = design.number;
    settings->toyName = design.name;
    settings->isSimpleDimpleSound = design.isSimpleDimpleSound;
    settings->PosAngle = design.PosAngle;
    for (const auto& c : design.colors) settings->colors.push_back({c.r, c.g, c.b, 1});

    auto* body = toy->AddComponent<eng::MeshRenderer3D>();
    body->mesh = BodyMesh(design);
    for (const auto& c : settings->colors) body->materials.push_back(Silicone(c));
    body->sortingOrder = 10;

    std::vector<eng::GameObject*> groups;
    for (int g = 0; g < design.groups(); ++g) groups.push_back(e.CreateObject("Group", toy));
    for (const auto& b : design.bubbles) {
        eng::GameObject* go = e.CreateObject("Bubble", groups[size_t(b.group)]);
        go->transform().SetLocalPosition({b.x, b.y, 0});
        auto* mr = go->AddComponent<eng::MeshRenderer3D>();
        mr->mesh = BubbleMesh(design.bubbleRadius, {b.x, b.y});
        mr->materials = {Silicone(settings->colors[size_t(b.group)])};
        mr->sortingOrder = 11;
        go->AddComponent<eng::CircleCollider2D>()->SetRadius(design.bubbleRadius * 1.1f);
        auto* pop = go->AddComponent<Pop>();
        pop->group = b.group;
        pop->renderer = mr;
        // Child 0 is the cap on the front face, child 1 the one on the back; only the one facing
        // the camera is drawn, so the far rim never shows through the toy while it turns.
        for (int face = 0; face < 2; ++face) {
            eng::GameObject* cap = e.CreateObject(face == 0 ? "Cap" : "BackCap", go);
            auto* cr = cap->AddComponent<eng::MeshRenderer3D>();
            cr->mesh = CapMesh(design.bubbleRadius, {b.x, b.y}, face);
            cr->materials = {Silicone(settings->colors[size_t(b.group)])};
            cr->sortingOrder = 12;
        }
    }
    return toy;
}

std::optional<rules::ToyDesign> LoadToyDesign(const std::string& path) {
    auto doc = eng::Resources::LoadJson(path);
    if (!doc) {
        eng::Log::Error("Bubblix: no toy template " + path);
        return std::nullopt;
    }
    std::string error;
    auto design = rules::ReadToyTemplate(*doc, &error);
    if (!design) eng::Log::Error("Bubblix: toy template " + path + " refused: " + error);
    return design;
}

void RegisterToyLoader() {
    eng::Resources::RegisterObjectLoader(
        kToyPrefix, [](eng::Engine& e, const std::string& path, eng::GameObject* parent) -> eng::GameObject* {
            auto design = LoadToyDesign(path);
            if (!design) return nullptr;
            eng::GameObject* toy = BuildToy(e, *design, parent);
            toy->name = "Toy";
            return toy;
        });
}

}  // namespace popit
