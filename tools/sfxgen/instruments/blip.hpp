// Blip: a short sine (with optional soft harmonics) gliding in pitch; bubbles, pops, droplets
// and button taps are all blips of different shapes.
#pragma once

#include "synth/sound.hpp"

namespace sfx {

struct Blip {
    double startHz = 600.0;
    double endHz = 900.0;
    double glideTau = 0.02;  // seconds, exponential glide time constant
    double seconds = 0.15;
    double attack = 0.002;
    double decayTau = 0.04;
    double second = 0.0;  // level of the 2nd harmonic
    double third = 0.0;   // level of the 3rd harmonic
};

[[nodiscard]] Samples blip(const Blip& shape, int sampleRate);

}  // namespace sfx
