// Tileable value noise (lattice wraps at the tile edge) shaped into four looks.
#include "colouring/rules/EffectTextures.h"

#include <algorithm>
#include <cmath>

namespace colouring {

namespace {
constexpr int N = kEffectTextureSize;

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
float Rand(int x, int y, int period, uint32_t seed) {
    return float(Hash(uint32_t((x % period + period) % period), uint32_t((y % period + period) % period),
                      seed) &
                 0xffffu) /
           65535.0f;
}
// Smooth noise with `period` lattice cells across the tile, so it wraps.
float Noise(float u, float v, int period, uint32_t seed) {
    const float x = u * float(period), y = v * float(period);
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Rand(x0, y0, period, seed), b = Rand(x0 + 1, y0, period, seed);
    const float c = Rand(x0, y0 + 1, period, seed), d = Rand(x0 + 1, y0 + 1, period, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}
float Fbm(float u, float v, int period, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Noise(u, v, period << o, seed + uint32_t(o));
        norm += amp;
        amp *= 0.5f;
    }
    return sum / norm;
}

// Brightness 0..1 of each look at texel (x, y); the fill colour multiplies it.
float Shade(EffectTexture kind, int x, int y) {
    const float u = float(x) / N, v = float(y) / N;
    switch (kind) {
        case EffectTexture::Glitter: {
            // Sparse bright flecks over a slightly darker shimmer.
            const float base = 0.72f + 0.18f * Fbm(u, v, 8, 11, 3);
            const uint32_t h = Hash(uint32_t(x), uint32_t(y), 7);
            const float fleck = (h % 97u) < 5u ? 1.0f : ((h % 97u) < 12u ? 0.9f : 0.0f);
            return std::max(base, fleck);
        }
        case EffectTexture::Caryon: {
            // Wax strokes: streaks along one diagonal broken up by paper grain.
            const float streak = Noise(u + v, (u - v) * 0.25f + 0.5f, 16, 21);
            const float grain = Rand(x, y, N, 23);
            const float s = 0.55f + 0.45f * streak;
            return grain > 0.86f ? s * 0.55f : s;
        }
        case EffectTexture::Water: {
            // Soft washes with darker pooled edges.
            const float w = Fbm(u, v, 4, 31, 4);
            const float edge = 1 - std::abs(w - 0.5f) * 2;
            return 0.7f + 0.3f * w - 0.18f * std::pow(edge, 8.0f);
        }
        case EffectTexture::Oil: {
            // Thick swirled paint: a warped ridge pattern.
            const float warp = Fbm(u, v, 4, 41, 3);
            const float ridges = 0.5f + 0.5f * std::sin((u + warp * 0.8f) * 6.2831853f * 4);
            return 0.62f + 0.38f * ridges * (0.6f + 0.4f * Fbm(u, v, 8, 43, 2));
        }
    }
    return 1;
}
}  // namespace

std::vector<uint8_t> EffectTexturePixels(EffectTexture kind) {
    std::vector<uint8_t> px(size_t(N * N * 4));
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const auto s = uint8_t(std::lround(std::clamp(Shade(kind, x, y), 0.0f, 1.0f) * 255));
            uint8_t* p = &px[size_t((y * N + x) * 4)];
            p[0] = p[1] = p[2] = s;
            p[3] = 255;
        }
    return px;
}

}  // namespace colouring
