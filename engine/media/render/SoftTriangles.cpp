// Span-walking triangle rasteriser over ARGB8888 pixels (see the header for why it exists).
#include "engine/media/render/SoftTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/media/render/Renderer.h"

namespace eng {
namespace {

// a * b / 255, rounded, for bytes.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    // Adding t >> 8 before the final shift turns a division by 256 into a rounded division by 255.
    // For 200 * 128, t is 25728, and (25728 + 100) >> 8 gives 100, where 25600 / 255 is 100.39. A
    // factor of 255 returns the other operand unchanged, so full alpha and white tints lose
    // nothing.
    uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

struct P {
    float x, y;
};

// One edge as a * x + b * y + c >= 0 inside. The coefficients come from the edge's end points in a
// fixed order, so two triangles sharing an edge compute the same line bit for bit, and exactly one
// of them owns the pixels centred on it.
struct Edge {
    float a, b, c;
    // Tells whether a pixel whose centre lies exactly on the line belongs to this side of it.
    bool inclusive;
};

// Sorts the end points by x, then y, computes the line, and negates it if the points were swapped.
// Two triangles that walk a shared edge in opposite directions therefore get exactly opposite
// coefficients, and the sign test on a and b makes just one of them inclusive. The inside is
// positive only for triangles of positive area2, which DrawTriangle arranges first.
Edge MakeEdge(P p, P q) {
    bool swap = p.x > q.x || (p.x == q.x && p.y > q.y);
    P s = swap ? q : p, e = swap ? p : q;
    float a = -(e.y - s.y), b = e.x - s.x;
    float c = -a * s.x - b * s.y;
    if (swap) a = -a, b = -b, c = -c;
    return {a, b, c, a > 0 || (a == 0 && b > 0)};
}

// Narrows [lo, hi] to the pixels of row centre `py` inside the edge; false when none are.
inline bool Narrow(const Edge& e, float py, int& lo, int& hi) {
    float val = e.b * py + e.c;
    // A horizontal edge has no crossing to solve for: the row is wholly in or wholly out, and
    // dividing by a would fail.
    if (e.a == 0) return e.inclusive ? val >= 0 : val > 0;
    double bound = double(-val) / e.a - 0.5;  // x of the pixel whose centre lies on the edge
    // A nearly horizontal edge can cross the row far outside the int range, so the crossing is
    // limited before the conversions below.
    bound = std::clamp(bound, -1e9, 1e9);
    if (e.a > 0) {
        // The two roundings differ only when a centre lies on the edge. An edge at x = 3.5 gives
        // bound 3: inclusive starts at pixel 3, exclusive at 4. An edge at x = 3 gives 2.5, and
        // both start at 3.
        int xs = e.inclusive ? int(std::ceil(bound)) : int(std::floor(bound)) + 1;
        lo = std::max(lo, xs);
    } else {
        int xe = e.inclusive ? int(std::floor(bound)) : int(std::ceil(bound)) - 1;
        hi = std::min(hi, xe);
    }
    return lo <= hi;
}

struct Gradient {
    float at0, dx, dy;  // value at vertex 0 and its change per pixel
};

// Solves for the plane through the three corner values by Cramer's rule. The points, the values
// and area2 must share one vertex order, and area2 must not be zero. With corners (0,0), (10,0),
// (0,10) and values 0, 10, 0, area2 is 100, dx is 1 and dy is 0.
Gradient MakeGradient(const P p[3], float a0, float a1, float a2, float area2) {
    float x1 = p[1].x - p[0].x, y1 = p[1].y - p[0].y, x2 = p[2].x - p[0].x, y2 = p[2].y - p[0].y;
    return {a0, ((a1 - a0) * y2 - (a2 - a0) * y1) / area2, ((a2 - a0) * x1 - (a1 - a0) * x2) / area2};
}

// Blends one straight-alpha colour into an ARGB pixel. All channels must already be in 0..255,
// since they are packed back without masking.
inline __attribute__((always_inline)) void Blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b,
                                                 uint32_t a, bool additive) {
    if (a == 0) return;
    uint32_t d = dst;
    uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
    if (additive) {
        // Light is added and held at 255; the destination's alpha stays as it was.
        dr = std::min(255u, dr + Mul255(r, a));
        dg = std::min(255u, dg + Mul255(g, a));
        db = std::min(255u, db + Mul255(b, a));
    } else if (a == 255) {
        dr = r, dg = g, db = b, da = 255;
    } else {
        uint32_t ia = 255 - a;
        // The two weights add up to 255, so the rounded sum cannot pass 255 and needs no clamp.
        dr = Mul255(r, a) + Mul255(dr, ia);
        dg = Mul255(g, a) + Mul255(dg, ia);
        db = Mul255(b, a) + Mul255(db, ia);
        da = a + Mul255(da, ia);
    }
    dst = (da << 24) | (dr << 16) | (dg << 8) | db;
}

// True when every texel the pixels [x, x + w) x [y, y + h) can sample lies in a transparent block.
bool TileIsEmpty(const SoftSource& src, const Gradient& gu, const Gradient& gv, P origin, int x, int y, int w,
                 int h) {
    // Must equal the block size that emptyBlocks was built with, since the table is indexed here
    // as one entry per 16 x 16 texels, row by row.
    constexpr int kBlock = 16;
    float u0 = 1e30f, u1 = -1e30f, v0 = 1e30f, v1 = -1e30f;
    // u and v are linear across the tile, so their extremes lie at its four corners. The outer
    // pixel corners are used rather than the centres, which makes the box slightly larger than
    // what is sampled.
    for (int k = 0; k < 4; ++k) {
        float fx = (k & 1 ? x + w : x) - origin.x, fy = (k & 2 ? y + h : y) - origin.y;
        float u = gu.at0 + gu.dx * fx + gu.dy * fy, v = gv.at0 + gv.dx * fx + gv.dy * fy;
        u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
    const int bw = (src.width + kBlock - 1) / kBlock, bh = (src.height + kBlock - 1) / kBlock;
    // Coordinates off the texture fall into the border blocks, matching the samplers, which clamp
    // to the edge texels. With a width of 40 there are 3 blocks across, and u from 20.5 to 35
    // covers blocks 1 and 2.
    auto block = [](float f, int n) { return std::clamp(int(std::floor(f)) / kBlock, 0, n - 1); };
    int bx0 = block(std::max(u0, 0.0f), bw), bx1 = block(std::min(u1, float(src.width - 1)), bw);
    int by0 = block(std::max(v0, 0.0f), bh), by1 = block(std::min(v1, float(src.height - 1)), bh);
    for (int by = by0; by <= by1; ++by)
        for (int bx = bx0; bx <= bx1; ++bx)
            if (!src.emptyBlocks[size_t(by) * bw + bx]) return false;
    return true;
}

#if defined(__SSE2__)
// Four straight-alpha RGBA texels (`px`, bytes R, G, B, A) blended over the four ARGB pixels at
// `out`: their alpha faded by `fade` and, unless `white`, their colour multiplied by `tint` (two
// pixels' lanes, B, G, R, A from the low end). Every product is divided by 255 exactly.
inline __attribute__((always_inline)) void BlendFour(__m128i px, uint32_t* out, uint32_t fade, bool white,
                                                     __m128i tint) {
    const __m128i zero = _mm_setzero_si128(), maskAG = _mm_set1_epi32(int(0xff00ff00u)),
                  maskRB = _mm_set1_epi32(0x00ff00ff), maskA = _mm_set1_epi32(int(0xff000000u)),
                  lane255 = _mm_set1_epi16(255), bias = _mm_set1_epi16(128),
                  alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0),
                  fadeLanes = _mm_set1_epi16(short(fade));
    const __m128i a = _mm_and_si128(px, maskA);
    // With zero alpha the blend would give back the old pixels, so the load and store are skipped.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) return;  // all clear
    const __m128i rb = _mm_and_si128(px, maskRB);
    // The texels hold R in the low byte and the target holds B there: green and alpha stay in
    // place while red and blue trade places.
    const __m128i argb =
        _mm_or_si128(_mm_and_si128(px, maskAG), _mm_or_si128(_mm_slli_epi32(rb, 16), _mm_srli_epi32(rb, 16)));
    __m128i* o = reinterpret_cast<__m128i*>(out);
    // Replacing the pixels outright equals blending only when no fade or tint applies and all four
    // alphas are 255.
    if (fade == 255 && white && _mm_movemask_epi8(_mm_cmpeq_epi32(a, maskA)) == 0xffff) {
        _mm_storeu_si128(o, argb);  // all solid
        return;
    }
    const __m128i dst = _mm_loadu_si128(o);
    // Mul255's division on eight 16-bit lanes. The largest value is 255 * 255 + 128 + 254 = 65407,
    // which still fits an unsigned lane.
    auto div255 = [&](__m128i t) {
        t = _mm_add_epi16(t, bias);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    // Blends two pixels widened to 16 bits a channel. The alpha must be copied out of sv first,
    // because the alpha lane is overwritten with 255 further down; for the same reason the tint's
    // own alpha lane has no effect.
    auto half = [&](__m128i sv, __m128i dv) {
        __m128i al = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sv, 0xff), 0xff);  // each pixel's alpha
        if (fade != 255) al = div255(_mm_mullo_epi16(al, fadeLanes));
        if (!white) sv = div255(_mm_mullo_epi16(sv, tint));
        sv = _mm_or_si128(sv, alphaLanes);  // the alpha lane blends 255 over the old alpha
        // Both products are summed before the one division. Their weights total 255, so the sum
        // stays within 65025 and cannot overflow a lane.
        return div255(
            _mm_add_epi16(_mm_mullo_epi16(sv, al), _mm_mullo_epi16(dv, _mm_sub_epi16(lane255, al))));
    };
    const __m128i lo = half(_mm_unpacklo_epi8(argb, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(argb, zero), _mm_unpackhi_epi8(dst, zero));
    _mm_storeu_si128(o, _mm_packus_epi16(lo, hi));
}
#endif

// The common case, an untinted texture blended over: both colour pairs at once in one register.
void BlendSpan(uint32_t* row, int lo, int hi, int32_t U, int32_t V, int32_t dU, int32_t dV,
               const SoftSource& src, uint32_t tintAlpha) {
    // U and V are 16.16 fixed-point texel coordinates of the centre of pixel lo, and dU and dV
    // their change per pixel. The span [lo, hi] includes both ends and must already be clipped.
    const int maxU = src.width - 1, maxV = src.height - 1;
    const uint32_t* texels = reinterpret_cast<const uint32_t*>(src.rgba);
    const size_t stride = size_t(src.width);
    int x = lo;
#if defined(__SSE2__)
    // Four pixels at a time: their texels fetched one by one, blended together.
    const __m128i white = _mm_set1_epi16(255);
    for (; x + 3 <= hi; x += 4) {
        uint32_t s[4];
        for (int k = 0; k < 4; ++k, U += dU, V += dV) {
            // The shift rounds down, so 2.5 (163840) reads texel 2, and -0.25 becomes -1, which
            // the clamp moves to texel 0.
            const int tx = std::clamp(U >> 16, 0, maxU), ty = std::clamp(V >> 16, 0, maxV);
            std::memcpy(&s[k], texels + ty * stride + tx, 4);
        }
        BlendFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), row + x, tintAlpha, true, white);
    }
