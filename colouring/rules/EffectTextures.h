// The colour effects' textures, generated: glitter sparkles, crayon grain, water washes and oil
// swirls, each a greyscale tile (tinted by the fill colour when drawn) that repeats seamlessly.
#pragma once
#include <cstdint>
#include <vector>

namespace colouring {

enum class EffectTexture { Glitter = 1, Caryon = 2, Water = 3, Oil = 4 };
inline constexpr int kEffectTextureSize = 128;
// RGBA rows from row 0, kEffectTextureSize square; the same bytes for the same effect every run.
std::vector<uint8_t> EffectTexturePixels(EffectTexture kind);

}  // namespace colouring
