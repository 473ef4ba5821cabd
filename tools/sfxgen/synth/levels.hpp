// Level measurements: peak and RMS of a sound, and decibel conversion.
#pragma once

#include "synth/sound.hpp"

namespace sfx {

[[nodiscard]] float peak(const Samples& samples);
[[nodiscard]] float peak(const Sound& sound);
[[nodiscard]] double rms(const Sound& sound);
[[nodiscard]] double gainToDb(double gain);

}  // namespace sfx
