// Sparkle: a scatter of tiny high chimes on a pentatonic scale with a breath of airy noise,
// the glitter laid over rewards, stars and praise.
#pragma once

#include <cstdint>

#include "synth/sound.hpp"

namespace sfx {

struct SparkleShape {
    double seconds = 0.8;
    int count = 10;          // chimes
    double lowMidi = 84.0;   // C6
    double highMidi = 100.0; // E7
    bool rising = true;      // chimes climb through the range instead of scattering
    double air = 0.3;        // level of the noise shimmer
    std::uint64_t seed = 1;
};

[[nodiscard]] Samples sparkle(const SparkleShape& shape, int sampleRate);

}  // namespace sfx
