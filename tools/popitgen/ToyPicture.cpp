// A small z-buffered rasteriser of our own rather than the engine's renderer, so the shipped
// pictures do not change with the renderer's speed work: triangles are turned and projected
// orthographically, shaded per pixel from interpolated normals (ambient, diffuse, Blinn-Phong
// highlight with the game's silicone values), drawn 3 x 3 supersampled and averaged down. The
// shadow is the silhouette moved down and right, blurred, under the toy.
#include "ToyPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "popit/ToyFactory.h"

namespace popitgen {
namespace {

using eng::Vec3;
constexpr int kSuper = 3;

struct Shade {
    Vec3 color;
    float ambient, specular, shininess;
};

struct Canvas {
    int size;
    std::vector<float> depth;
    std::vector<Vec3> color;
    std::vector<std::uint8_t> covered;
    explicit Canvas(int s)
        : size(s),
          depth(size_t(s * s), std::numeric_limits<float>::infinity()),
          color(size_t(s * s)),
          covered(size_t(s * s), 0) {}
};

struct View {
    eng::Quat turn;
    float scale, centre;
    Vec3 light, half;
    Vec3 Screen(Vec3 p) const {
        Vec3 q = turn.Rotate(p);
        return {centre + q.x * scale, centre - q.y * scale, q.z};
    }
};

void Draw(Canvas& c, const View& v, const eng::Mesh3D& mesh, Vec3 at, const std::vector<Shade>& shades) {
    std::vector<Vec3> pos, nrm;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        pos.push_back(v.Screen(mesh.vertices[i] + at));
        nrm.push_back(eng::Normalized(v.turn.Rotate(mesh.normals[i])));
    }
    for (size_t s = 0; s < mesh.submeshes.size(); ++s) {
        const Shade& sh = shades[std::min(s, shades.size() - 1)];
        const auto& tris = mesh.submeshes[s];
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            size_t ia = size_t(tris[t]), ib = size_t(tris[t + 1]), ic = size_t(tris[t + 2]);
            Vec3 a = pos[ia], b = pos[ib], cc = pos[ic];
            // Screen y runs down, so a triangle facing the camera winds the other way round.
            float area = (b.x - a.x) * (cc.y - a.y) - (b.y - a.y) * (cc.x - a.x);
            if (area <= 0) continue;
            int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, cc.x}))));
            int x1 = std::min(c.size - 1, int(std::ceil(std::max({a.x, b.x, cc.x}))));
            int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, cc.y}))));
            int y1 = std::min(c.size - 1, int(std::ceil(std::max({a.y, b.y, cc.y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    float px = float(x) + 0.5f, py = float(y) + 0.5f;
                    float w0 = ((b.x - px) * (cc.y - py) - (b.y - py) * (cc.x - px)) / area;
                    float w1 = ((cc.x - px) * (a.y - py) - (cc.y - py) * (a.x - px)) / area;
                    float w2 = 1 - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    float z = w0 * a.z + w1 * b.z + w2 * cc.z;
                    size_t k = size_t(y * c.size + x);
                    if (z >= c.depth[k]) continue;
                    c.depth[k] = z;
                    Vec3 n = eng::Normalized(nrm[ia] * w0 + nrm[ib] * w1 + nrm[ic] * w2);
                    float diffuse = std::max(0.0f, eng::Dot(n, v.light));
                    float highlight = std::pow(std::max(0.0f, eng::Dot(n, v.half)), sh.shininess);
                    float lit = sh.ambient + (1 - sh.ambient) * diffuse;
                    Vec3 col = sh.color * lit + Vec3{1, 1, 1} * (sh.specular * highlight);
                    c.color[k] = {std::min(col.x, 1.0f), std::min(col.y, 1.0f), std::min(col.z, 1.0f)};
                    c.covered[k] = 1;
                }
        }
    }
}

// A box blur of the coverage, twice, for a soft-edged shadow.
std::vector<float> Blurred(const std::vector<std::uint8_t>& mask, int size, int radius) {
    std::vector<float> a(mask.begin(), mask.end()), b(a.size());
    for (int pass = 0; pass < 4; ++pass) {
        bool across = pass % 2 == 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float sum = 0;
                for (int d = -radius; d <= radius; ++d) {
                    int xx = across ? x + d : x, yy = across ? y : y + d;
                    if (xx >= 0 && yy >= 0 && xx < size && yy < size) sum += a[size_t(yy * size + xx)];
                }
                b[size_t(y * size + x)] = sum / float(2 * radius + 1);
            }
        std::swap(a, b);
    }
    return a;
}

}  // namespace

