// Marimba: modal synthesis of a struck wooden bar (partials at 1, 4 and 10 times the
// fundamental, the upper ones dying fast) with a soft mallet thump.
#pragma once

#include <cstdint>

#include "synth/sound.hpp"

namespace sfx {

struct MalletNote {
    double hz = 440.0;
    double velocity = 0.8;  // 0..1, harder strokes bring out the upper partials
    double seconds = 1.0;   // rendered length
    double decay = 1.0;     // scales the natural ring time
    double hardness = 0.5;  // 0 yarn mallet (rounder) .. 1 hard mallet (clickier)
    std::uint64_t seed = 1;
};

[[nodiscard]] Samples marimba(const MalletNote& note, int sampleRate);

}  // namespace sfx
