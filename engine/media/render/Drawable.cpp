// Drawable registry and sorting-layer lookup.
#include "engine/media/render/Drawable.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/render/SortingLayers.h"

namespace eng {
namespace {
// Tracks enabled drawables of all engines in one unordered list and resolves each one's sorting
// layer. A drawable stores its own slot in registryIndex_, with SIZE_MAX meaning not listed, which
// makes repeated enabling or unregistering harmless. Enabled filters the list by engine and
// restores creation order by serial.
std::vector<Drawable*>& Registry() {
    static std::vector<Drawable*> all;
    return all;
}
uint64_t NextSerial() {
    static uint64_t n = 0;
    return ++n;
}
}  // namespace

Drawable::Drawable() : serial_(NextSerial()) {}

Drawable::~Drawable() { Unregister(); }

void Drawable::OnEnable() {
    if (registryIndex_ != SIZE_MAX) return;
    registryIndex_ = Registry().size();
    Registry().push_back(this);
}

void Drawable::OnDisable() { Unregister(); }

void Drawable::Unregister() {
    if (registryIndex_ == SIZE_MAX) return;
    auto& r = Registry();
    // Swap-remove keeps this O(1); the render pass sorts by serial anyway.
    Drawable* last = r.back();
    // The last entry takes over this slot and must learn its new index. When this drawable is
    // itself last, both lines change nothing, and SIZE_MAX is set afterwards for that reason.
    r[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    r.pop_back();
    registryIndex_ = SIZE_MAX;
}

int Drawable::sortingLayerIndex() const {
    // Looks the layer up again only when the layer table's version or this drawable's layer name
    // has changed.
    if (cachedLayerVersion_ != SortingLayers::version() || cachedLayerName_ != sortingLayerName) {
        cachedLayer_ = SortingLayers::IndexOf(sortingLayerName);
        cachedLayerName_ = sortingLayerName;
        cachedLayerVersion_ = SortingLayers::version();
    }
    return cachedLayer_;
}

Vec3 Drawable::cullPosition() const { return transform().position(); }

std::vector<Drawable*> Drawable::Enabled(const Engine* engine) {
    std::vector<Drawable*> out;
    const Engine* e = engine ? engine : Engine::Current();
    for (Drawable* d : Registry())
        if (&d->engine() == e && d->isActiveAndEnabled()) out.push_back(d);
    std::sort(out.begin(), out.end(), [](Drawable* a, Drawable* b) { return a->serial_ < b->serial_; });
    return out;
}

void Drawable::Inspect(Inspector& in) const {
    in.Field("sortingLayerName", sortingLayerName);
    in.Field("sortingOrder", sortingOrder);
}

}  // namespace eng
