// Software rasteriser for level previews: plates as tinted glass, screws as coloured heads,
// written as an uncompressed PNG.
#include "Preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "screwsort/rules/BoardSim.h"
#include "screwsort/rules/ColorTable.h"

namespace levelgen {

using namespace screwsort;

namespace {

// One level's frame is 7 x 9 world units; a sheet puts several frames side by side.
int gScale = 60;               // pixels per world unit of the level being drawn
// Only Blend adds this origin, so the drawing helpers work in frame-local pixels and need no
// knowledge of the sheet.
int gOx = 0, gOy = 0;          // its frame's top-left pixel
// Must be kept at 7 and 9 times gScale; both public writers set all three before the first Draw.
int gW = 7 * 60, gH = 9 * 60;  // frame size in pixels

// Rows run top to bottom, with red, green and blue as doubles around 0..1. Pixels start at zero,
// which is black.
struct Image {
    int width = 0, height = 0;
    std::vector<std::array<double, 3>> px;
    Image(int w, int h) : width(w), height(h), px(static_cast<std::size_t>(w * h)) {}
    // Takes frame-local coordinates and clips against the whole image, so helpers may pass pixels
    // beyond the edge. With a = 1 the old colour is replaced; smaller values mix it in.
    void Blend(int x, int y, double r, double g, double b, double a) {
        x += gOx;
        y += gOy;
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        auto& p = px[static_cast<std::size_t>(y * width + x)];
        p[0] = p[0] * (1 - a) + r * a;
        p[1] = p[1] * (1 - a) + g * a;
        p[2] = p[2] * (1 - a) + b * a;
    }
};

// The world origin sits at the frame centre. At 60 pixels per unit, x = -3 lands on 210 - 180 =
// 30.
double ToPxX(double x) { return gW / 2.0 + x * gScale; }
// World y points up and pixel rows run down, hence the minus: y = 4 gives 270 - 240 = 30.
double ToPxY(double y) { return gH / 2.0 - y * gScale; }

// Maps each pixel centre back to world units and tests it there. A pixel is blended at most once
// per call, so a translucent plate gets an even tint.
void FillPolygon(Image& img, const geom::Polygon& poly, double r, double g, double b, double a) {
    for (int y = 0; y < gH; ++y) {
        const double wy = (gH / 2.0 - (y + 0.5)) / gScale;
        for (int x = 0; x < gW; ++x) {
            const double wx = ((x + 0.5) - gW / 2.0) / gScale;
            if (geom::PointInPolygon({wx, wy}, poly, 0.0)) img.Blend(x, y, r, g, b, a);
        }
    }
}

// Walks each edge, including the closing one from last point to first, with a 2 x 2 pixel brush.
// Neighbouring stamps overlap, so a pixel is blended several times and the line ends up denser
// than `a` alone suggests.
void StrokePolygon(Image& img, const geom::Polygon& poly, double r, double g, double b, double a) {
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const geom::Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        // Two steps per pixel leave no gaps: one unit at scale 60 takes 121 steps. The + 1 keeps
        // the division below valid for an edge of zero length.
        const int steps = static_cast<int>(geom::Distance(p, q) * gScale * 2) + 1;
        for (int s = 0; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            const int x = static_cast<int>(ToPxX(p.x + (q.x - p.x) * t)),
                      y = static_cast<int>(ToPxY(p.y + (q.y - p.y) * t));
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) img.Blend(x + dx, y + dy, r, g, b, a);
        }
    }
}

void Disc(Image& img, geom::Vec2 c, double radius, double r, double g, double b, double a) {
    // The box is one pixel wider on both sides because the casts truncate; the distance test below
    // decides what is painted.
    const int x0 = static_cast<int>(ToPxX(c.x - radius)) - 1, x1 = static_cast<int>(ToPxX(c.x + radius)) + 1;
    // The top row comes from c.y + radius, since a larger world y means a smaller row.
    const int y0 = static_cast<int>(ToPxY(c.y + radius)) - 1, y1 = static_cast<int>(ToPxY(c.y - radius)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double wx = ((x + 0.5) - gW / 2.0) / gScale, wy = (gH / 2.0 - (y + 0.5)) / gScale;
            if (std::hypot(wx - c.x, wy - c.y) <= radius) img.Blend(x, y, r, g, b, a);
        }
}

// Bitwise CRC-32 in its reflected form, as PNG uses. The result is not yet inverted; the caller
// applies the final XOR.
std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

// Most significant byte first, the order PNG fields and the zlib checksum need.
void Be32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

