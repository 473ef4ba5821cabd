// The colour table that paints screws, slots and boxes, keyed by ColorName's integer value.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "screwsort/rules/Vocabulary.h"

namespace screwsort {

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;  // 0-255 per channel
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Keys are integers, not ColorName: a scene palette longer than the enumeration adds keys 12+.
using ColorTable = std::map<int, Rgba>;

// The store's defaults, as first used (before any scene palette is merged).
ColorTable DefaultColorCodes();

// Scene palette merge done at every level start: entry i overwrites key i, or adds it.
void MergeScenePalette(ColorTable& table, const std::vector<Rgba>& color);

// A palette with twelve clearly different hues for the scene's `color` list; the defaults
// above have near-duplicates (DarkBlue/Brown, Green/LightBlue) that only a palette resolves.
std::vector<Rgba> RecommendedScenePalette();

// Entry for c, or opaque white when the table lacks it.
Rgba LookUp(const ColorTable& table, ColorName c);

}  // namespace screwsort
