// Pad: detuned saws through a soft low-pass with slow attack and release, the warm bed under
// the music's chords.
#pragma once

#include <cstdint>

#include "synth/sound.hpp"

namespace sfx {

struct PadNote {
    double hz = 220.0;
    double gate = 2.0;      // seconds held
    double attack = 0.4;
    double release = 0.9;
    double cutoffHz = 1300.0;
    double detuneCents = 9.0;
    int voices = 3;
    std::uint64_t seed = 1;
};

// Rendered length is gate + release.
[[nodiscard]] Samples padNote(const PadNote& note, int sampleRate);

}  // namespace sfx