#endif
    // Finishes the up to three pixels left by the loop above, or the whole span without SSE2. It
    // carries on from the same x, U and V, and divides once per channel as BlendFour does, so both
    // parts round alike.
    for (; x <= hi; ++x, U += dU, V += dV) {
        int tx = std::clamp(U >> 16, 0, maxU), ty = std::clamp(V >> 16, 0, maxV);
        uint32_t s;
        std::memcpy(&s, texels + ty * stride + tx, 4);  // bytes R, G, B, A
        uint32_t a = s >> 24;
        if (a == 0) continue;  // margins: most of a shadowed shape's box
        if (tintAlpha != 255) a = Mul255(a, tintAlpha);
        const uint32_t ia = 255 - a, d = row[x];
        // Red and blue share one word, 16 bits apart. Each half reaches at most 255 * 255 + 128 =
        // 65153, so blue cannot carry into red.
        uint32_t rb = (((s & 0xff) << 16) | ((s >> 16) & 0xff)) * a + (d & 0xff00ff) * ia + 0x800080;
        rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
        uint32_t g = ((s >> 8) & 0xff) * a + ((d >> 8) & 0xff) * ia + 0x80;
        g = ((g + (g >> 8)) >> 8) & 0xff;
        // The source counts as 255 in the alpha channel, giving a + da * (255 - a) / 255. Over an
        // opaque pixel the sum is 65025 and the result stays 255.
        uint32_t oa = a * 255 + (d >> 24) * ia + 0x80;
        oa = (oa + (oa >> 8)) >> 8;
        row[x] = (oa << 24) | rb | (g << 8);
    }
}

