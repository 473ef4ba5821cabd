// Mixer: adds voices into a bus at a frame offset with gain and equal-power pan; the wrapped
// variants fold anything past the end back to the start, which is how loops stay seamless.
#pragma once

#include <cstddef>

#include "synth/sound.hpp"

namespace sfx {

// dst[offset + i] += gain * src[i]; the bus grows when the source runs past its end.
void mixInto(Samples& dst, const Samples& src, std::size_t offset, float gain = 1.0f);

// dst[(offset + i) mod size] += gain * src[i]; offset may be negative.
void mixWrapped(Samples& dst, const Samples& src, long long offset, float gain = 1.0f);

// Stereo bus, pan in [-1 (left), 1 (right)].
void mixPanned(Sound& bus, const Samples& src, long long offset, float gain, float pan, bool wrap);

void applyGain(Samples& samples, float gain);

// Sums every channel of `sound` into one (the average), for mono effects made from stereo tools.
[[nodiscard]] Samples downmix(const Sound& sound);

}  // namespace sfx
