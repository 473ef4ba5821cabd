// Soft bass: a rounded sine bass whose low harmonics fade after the onset, so it is felt more
// than heard.
#pragma once

#include "synth/sound.hpp"

namespace sfx {

// Rendered length is gate + 0.1 s of release.
[[nodiscard]] Samples softBass(double hz, double gate, double velocity, int sampleRate);

}  // namespace sfx