// Snaps the corners, fixes the winding, builds edges and gradients, then picks a fill path: tiles
// for a texture with one tint, plain row fills for flat colour, or a per-pixel walk. It may swap
// entries of tri, so the caller's array must be disposable.
void DrawTriangle(const SoftTarget& t, const SoftSource& src, const Vertex* tri[3], bool additive) {
    P p[3];
    // Corners land on whole pixels, cut towards zero, as SDL places them; a soft fringe thinner than
    // a pixel then still shows as one blended pixel.
    auto whole = [](float f) { return std::trunc(std::clamp(f, -1e7f, 1e7f)); };
    // The limit of 1e7 is below 2^24, so every whole coordinate stays exact in a float. A NaN
    // passes through the clamp and is caught by the area test.
    for (int i = 0; i < 3; ++i)
        p[i] = {whole(tri[i]->position.x * t.scaleX + t.offsetX),
                whole(tri[i]->position.y * t.scaleY + t.offsetY)};
    float area2 = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (!(std::abs(area2) > 1e-12f)) return;  // degenerate (or NaN)
    if (area2 < 0) {
        // Points and vertices are swapped together so that each corner keeps its uv and colour.
        // Corners (0,0), (0,10), (10,0) have area2 -100 and are drawn as (0,0), (10,0), (0,10).
        // Without this the edge tests would have their insides reversed.
        std::swap(p[1], p[2]);
        std::swap(tri[1], tri[2]);
        area2 = -area2;
    }
    const Edge edges[3] = {MakeEdge(p[0], p[1]), MakeEdge(p[1], p[2]), MakeEdge(p[2], p[0])};

    float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    float minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
    // The box is only a generous starting range; Narrow decides the exact pixels. clipY1 and
    // clipX1 are exclusive, hence the - 1 on the upper limits.
    int y0 = std::max(t.clipY0, int(std::floor(std::max(minY, -1e8f))));
    int y1 = std::min(t.clipY1 - 1, int(std::ceil(std::min(maxY, 1e8f))));
    int xMin = std::max(t.clipX0, int(std::floor(std::max(minX, -1e8f))));
    int xMax = std::min(t.clipX1 - 1, int(std::ceil(std::min(maxX, 1e8f))));
    if (y0 > y1 || xMin > xMax) return;

    const bool textured = src.rgba && src.width > 0 && src.height > 0;
    // Scaling uv by the texture size makes the gradients count in texels per pixel, which the
    // samplers and TileIsEmpty expect.
    const float tw = textured ? float(src.width) : 1, th = textured ? float(src.height) : 1;
    Gradient gu = MakeGradient(p, tri[0]->uv.x * tw, tri[1]->uv.x * tw, tri[2]->uv.x * tw, area2);
    Gradient gv = MakeGradient(p, tri[0]->uv.y * th, tri[1]->uv.y * th, tri[2]->uv.y * th, area2);
    const Rgba8 c0 = tri[0]->color, c1 = tri[1]->color, c2 = tri[2]->color;
    const bool uniform = c0.r == c1.r && c0.r == c2.r && c0.g == c1.g && c0.g == c2.g && c0.b == c1.b &&
                         c0.b == c2.b && c0.a == c1.a && c0.a == c2.a;
    // Filled only when the corner colours differ, so every reader must test uniform first.
    Gradient gc[4];
    if (!uniform) {
        gc[0] = MakeGradient(p, c0.r, c1.r, c2.r, area2);
        gc[1] = MakeGradient(p, c0.g, c1.g, c2.g, area2);
        gc[2] = MakeGradient(p, c0.b, c1.b, c2.b, area2);
        gc[3] = MakeGradient(p, c0.a, c1.a, c2.a, area2);
    }
    const int maxU = src.width - 1, maxV = src.height - 1;

    if (uniform && textured) {
        // In tiles of kBand rows by kChunk columns, so the texels read stay in cache whichever way the
        // texture is turned (a quarter turn walks down its columns).
        constexpr int kBand = 16, kChunk = 32;
        int spanLo[kBand], spanHi[kBand];
        // The limit keeps the result inside int32: 30000 * 65536 is about 1.97e9, below 2^31.
        auto fixed = [](float f) { return int32_t(std::clamp(f, -30000.0f, 30000.0f) * 65536.0f); };
        const int32_t dU = fixed(gu.dx), dV = fixed(gv.dx);
        const uint32_t cr = c0.r, cg = c0.g, cb = c0.b, ca = c0.a;
        const bool white = cr == 255 && cg == 255 && cb == 255;
        for (int by = y0; by <= y1; by += kBand) {
            // bandLo and bandHi start as an empty range and grow to the union of the rows' spans.
            int rows = std::min(kBand, y1 - by + 1), bandLo = xMax + 1, bandHi = xMin - 1;
            for (int r = 0; r < rows; ++r) {
                float py = by + r + 0.5f;
                int lo = xMin, hi = xMax;
                if (!Narrow(edges[0], py, lo, hi) || !Narrow(edges[1], py, lo, hi) ||
                    !Narrow(edges[2], py, lo, hi))
                    lo = xMax + 1, hi = xMin - 1;
                spanLo[r] = lo;
                spanHi[r] = hi;
                bandLo = std::min(bandLo, lo);
                bandHi = std::max(bandHi, hi);
            }
            // Chunks count from bandLo, not from multiples of 32. A span of 5..70 with bandLo 5 is
            // drawn as 5..36, 37..68 and 69..70.
            for (int cx = bandLo; cx <= bandHi; cx += kChunk) {
                // Zero-alpha texels change nothing in either blend mode, so a tile known to be
                // empty is dropped before any of its texels are read.
                if (src.emptyBlocks && TileIsEmpty(src, gu, gv, p[0], cx, by, kChunk, rows)) continue;
                for (int r = 0; r < rows; ++r) {
                    int lo = std::max(spanLo[r], cx), hi = std::min(spanHi[r], cx + kChunk - 1);
                    if (lo > hi) continue;
                    int y = by + r;
                    float fx = lo + 0.5f - p[0].x, fy = y + 0.5f - p[0].y;
                    // U and V are computed afresh for every row of every chunk, so the rounding in
                    // dU and dV builds up over at most 31 steps.
                    int32_t U = fixed(gu.at0 + gu.dx * fx + gu.dy * fy),
                            V = fixed(gv.at0 + gv.dx * fx + gv.dy * fy);
                    // The pitch is in bytes, so the row is found through a byte pointer.
                    uint32_t* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(t.pixels) +
                                                                size_t(y) * t.pitch);
                    if (white && !additive) {
                        BlendSpan(row, lo, hi, U, V, dU, dV, src, ca);
                        continue;
                    }
                    for (int x = lo; x <= hi; ++x, U += dU, V += dV) {
                        int tx = std::clamp(U >> 16, 0, maxU), ty = std::clamp(V >> 16, 0, maxV);
                        const uint8_t* s = src.rgba + (size_t(ty) * src.width + tx) * 4;
                        uint32_t sa = s[3];
                        if (sa == 0) continue;
                        uint32_t rr = s[0], g = s[1], b = s[2];
                        if (!white) rr = Mul255(rr, cr), g = Mul255(g, cg), b = Mul255(b, cb);
                        if (ca != 255) sa = Mul255(sa, ca);
                        Blend(row[x], rr, g, b, sa, additive);
                    }
                }
            }
        }
        return;
    }

    // One opaque colour replaces what is under it: each span is a plain fill.
    const bool opaqueFill = !textured && uniform && !additive && c0.a == 255;
    // Colours that change only from row to row (a top-to-bottom gradient box): one colour a row.
    const bool rowColour = !textured && !uniform && gc[0].dx == 0 && gc[1].dx == 0 && gc[2].dx == 0 &&
                           gc[3].dx == 0;
    const uint32_t fill = 0xff000000u | (uint32_t(c0.r) << 16) | (uint32_t(c0.g) << 8) | c0.b;
    for (int y = y0; y <= y1; ++y) {
        float py = y + 0.5f;
        int lo = xMin, hi = xMax;
        if (!Narrow(edges[0], py, lo, hi) || !Narrow(edges[1], py, lo, hi) || !Narrow(edges[2], py, lo, hi))
            continue;
        float fx = lo + 0.5f - p[0].x, fy = py - p[0].y;
        uint32_t* row =
            reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(t.pixels) + size_t(y) * t.pitch);
        if (opaqueFill) {
            std::fill(row + lo, row + hi + 1, fill);
            continue;
        }
        float u = gu.at0 + gu.dx * fx + gu.dy * fy, v = gv.at0 + gv.dx * fx + gv.dy * fy;
        float cc[4] = {float(c0.r), float(c0.g), float(c0.b), float(c0.a)};
        // Starts the colour at the centre of pixel lo; vertex 0 is the origin of all the
        // gradients.
        if (!uniform)
            for (int k = 0; k < 4; ++k) cc[k] = gc[k].at0 + gc[k].dx * fx + gc[k].dy * fy;
        if (rowColour) {  // one colour along the row: filled, or blended without per-pixel steps
            // Rounds to the nearest level and holds the result in range, since interpolation can
            // stray slightly past 0 or 255.
            auto q = [](float f) { return uint32_t(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
            const uint32_t cr = q(cc[0]), cg = q(cc[1]), cb = q(cc[2]), ca = q(cc[3]);
            if (ca == 255 && !additive)
                std::fill(row + lo, row + hi + 1, 0xff000000u | (cr << 16) | (cg << 8) | cb);
            else
                for (int x = lo; x <= hi; ++x) Blend(row[x], cr, cg, cb, ca, additive);
            continue;
        }
        for (int x = lo; x <= hi; ++x) {
            uint32_t cr, cg, cb, ca;
            // One colour here means no texture, since a textured triangle with one colour has
            // already returned. Textured pixels in this loop therefore take the interpolated
            // branch.
            if (uniform) {
                cr = c0.r, cg = c0.g, cb = c0.b, ca = c0.a;
            } else {
                auto q = [](float f) { return uint32_t(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
                cr = q(cc[0]), cg = q(cc[1]), cb = q(cc[2]), ca = q(cc[3]);
                for (int k = 0; k < 4; ++k) cc[k] += gc[k].dx;
            }
            if (textured) {
                int tx = std::clamp(int(std::floor(u)), 0, maxU),
                    ty = std::clamp(int(std::floor(v)), 0, maxV);
                const uint8_t* s = src.rgba + (size_t(ty) * src.width + tx) * 4;
                uint32_t sa = s[3];
                // Not a continue: u and v must still advance past a clear texel.
                if (sa != 0) {
                    uint32_t r = s[0], g = s[1], b = s[2];
                    if (cr != 255) r = Mul255(r, cr);
                    if (cg != 255) g = Mul255(g, cg);
                    if (cb != 255) b = Mul255(b, cb);
                    if (ca != 255) sa = Mul255(sa, ca);
                    Blend(row[x], r, g, b, sa, additive);
                }
                u += gu.dx;
                v += gv.dx;
            } else {
                Blend(row[x], cr, cg, cb, ca, additive);
            }
        }
    }
}

}  // namespace

void SoftDrawTriangles(const SoftTarget& target, const SoftSource& source, const Vertex* v,
                       const int* indices, size_t indexCount, bool additive) {
    // Nothing is drawn without a pixel buffer or with an empty clip box.
    if (!target.pixels || target.clipX0 >= target.clipX1 || target.clipY0 >= target.clipY1) return;
    // Writing the test as i + 2 < indexCount avoids unsigned wrap-around for counts below 2, and
    // ignores a trailing partial triangle: 7 indices draw two. Each index must name a vertex of v.
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const Vertex* tri[3] = {&v[indices[i]], &v[indices[i + 1]], &v[indices[i + 2]]};
        DrawTriangle(target, source, tri, additive);
    }
}

