// Shapes as signed distances in a unit square, 4 x 4 samples a pixel for smooth edges.
#include "AppIcon.h"

#include <algorithm>
#include <cmath>

namespace appicon {

namespace {

struct Rgba {
    float r, g, b, a;
};

Rgba Hex(unsigned rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Source over destination, both straight alpha.
Rgba Over(Rgba dst, Rgba src) {
    const float a = src.a + dst.a * (1 - src.a);
    if (a <= 0) return {0, 0, 0, 0};
    auto ch = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
    return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

float RoundedBox(float x, float y, float half, float radius) {
    const float qx = std::fabs(x) - half + radius, qy = std::fabs(y) - half + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A bar of the slot: a capsule along the rotated x axis.
float Capsule(float x, float y, float angle, float halfLength, float radius) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float u = x * c + y * s, v = -x * s + y * c;
    const float du = std::max(std::fabs(u) - halfLength, 0.0f);
    return std::hypot(du, v) - radius;
}

// The colour of one sample at (x, y), both in -1..1, y down.
Rgba Sample(float x, float y, Shape shape) {
    const float outline = shape == Shape::kRound ? std::hypot(x, y) - 1.0f : RoundedBox(x, y, 1.0f, 0.44f);
    if (outline > 0) return {0, 0, 0, 0};
    // Background: the screw puzzle's deep indigo at the top to violet at the bottom.
    Rgba c = Mix(Hex(0x2b2350), Hex(0x6a5cff), (y + 1) / 2);
    // A faint lighter ring around the head, as the slot a screw sits in.
    const float d = std::hypot(x, y + 0.02f);
    if (d < 0.78f) c = Over(c, Hex(0xffffff, 0.10f));
    // Soft drop shadow under the head (offset down, blurred by distance).
    const float shadow = std::hypot(x, y - 0.07f) - 0.6f;
    if (shadow < 0.12f)
        c = Over(c, Hex(0x000000, 0.32f * std::clamp(1 - (shadow + 0.02f) / 0.14f, 0.0f, 1.0f)));
    // The head: gold with a bevel, lighter at the top edge, darker at the bottom.
    const float head = std::hypot(x, y) - 0.6f;
    if (head < 0) {
        Rgba gold = Mix(Hex(0xffd54a), Hex(0xe08a00), std::clamp((y + 0.6f) / 1.2f, 0.0f, 1.0f));
        if (head > -0.07f) {
            // The rim turns from light at the top to dark at the bottom without a seam.
            const float t = std::clamp((y / 0.6f + 1) / 2, 0.0f, 1.0f);
            gold = Mix(gold, Mix(Hex(0xfff3b0), Hex(0xa85a00), t), 0.7f);
        }
        c = Over(c, gold);
        // The cross slot, turned a little, dark with a light lower lip.
        const float angle = 0.35f;
        const float slot =
            std::min(Capsule(x, y, angle, 0.3f, 0.075f), Capsule(x, y, angle + 1.5708f, 0.3f, 0.075f));
        const float lip = std::min(Capsule(x, y - 0.03f, angle, 0.3f, 0.075f),
                                   Capsule(x, y - 0.03f, angle + 1.5708f, 0.3f, 0.075f));
        if (lip < 0) c = Over(c, Hex(0xfff1a8, 0.9f));
        if (slot < 0) c = Over(c, Hex(0x5a3000));
        // A highlight glint at the top left.
        const float glint = std::hypot((x + 0.3f) * 1.6f, y + 0.36f) - 0.07f;
        if (glint < 0) c = Over(c, Hex(0xffffff, 0.6f));
    }
    return c;
}

}  // namespace

std::vector<std::uint8_t> DrawIcon(int size, Shape shape) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
    constexpr int kSub = 4;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const float x = ((px + (sx + 0.5f) / kSub) / size) * 2 - 1;
                    const float y = ((py + (sy + 0.5f) / kSub) / size) * 2 - 1;
                    const Rgba s = Sample(x, y, shape);
                    // Premultiplied while averaging, so edges do not darken.
                    r += s.r * s.a, g += s.g * s.a, b += s.b * s.a, a += s.a;
                }
            }
            const std::size_t i = (static_cast<std::size_t>(py) * size + px) * 4;
            auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            rgba[i + 3] = byte(a / (kSub * kSub));
            if (a > 0) {
                rgba[i] = byte(r / a);
                rgba[i + 1] = byte(g / a);
                rgba[i + 2] = byte(b / a);
            }
        }
    }
    return rgba;
}

}  // namespace appicon
