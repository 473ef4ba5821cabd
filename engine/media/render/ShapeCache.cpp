// The cache of rasterised shapes, keyed by everything that changes their pixels.
#include <cstring>
#include <unordered_map>

#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/Sprite.h"

namespace eng {
namespace {

struct Entry {
    std::shared_ptr<Sprite> sprite;
    uint64_t lastUse = 0;
    size_t bytes = 0;
};

// Invariant: bytes is the sum of Entry::bytes over the map, so whatever adds or erases an entry
// must adjust both together. clock only rises, one step per ShapeCache::Get, which gives each
// entry a distinct lastUse.
struct Cache {
    std::unordered_map<std::string, Entry> map;
    size_t bytes = 0;
    size_t budget = size_t(256) << 20;
    uint64_t clock = 0;
    int rasterizations = 0;
};

Cache& TheCache() {
    static Cache c;
    return c;
}

void Put(std::string& key, const void* p, size_t n) { key.append(static_cast<const char*>(p), n); }
void PutF(std::string& key, float f) { Put(key, &f, sizeof f); }
void PutC(std::string& key, const Color& c) {
    PutF(key, c.r);
    PutF(key, c.g);
    PutF(key, c.b);
    PutF(key, c.a);
}

// A use count of 1 means the map holds the only reference, so erasing the entry really frees the
// sprite. Each eviction scans the whole map for the smallest lastUse.
void Trim(Cache& c) {
    // Drop the least recently used textures nobody else holds until we are within budget.
    while (c.bytes > c.budget) {
        auto victim = c.map.end();
        for (auto it = c.map.begin(); it != c.map.end(); ++it)
            if (it->second.sprite.use_count() == 1 &&
                (victim == c.map.end() || it->second.lastUse < victim->second.lastUse))
                victim = it;
        // Every remaining sprite is held elsewhere, so the cache stays over budget until a later
        // call.
        if (victim == c.map.end()) return;
        c.bytes -= victim->second.bytes;
        c.map.erase(victim);
    }
}

}  // namespace

// Fields go in as raw bytes without separators; this stays unambiguous because only the points
// vary in length and they come last. The box is rounded, so widths 127.6 and 128.2 share a key. A
// new field that affects pixels must be added here, or different shapes would share one sprite.
std::string ShapeKey(const ShapeDef& d) {
    std::string k;
    k.reserve(160 + d.points.size() * 8);
    int kind = int(d.kind), fill = int(d.fill);
    Put(k, &kind, sizeof kind);
    Put(k, &fill, sizeof fill);
    Put(k, &d.sides, sizeof d.sides);
    for (float f :
         {std::round(d.width), std::round(d.height), d.cornerRadius, d.ringWidth, d.innerRatio, d.rotation,
          d.gradientCenter.x, d.gradientCenter.y, d.outlineWidth, d.bevelWidth, d.bevelLight, d.bevelShade,
          d.gloss, d.lipHeight, d.shadowBlur, d.shadowOffset.x, d.shadowOffset.y, d.edgeSoftness})
        PutF(k, f);
    for (const Color* c : {&d.color, &d.color2, &d.outlineColor, &d.lipColor, &d.shadowColor}) PutC(k, *c);
    for (Vec2 p : d.points) {
        PutF(k, p.x);
        PutF(k, p.y);
    }
    return k;
}

ShapeDef ScaledTexels(ShapeDef def, float f) {
    // Zero and negative radii are kept as they are: negative is a marker for a pill, not a length.
    if (def.cornerRadius > 0) def.cornerRadius *= f;
    def.ringWidth *= f;
    def.outlineWidth *= f;
    def.bevelWidth *= f;
    def.lipHeight *= f;
    def.shadowBlur *= f;
    def.shadowOffset = def.shadowOffset * f;
    for (Vec2& p : def.points) p = p * f;
    return def;
}

std::shared_ptr<Sprite> ShapeCache::Get(const ShapeDef& def, float pixelsPerUnit) {
    Cache& c = TheCache();
    std::string key = ShapeKey(def);
    PutF(key, pixelsPerUnit);
    auto it = c.map.find(key);
    if (it != c.map.end()) {
        it->second.lastUse = ++c.clock;
        return it->second.sprite;
    }
    auto sprite = RasterizeShape(def, pixelsPerUnit);
    // A window's copy is enough to draw it; the pixels are rasterised again if they are read.
    sprite->texture->SetPixelSource([def, pixelsPerUnit] {
        // May run long after Get has returned, hence the captured copy of def.
        ++TheCache().rasterizations;
        return RasterizeShape(def, pixelsPerUnit)->texture->pixels();
    });
    ++c.rasterizations;
    size_t bytes = sprite->texture->pixels().size();
    c.map[key] = {sprite, ++c.clock, bytes};
    c.bytes += bytes;
    // The local sprite is a second reference, so this trim cannot evict the new entry, even one
    // larger than the budget.
    Trim(c);
    return sprite;
}

size_t ShapeCache::size() { return TheCache().map.size(); }
size_t ShapeCache::bytes() { return TheCache().bytes; }
int ShapeCache::rasterizations() { return TheCache().rasterizations; }
void ShapeCache::SetBudget(size_t bytes) {
    TheCache().budget = bytes;
    Trim(TheCache());
}
uint64_t ShapeCache::UseMark() { return TheCache().clock; }
void ShapeCache::DropUnusedSince(uint64_t mark) {
    Cache& c = TheCache();
    std::erase_if(c.map, [&c, mark](const auto& kv) {
        // Get increments the clock before stamping: with a mark of 10, the next use is stamped 11
        // and stays, while an entry at 10 goes.
        if (kv.second.sprite.use_count() != 1 || kv.second.lastUse > mark) return false;
        c.bytes -= kv.second.bytes;
        return true;
    });
}
// The clock keeps running, so marks taken earlier still compare correctly; sprites held elsewhere
// live on.
void ShapeCache::Clear() {
    TheCache().map.clear();
    TheCache().bytes = 0;
}

}  // namespace eng
