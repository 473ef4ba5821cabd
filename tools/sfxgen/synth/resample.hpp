// Resampling by any ratio with a windowed-sinc (Lanczos) kernel: used to bring 22.05 kHz speech
// to 44.1 kHz and, by reading faster or slower, to shift its pitch.
#pragma once

#include "synth/sound.hpp"

namespace sfx {

// Reads `input` with a step of `step` input samples per output sample (2.0 plays an octave up
// in half the time, 0.5 an octave down in twice the time).
[[nodiscard]] Samples resampleByStep(const Samples& input, double step);

// Converts between sample rates without changing pitch or duration.
[[nodiscard]] Samples resampleRate(const Samples& input, int fromRate, int toRate);

}  // namespace sfx
