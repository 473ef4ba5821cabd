// Karplus-Strong plucked string: a noise burst circulating in a tuned delay line whose
// averaging loop filter dulls the tone as it decays, like a real string.
#pragma once

#include <cstdint>

#include "synth/sound.hpp"

namespace sfx {

struct Pluck {
    double hz = 220.0;
    double seconds = 1.0;       // rendered length
    double decaySeconds = 1.5;  // time for the fundamental to fall by 60 dB
    double brightness = 0.5;    // 0 dull (soft finger) .. 1 bright (pick)
    double pickPosition = 0.2;  // fraction of the string; removes the matching harmonics
    std::uint64_t seed = 1;
};

[[nodiscard]] Samples renderPluck(const Pluck& pluck, int sampleRate);

}  // namespace sfx