void SoftBlendRect(const SoftTarget& t, const SoftSource& src, int sx, int sy, int dx, int dy, int w, int h,
                   Rgba8 tint) {
    // Copies texels one to one, without scaling, blending over the target with the tint applied.
    const uint8_t alpha = tint.a;
    if (!t.pixels || !src.rgba || alpha == 0) return;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    // Clip the destination, moving the source with it; then keep to the source's texels.
    int x0 = std::max({dx, t.clipX0, dx - sx}), y0 = std::max({dy, t.clipY0, dy - sy});
    // dx - sx is where source column 0 would land, so the source covers dx - sx up to dx - sx +
    // width. With dx 10, sx 4, w 30 and a source 20 wide, columns 10..25 are drawn from source
    // columns 4..19.
    int x1 = std::min({dx + w, t.clipX1, dx - sx + src.width}),
        y1 = std::min({dy + h, t.clipY1, dy - sy + src.height});
    if (x0 >= x1 || y0 >= y1) return;
    const uint32_t ga = alpha;
    for (int y = y0; y < y1; ++y) {
        // The start moves by the same amount as the clipped left and top edges, keeping texels and
        // pixels paired.
        const uint8_t* s = src.rgba + (size_t(y - dy + sy) * src.width + (x0 - dx + sx)) * 4;
        uint32_t* d =
            reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(t.pixels) + size_t(y) * t.pitch) + x0;
        int n = x1 - x0, i = 0;
#if defined(__SSE2__)
        // Lanes run B, G, R, A from the low end, the order BlendFour has after its red and blue
        // swap.
        const __m128i colour = _mm_set_epi16(255, tint.r, tint.g, tint.b, 255, tint.r, tint.g, tint.b);
        for (; i + 4 <= n; i += 4)
            BlendFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i * 4)), d + i, ga, white, colour);
