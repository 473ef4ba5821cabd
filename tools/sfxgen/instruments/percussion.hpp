// Light percussion built from sines and filtered noise: soft kick, shaker, closed hat, clap,
// wooden tick and a low thud. Everything is short and rounded, nothing cracks.
#pragma once

#include <cstdint>

#include "synth/sound.hpp"

namespace sfx {

[[nodiscard]] Samples softKick(double velocity, int sampleRate);
[[nodiscard]] Samples shaker(double velocity, std::uint64_t seed, int sampleRate);
[[nodiscard]] Samples closedHat(double velocity, std::uint64_t seed, int sampleRate);
// One hand clap around `centreHz` (each clapper's hands have their own pitch).
[[nodiscard]] Samples clap(double velocity, double centreHz, std::uint64_t seed, int sampleRate);
// A wooden tick: two inharmonic modes of a small block, `decay` seconds long.
[[nodiscard]] Samples woodTick(double hz, double velocity, double decay, int sampleRate);
// A soft, low refusal thud: a sine falling from `hz` with a muffled body.
[[nodiscard]] Samples thud(double hz, double velocity, std::uint64_t seed, int sampleRate);

}  // namespace sfx
