// Bilinear resampling of a sprite's texels into a shared copy (see the header for why).
#include "engine/media/render/SpriteResample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {
namespace {

// Makes copies of sprites resampled to a requested content size and shares them through one
// process-wide map of weak references. ResampledSprite looks the key up and, on a miss, works out
// whole-texel padding, has Taps precompute a sampling position for each output column and row,
// blends the texels, then describes the result in a Sprite whose metrics are scaled to match. The
// map does not keep a copy alive: callers do, and ResampledSpriteBytes counts what they still
// hold.
struct Key {
    const Sprite* base;
    int w, h;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const {
        return std::hash<const void*>()(k.base) ^ (size_t(k.w) * 0x9e3779b1u) ^ (size_t(k.h) << 20);
    }
};
struct Entry {
    std::weak_ptr<Sprite> base;  // the key's pointer alone could be a new sprite at a freed address
    std::weak_ptr<Sprite> copy;
};

// One map serves every call. It has no lock, so the functions using it must not run on several
// threads at once.
std::unordered_map<Key, Entry, KeyHash>& Copies() {
    static std::unordered_map<Key, Entry, KeyHash> copies;
    return copies;
}

// Where new texel `i` of `count` samples a run of `baseCount` texels starting at `baseFrom`
// (centres on centres), as the lower texel and the weight of the next one in 1/256ths.
struct Tap {
    int at;
    uint32_t next;
};
// With ratio 0.5, baseFrom 0 and no pad, i = 1 gives x = 0.25: texel 0 with weight 64 for texel 1.
// i = 0 gives -0.25 and is held at `lo`.
std::vector<Tap> Taps(int count, int pad, float ratio, float baseFrom, int lo, int hi) {
    std::vector<Tap> taps(size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        const float x = baseFrom + (float(i - pad) + 0.5f) * ratio - 0.5f;
        const float f = std::floor(x);
        int at = int(f);
        uint32_t w = uint32_t(std::lround((x - f) * 256));
        // A fraction such as 0.999 rounds to 256, which is the next texel whole; the carry keeps
        // weights in 0 to 255.
        if (w == 256) ++at, w = 0;
        if (at < lo) at = lo, w = 0;
        // Weight 0 at `hi` keeps the filter from reading the texel after it, outside the sprite's
        // rectangle.
        if (at >= hi) at = hi, w = 0;
        taps[size_t(i)] = {at, w};
    }
    return taps;
}

}  // namespace

std::shared_ptr<Sprite> ResampledSprite(const std::shared_ptr<Sprite>& base, int contentW, int contentH) {
    if (!base || !base->texture || contentW <= 0 || contentH <= 0) return base;
    auto& copies = Copies();
    const Key key{base.get(), contentW, contentH};
    if (auto it = copies.find(key); it != copies.end() && it->second.base.lock() == base)
        if (auto copy = it->second.copy.lock()) return copy;
    // Dead entries are swept only past 512; live ones stay, so the map can remain larger.
    if (copies.size() > 512)
        std::erase_if(copies,
                      [](const auto& e) { return e.second.base.expired() || e.second.copy.expired(); });

    const Vec2 content = base->contentSize();
    const float kx = content.x / float(contentW), ky = content.y / float(contentH);  // base texels a texel
    const Border& p = base->padding;
    // Padding becomes whole texels: 3 base texels at kx = 2 give 1.5, rounded to 2.
    const int padL = int(std::lround(p.left / kx)), padR = int(std::lround(p.right / kx));
    const int padT = int(std::lround(p.top / ky)), padB = int(std::lround(p.bottom / ky));
    const int W = padL + contentW + padR, H = padT + contentH + padB;

    const Texture& src = *base->texture;
    const int x0 = int(base->rect.x), y0 = int(base->rect.y);  // top-left texel of the sprite's rectangle
    const int x1 = std::min(src.width(), x0 + int(base->rect.w)) - 1,
              y1 = std::min(src.height(), y0 + int(base->rect.h)) - 1;
    const std::vector<Tap> tx = Taps(W, padL, kx, float(x0) + p.left, x0, x1);
    const std::vector<Tap> ty = Taps(H, padT, ky, float(y0) + p.top, y0, y1);
    auto tex = std::make_shared<Texture>(W, H);
    std::vector<uint8_t>& out = tex->mutablePixels();
    const uint8_t* in = src.pixels().data();
    const size_t stride = size_t(src.width()) * 4;
    for (int j = 0; j < H; ++j) {
        const uint8_t* r0 = in + size_t(ty[size_t(j)].at) * stride;
        const uint8_t* r1 = ty[size_t(j)].next ? r0 + stride : r0;
        const uint32_t wy = ty[size_t(j)].next;
        uint8_t* o = &out[size_t(j) * W * 4];
        for (int i = 0; i < W; ++i, o += 4) {
            const size_t a = size_t(tx[size_t(i)].at) * 4, b = tx[size_t(i)].next ? a + 4 : a;
            const uint32_t wx = tx[size_t(i)].next;
            // Straight-alpha channels filtered each on its own, as SDL's linear stretch does.
            for (int c = 0; c < 4; ++c) {
                const uint32_t top = r0[a + c] * (256 - wx) + r0[b + c] * wx;
                const uint32_t bottom = r1[a + c] * (256 - wx) + r1[b + c] * wx;
                // Each weight pair sums to 256, so the total is scaled by 65536. Adding half of
                // that rounds to nearest, and the largest sum still fits 32 bits.
                o[c] = uint8_t((top * (256 - wy) + bottom * wy + (1u << 15)) >> 16);
            }
        }
    }

    auto copy = std::make_shared<Sprite>(*base);
    copy->texture = tex;
    copy->rect = {0, 0, float(W), float(H)};
    copy->padding = {float(padL), float(padB), float(padR), float(padT)};
    // Keeps the width in units: 200 texels at 100 per unit, resampled to 50, have kx = 4 and 25
    // per unit, still 2 units.
    copy->pixelsPerUnit = base->pixelsPerUnit / kx;
    copy->border = {base->border.left / kx, base->border.bottom / ky, base->border.right / kx,
                    base->border.top / ky};
    tex->name = src.name;
    // Also overwrites a stale entry under this key, whose sprite or copy has gone.
    copies[key] = {base, copy};
    return copy;
}

size_t ResampledSpriteBytes() {
    size_t bytes = 0;
    for (const auto& [key, entry] : Copies())
        if (auto copy = entry.copy.lock()) bytes += copy->texture->pixels().size();
    return bytes;
}

}  // namespace eng
