// Clip recipes: what a clip is for and how to render it; the catalogue lists them all and the
// generator, the manifest and the tests are driven from it.
#pragma once

#include <functional>
#include <string>

#include "synth/sound.hpp"

namespace sfx {

inline constexpr int kEffectRate = 44100;  // effects and praise, mono
inline constexpr int kMusicRate = 22050;   // music loops, stereo: half the size, still clear
inline constexpr double kEffectPeakDb = -3.0;
inline constexpr double kMusicPeakDb = -12.0;
inline constexpr double kEffectMaxSeconds = 1.5;

enum class ClipKind { Effect, Music };

struct ClipRecipe {
    std::string file;     // file name in the sounds folder, e.g. "click.wav"
    std::string purpose;  // the sound type or source it serves, for the manifest
    ClipKind kind = ClipKind::Effect;
    std::function<Sound()> render;  // raw render; renderClip masters it
};

}  // namespace sfx
