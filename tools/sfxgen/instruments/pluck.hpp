// Plucked string: Karplus-Strong with a softened onset and a gentle body filter, the melody
// voice of the music and a warm accent in jingles.
#pragma once

#include <cstdint>

#include "synth/sound.hpp"

namespace sfx {

struct StringNote {
    double hz = 440.0;
    double seconds = 1.5;
    double velocity = 0.8;
    double brightness = 0.55;
    double ring = 1.6;  // seconds to fall 60 dB
    std::uint64_t seed = 1;
};

[[nodiscard]] Samples pluckedString(const StringNote& note, int sampleRate);

}  // namespace sfx
