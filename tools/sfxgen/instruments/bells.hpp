// Bells from FM: a glassy inharmonic chime (carrier:modulator 1:3.5) for sparkles and rewards,
// and a rounder music-box tone (harmonic, with a short tine ping) for melodies.
#pragma once

#include "synth/sound.hpp"

namespace sfx {

[[nodiscard]] Samples chime(double hz, double seconds, double brightness, int sampleRate);
[[nodiscard]] Samples musicBox(double hz, double seconds, double velocity, int sampleRate);
// A mellow electric-piano tone with a soft bell attack, used for chords in jingles.
[[nodiscard]] Samples softKeys(double hz, double seconds, double velocity, int sampleRate);

}  // namespace sfx
