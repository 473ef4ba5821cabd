// Chorus: copies of the signal through slowly wobbling short delays, mixed back in; thickens a
// single thin voice into a warmer, doubled one.
#pragma once

#include "synth/sound.hpp"

namespace sfx {

struct ChorusSettings {
    double delayMs = 14.0;  // centre delay of each copy
    double depthMs = 3.0;   // wobble either side of it
    double rateHz = 0.8;    // wobble speed of the first copy; others run a little faster
    int copies = 2;
    double mix = 0.45;      // level of the copies against the dry signal
};

[[nodiscard]] Samples chorus(const Samples& input, const ChorusSettings& settings, int sampleRate);

}  // namespace sfx