// `type` must hold at least four characters. The length field counts the data alone, while the CRC
// covers type and data together, which is why the body is assembled separately.
void Chunk(std::ofstream& out, const char* type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> buf;
    Be32(buf, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    buf.insert(buf.end(), body.begin(), body.end());
    Be32(buf, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
    out.write(reinterpret_cast<const char*>(buf.data()), static_cast<std::streamsize>(buf.size()));
}

bool SavePng(const Image& img, const std::string& path) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < img.height; ++y) {
        // Every PNG row begins with a filter byte; 0 means the samples follow unfiltered.
        raw.push_back(0);
        for (int x = 0; x < img.width; ++x)
            for (double c : img.px[static_cast<std::size_t>(y * img.width + x)])
                raw.push_back(static_cast<std::uint8_t>(std::clamp(c, 0.0, 1.0) * 255.0 + 0.5));
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};  // zlib header, stored blocks
    // Adler-32 of the uncompressed bytes. Both sums stay below 65521, so each fits in 16 bits when
    // they are packed together below.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block has a 16-bit length, so 65535 bytes is its limit. A single 420 x 540 preview
    // has 680940 raw bytes and needs 11 blocks, the last holding 25590.
    for (std::size_t off = 0; off < raw.size(); off += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - off);
        // The low bit marks the final block; the zero type bits mean "stored". Readers would
        // expect more data if no block carried it.
        z.push_back(off + n >= raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xFF));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        // The format repeats the length as its one's complement, low byte first like the length
        // itself.
        z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<long>(off), raw.begin() + static_cast<long>(off + n));
    }
    Be32(z, (b << 16) | a);
    std::ofstream out(path, std::ios::binary);
    const std::uint8_t sig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    out.write(reinterpret_cast<const char*>(sig), 8);
    std::vector<std::uint8_t> ihdr;
    Be32(ihdr, static_cast<std::uint32_t>(img.width));
    Be32(ihdr, static_cast<std::uint32_t>(img.height));
    // Eight bits per sample, colour type 2 (RGB), then the standard compression and filter methods
    // and no interlacing.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    // A failed open makes the later writes do nothing, so this one test also reports a path that
    // could not be opened.
    return static_cast<bool>(out);
}

// Paints back to front: layers are stored bottom first, so later plates tint and cover the screws
// of earlier ones.
void Draw(Image& img, const LevelTemplate& level) {
    for (int y = 0; y < gH; ++y)
        for (int x = 0; x < gW; ++x) {
            const double t = static_cast<double>(y) / gH;  // indigo to violet
            img.Blend(x, y, 0.17 + 0.2 * t, 0.12 + 0.05 * t, 0.38 + 0.1 * t, 1.0);
        }
    // Outline of the 6 x 8 board, which leaves half a unit of margin on each side of the frame.
    StrokePolygon(img, {{-3, -4}, {3, -4}, {3, 4}, {-3, 4}}, 1, 1, 1, 0.25);
    const std::vector<Rgba> palette = RecommendedScenePalette();
    const rules::Board board(level);
    // Running screw number in layer, plate, screw order. IsBlocked is asked by it, so this loop
    // must count screws in the same order as Board.
    int id = 0;
    for (const LayerDef& layer : level.layers)
        for (const PlateDef& p : layer.plates) {
            geom::Polygon shadow = p.outline;
            for (auto& v : shadow) v.y -= 0.08;
            FillPolygon(img, shadow, 0, 0, 0, 0.25);
            FillPolygon(img, p.outline, p.tint.r / 255.0, p.tint.g / 255.0, p.tint.b / 255.0,
                        p.tint.a / 255.0 * 0.9);
            // Dividing by 400 instead of 255 gives an edge darker than the fill: a channel of 255
            // becomes about 0.64.
            StrokePolygon(img, p.outline, p.tint.r / 400.0, p.tint.g / 400.0, p.tint.b / 400.0, 0.9);
            // Drawn before the screws and 5% wider than a head, so an empty hole shows whole and a
            // filled one leaves a thin dark ring.
            for (const geom::Vec2& h : p.holes) Disc(img, h, level.screwRadius * 1.05, 0.1, 0.1, 0.15, 0.6);
            for (const ScrewDef& s : p.screws) {
                const geom::Vec2 c = p.holes[static_cast<std::size_t>(s.hole)];
                const Rgba col = palette[static_cast<std::size_t>(ToInt(s.binderColor))];
                // Blocked screws keep their hue at 55% brightness, so the picture shows which ones
                // can be taken at the start.
                const double dim = board.IsBlocked(id) ? 0.55 : 1.0;
                Disc(img, c, level.screwRadius, 0.85, 0.85, 0.9, 1.0);
                Disc(img, c, level.screwRadius * 0.82, col.r / 255.0 * dim, col.g / 255.0 * dim,
                     col.b / 255.0 * dim, 1.0);
                if (s.binderType == BinderType::StartHead) Disc(img, c, level.screwRadius * 0.35, 1, 1, 1, 1);
                ++id;
            }
        }
}

}  // namespace

bool WritePreviewPng(const LevelTemplate& level, const std::string& path) {
    // Everything is set again here because a sheet drawn earlier leaves the smaller scale behind.
    gScale = 60;
    gW = 7 * gScale;
    gH = 9 * gScale;
    gOx = gOy = 0;
    Image img(gW, gH);
    Draw(img, level);
    return SavePng(img, path);
}

bool WritePreviewSheet(const std::vector<LevelTemplate>& levels, const std::string& path) {
    gScale = 24;
    gW = 7 * gScale;
    gH = 9 * gScale;
    const int columns = 5;
    // Rounds up, so a part-filled row still counts: 20 levels give 4 rows and 21 give 5.
    const int rows = static_cast<int>((levels.size() + columns - 1) / columns);
    // An empty list still gets one row of black frames instead of an image of zero height.
    Image img(columns * gW, std::max(1, rows) * gH);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Column from the remainder, row from the quotient: index 7 goes to column 2, row 1.
        gOx = static_cast<int>(i % columns) * gW;
        gOy = static_cast<int>(i / columns) * gH;
        Draw(img, levels[i]);
    }
    gOx = gOy = 0;
    return SavePng(img, path);
}

}  // namespace levelgen
