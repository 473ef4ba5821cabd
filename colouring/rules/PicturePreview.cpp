/*
 * Draws a picture into a square canvas at twice the requested size, then averages that canvas down
 * to the output bytes. Layer indices named by the groups decide which layers turn white; the
 * others keep their fill colour. Layers are painted in drawing order, so a later one covers an
 * earlier one where they overlap. The canvas is local to the call, and the picture is not changed.
 */
#include "colouring/rules/PicturePreview.h"

#include <algorithm>
#include <cmath>

namespace colouring {

namespace {

struct Canvas {
    int w;
    std::vector<Rgba32> px;
};

// Fills one triangle (pixel centres inside, either winding) with a solid colour, blending by alpha.
void FillTriangle(Canvas& c, Point2 a, Point2 b, Point2 d, Rgba32 col) {
    // Twice the signed area of the triangle. Its sign gives the winding, and a value near zero
    // means a sliver with nothing to fill.
    const float area = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
    if (std::fabs(area) < 1e-9f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, d.x}))));
    const int x1 = std::min(c.w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, d.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, d.y}))));
    const int y1 = std::min(c.w - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, d.y}))));
    // Multiplying the edge values by this sign makes them non-negative inside for both windings,
    // so a mirrored triangle still fills.
    const float s = area > 0 ? 1.0f : -1.0f;
    const float alpha = col.a / 255.0f;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float w0 = s * ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x));
            const float w1 = s * ((d.x - b.x) * (py - b.y) - (d.y - b.y) * (px - b.x));
            const float w2 = s * ((a.x - d.x) * (py - d.y) - (a.y - d.y) * (px - d.x));
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            Rgba32& p = c.px[static_cast<size_t>(y) * c.w + x];
            auto mix = [alpha](uint8_t dst, uint8_t src) {
                return static_cast<uint8_t>(std::lround(dst + (src - dst) * alpha));
            };
            // The canvas starts opaque and stays so. Black at alpha 128 over white gives 255 - 255
            // * 128 / 255 = 127 per channel.
            p = {mix(p.r, col.r), mix(p.g, col.g), mix(p.b, col.b), 255};
        }
}

}  // namespace

std::vector<uint8_t> RasterisePreview(const PictureTemplate& picture, int size) {
    size = std::max(1, size);
    const int big = size * 2;
    Canvas c{big, std::vector<Rgba32>(static_cast<size_t>(big) * big, Rgba32::White())};

    std::vector<bool> colourable(picture.drawing.layers.size(), false);
    // Group indices outside the layer list are skipped, so they cannot write past the flags.
    for (const auto& g : picture.groups)
        for (int r : g.info.layerIndexs)
            if (r >= 0 && r < static_cast<int>(colourable.size())) colourable[r] = true;

    const Bounds& bb = picture.drawing.bounds;
    const float margin = big * 0.06f;
    const float span = std::max(bb.width, bb.height);
    // For size 100 and a 400 x 200 picture: big is 200, margin 12, scale 176 / 400 = 0.44, and the
    // 176 x 88 drawing sits at ox 12, oy 56. A picture of zero extent takes scale 1 to avoid
    // dividing by zero.
    const float scale = span > 0 ? (big - 2 * margin) / span : 1;
    const float ox = (big - bb.width * scale) / 2, oy = (big - bb.height * scale) / 2;
    // Picture units are y up; rows are counted from the top.
    auto toPixel = [&](Point2 p) {
        return Point2{ox + (p.x - bb.x) * scale, big - (oy + (p.y - bb.y) * scale)};
    };

    for (size_t l = 0; l < picture.drawing.layers.size(); ++l)
        for (const Shape& sh : picture.drawing.layers[l].shapes) {
            const Rgba32 col = colourable[l] ? Rgba32::White() : sh.fill.color;
            for (size_t t = 0; t + 2 < sh.indices.size(); t += 3) {
                const int i0 = sh.indices[t], i1 = sh.indices[t + 1], i2 = sh.indices[t + 2];
                const int n = static_cast<int>(sh.vertices.size());
                // A triangle with an index outside the vertex list is dropped and the rest of the
                // shape is still drawn.
                if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
                FillTriangle(c, toPixel(sh.vertices[i0]), toPixel(sh.vertices[i1]), toPixel(sh.vertices[i2]),
                             col);
            }
        }

    std::vector<uint8_t> out(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const Rgba32& p = c.px[static_cast<size_t>(y * 2 + dy) * big + x * 2 + dx];
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                }
            uint8_t* o = &out[(static_cast<size_t>(y) * size + x) * 4];
            // Integer division rounds down: three white samples and one black give 765 / 4 = 191.
            o[0] = static_cast<uint8_t>(sum[0] / 4);
            o[1] = static_cast<uint8_t>(sum[1] / 4);
            o[2] = static_cast<uint8_t>(sum[2] / 4);
            o[3] = 255;
        }
    return out;
}

}  // namespace colouring
