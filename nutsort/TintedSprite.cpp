// Copies are keyed by source sprite and colour in bytes. On a miss, copies whose source is gone or
// that no piece drew for a while (a level left behind; the shape cache keeps its sources) are freed.
#include "nutsort/TintedSprite.h"

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/media/render/Renderer.h"

namespace nutsort {

namespace {

// More distinct colours than a board has: beyond this a colour is being animated, and baking every
// step would cost more than the tinted draws.
constexpr size_t kMaxCopiesPerSource = 48;
// Look-ups without drawing a copy before it is freed: a board draws a few hundred pieces a frame,
// so this is some seconds of play without it.
constexpr uint64_t kIdleLookups = 200000;

struct Key {
    const eng::Sprite* sprite;
    uint32_t rgb;
    bool operator<(const Key& o) const { return std::tie(sprite, rgb) < std::tie(o.sprite, o.rgb); }
};

struct Entry {
    std::weak_ptr<eng::Sprite> source;
    std::shared_ptr<eng::Sprite> copy;
    uint64_t lastUse = 0;
};

std::map<Key, Entry>& Copies() {
    static std::map<Key, Entry> copies;
    return copies;
}
uint64_t lookups = 0;

// a * b / 255, rounded.
uint8_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

void DropOrphans() {
    auto& copies = Copies();
    for (auto it = copies.begin(); it != copies.end();) {
        const bool idle = lookups - it->second.lastUse > kIdleLookups;
        it = it->second.source.expired() || idle ? copies.erase(it) : std::next(it);
    }
}

}  // namespace

namespace art {

std::shared_ptr<eng::Sprite> TintedCopy(const std::shared_ptr<eng::Sprite>& sprite, eng::Color rgb) {
    if (!sprite || !sprite->texture) return nullptr;
    const eng::Rgba8 c = eng::Rgba8::From(rgb);
    if (c.r == 255 && c.g == 255 && c.b == 255) return nullptr;
    auto& copies = Copies();
    const Key key{sprite.get(), (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b};
    ++lookups;
    if (auto it = copies.find(key); it != copies.end()) {
        if (it->second.source.lock() == sprite) {
            it->second.lastUse = lookups;
            return it->second.copy;
        }
        copies.erase(it);  // a new sprite at a freed address
    }
    DropOrphans();
    const auto lo = copies.lower_bound({sprite.get(), 0});
    size_t held = 0;
    for (auto it = lo; it != copies.end() && it->first.sprite == sprite.get(); ++it) ++held;
    if (held >= kMaxCopiesPerSource) return nullptr;

    const eng::Texture& src = *sprite->texture;
    std::vector<uint8_t> px = src.pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        px[i] = Mul255(px[i], c.r);
        px[i + 1] = Mul255(px[i + 1], c.g);
        px[i + 2] = Mul255(px[i + 2], c.b);
    }
    auto texture = eng::Texture::FromRGBA(src.width(), src.height(), std::move(px));
    texture->name = src.name;
    texture->filterMode = src.filterMode;
    auto copy = std::make_shared<eng::Sprite>(*sprite);
    copy->texture = std::move(texture);
    copies[key] = {sprite, copy, lookups};
    return copy;
}

size_t TintedCopies() {
    DropOrphans();
    return Copies().size();
}

void DropTintedCopies() { Copies().clear(); }

}  // namespace art

void TintedSprite::Draw(eng::DrawContext& ctx) {
    // A GPU tints for free and draws equal pieces from one texture in one batch: copies only pay
    // where the CPU draws.
    std::shared_ptr<eng::Sprite> baked = ctx.renderer.software() ? art::TintedCopy(sprite, color) : nullptr;
    if (!baked) {
        SpriteRenderer::Draw(ctx);
        return;
    }
    // Drawn as the untinted copy, faded by the tint's alpha; the tint itself stays as set.
    std::shared_ptr<eng::Sprite> own = std::exchange(sprite, std::move(baked));
    const eng::Color tint = std::exchange(color, eng::Color{1, 1, 1, color.a});
    SpriteRenderer::Draw(ctx);
    sprite = std::move(own);
    color = tint;
}

}  // namespace nutsort