Picture ToyPicture(const popit::rules::ToyDesign& toy) {
    const int big = kToyPictureSize * kSuper;
    View v;
    // Turned a little back and to the side, as a drag leaves it, so the rim reads as thickness.
    v.turn = eng::Quat::Euler({-16, 14, 0});
    v.scale = float(big) / 2.5f;
    v.centre = float(big) / 2 - float(kSuper) * 4;
    v.light = eng::Normalized({-0.45f, 0.6f, -0.75f});
    v.half = eng::Normalized(v.light + Vec3{0, 0, -1});

    std::vector<Shade> groups;
    for (const auto& c : toy.colors) {
        eng::Material m = popit::Silicone({c.r, c.g, c.b, 1});
        groups.push_back({{c.r, c.g, c.b}, m.ambient, m.specular, m.shininess});
    }
    Canvas canvas(big);
    Draw(canvas, v, *popit::BodyMesh(toy), {}, groups);
    for (const auto& b : toy.bubbles) {
        std::vector<Shade> one{groups[size_t(b.group)]};
        Draw(canvas, v, *popit::BubbleMesh(toy.bubbleRadius, {b.x, b.y}), {b.x, b.y, 0}, one);
        Draw(canvas, v, *popit::CapMesh(toy.bubbleRadius, {b.x, b.y}, 0), {b.x, b.y, 0}, one);
    }

    // The shadow: the silhouette moved down and right, blurred, a soft plum.
    const int shift = big / 28;
    std::vector<std::uint8_t> moved(canvas.covered.size(), 0);
    for (int y = shift; y < big; ++y)
        for (int x = shift; x < big; ++x)
            moved[size_t(y * big + x)] = canvas.covered[size_t((y - shift) * big + x - shift)];
    std::vector<float> shadow = Blurred(moved, big, kSuper * 3);
    const Vec3 shadowColor{0.45f, 0.12f, 0.3f};
    const float shadowAlpha = 0.3f;

    Picture out{kToyPictureSize, kToyPictureSize,
                std::vector<std::uint8_t>(size_t(kToyPictureSize * kToyPictureSize * 4))};
    for (int y = 0; y < kToyPictureSize; ++y)
        for (int x = 0; x < kToyPictureSize; ++x) {
            // Premultiplied sums over the 3 x 3 samples: the toy over its shadow.
            Vec3 sum{};
            float alpha = 0;
            for (int sy = 0; sy < kSuper; ++sy)
                for (int sx = 0; sx < kSuper; ++sx) {
                    size_t k = size_t((y * kSuper + sy) * big + x * kSuper + sx);
                    if (canvas.covered[k]) {
                        sum += canvas.color[k];
                        alpha += 1;
                    } else {
                        float a = shadow[k] * shadowAlpha;
                        sum += shadowColor * a;
                        alpha += a;
                    }
                }
            std::uint8_t* px = &out.rgba[size_t((y * kToyPictureSize + x) * 4)];
            float n = float(kSuper * kSuper);
            if (alpha <= 0) continue;
            px[0] = std::uint8_t(std::lround(std::clamp(sum.x / alpha, 0.0f, 1.0f) * 255));
            px[1] = std::uint8_t(std::lround(std::clamp(sum.y / alpha, 0.0f, 1.0f) * 255));
            px[2] = std::uint8_t(std::lround(std::clamp(sum.z / alpha, 0.0f, 1.0f) * 255));
            px[3] = std::uint8_t(std::lround(std::clamp(alpha / n, 0.0f, 1.0f) * 255));
        }
    return out;
}

}  // namespace popitgen
