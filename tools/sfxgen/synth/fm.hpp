// Two-operator FM voice: a sine carrier phase-modulated by a sine at `ratio` times its frequency;
// the modulation index decays from `indexStart` to `indexEnd`, so the attack is bright and the
// tail pure, which is what makes bells and tines.
#pragma once

#include "synth/sound.hpp"

namespace sfx {

struct FmVoice {
    double hz = 440.0;
    double ratio = 1.0;
    double indexStart = 2.0;
    double indexEnd = 0.2;
    double indexTau = 0.15;  // seconds for the index to fall by 1/e of its excess
    double attack = 0.002;   // seconds
    double decayTau = 0.5;   // seconds (amplitude 1/e)
    double seconds = 1.0;    // rendered length
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
};

[[nodiscard]] Samples renderFm(const FmVoice& voice, int sampleRate);

}  // namespace sfx