#endif
        for (; i < n; ++i) {
            const uint8_t* q = s + i * 4;
            uint32_t a = q[3];
            if (ga != 255) a = Mul255(a, ga);
            if (white)
                Blend(d[i], q[0], q[1], q[2], a, false);
            else
                Blend(d[i], Mul255(q[0], tint.r), Mul255(q[1], tint.g), Mul255(q[2], tint.b), a, false);
        }
    }
}

// Reads six indices as two triangles and accepts them only if together they fill one upright
// rectangle with a single colour and uv that follows the axes. Positions and uv are compared
// exactly, without tolerance.
bool IsAxisAlignedRect(const Vertex* v, const int* idx) {
    int unique[4], n = 0;
    for (int i = 0; i < 6; ++i) {
        bool seen = false;
        for (int k = 0; k < n; ++k) seen = seen || unique[k] == idx[i];
        if (seen) continue;
        // Vertices are told apart by index, not position, so a quad built from six separate
        // vertices is turned down.
        if (n == 4) return false;
        unique[n++] = idx[i];
    }
    if (n != 4) return false;
    const Vertex& a = v[unique[0]];
    float x0 = a.position.x, y0 = a.position.y, x1 = x0, y1 = y0;
    for (int k = 1; k < 4; ++k) {
        const Vertex& q = v[unique[k]];
        // Picks up some x other than x0; a third distinct value is rejected in the corner loop
        // below.
        if (q.position.x != x0) x1 = q.position.x;
        if (q.position.y != y0) y1 = q.position.y;
    }
    if (x1 == x0 || y1 == y0) return false;
    int corners = 0;
    for (int k = 0; k < 4; ++k) {
        const Vertex& q = v[unique[k]];
        bool left = q.position.x == x0, top = q.position.y == y0;
        if (!left && q.position.x != x1) return false;
        if (!top && q.position.y != y1) return false;
        // Each corner sets its own bit, from 1 for neither left nor top to 8 for both. Only four
        // different corners add up to 15.
        corners |= 1 << (int(left) * 2 + int(top));
        if (q.color.r != a.color.r || q.color.g != a.color.g || q.color.b != a.color.b ||
            q.color.a != a.color.a)
            return false;
        // The texture must follow the corners: u with x, v with y.
        for (int m = 0; m < 4; ++m) {
            const Vertex& o = v[unique[m]];
            // Just equality along a side is required, so a mirrored texture passes while a rotated
            // or skewed one fails.
            if (o.position.x == q.position.x && o.uv.x != q.uv.x) return false;
            if (o.position.y == q.position.y && o.uv.y != q.uv.y) return false;
        }
    }
    if (corners != 15) return false;
    // The two triangles must share the diagonal, not a side.
    int shared[2], s = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j)
            if (idx[i] == idx[j] && s < 2 && (s == 0 || shared[0] != idx[i])) shared[s++] = idx[i];
    if (s != 2) return false;
    // The ends of a diagonal differ in both x and y. Triangles sharing a side would overlap and
    // leave part of the rectangle bare.
    return v[shared[0]].position.x != v[shared[1]].position.x &&
           v[shared[0]].position.y != v[shared[1]].position.y;
}

}  // namespace eng
