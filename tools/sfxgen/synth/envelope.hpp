// Envelopes as pure functions of time (seconds), so any sample can be computed independently.
#pragma once

#include <vector>

namespace sfx {

// Smooth rise from 0 to 1 over `attack` seconds (raised cosine), then exponential decay with
// time constant `decayTau` (the level falls to 1/e after decayTau seconds).
[[nodiscard]] double percussive(double t, double attack, double decayTau);

// Attack (raised cosine) to 1, exponential decay towards `sustain`, held until `gate` seconds,
// then a raised-cosine release to 0 over `release` seconds.
[[nodiscard]] double adsr(double t, double gate, double attack, double decayTau, double sustain,
                          double release);

// Raised-cosine ramp from 0 (t <= 0) to 1 (t >= length).
[[nodiscard]] double smoothRamp(double t, double length);

// Raised-cosine fade over the last `fadeSeconds` of `samples`, so a voice cut at the end of its
// rendered length never clicks.
void taper(std::vector<float>& samples, double fadeSeconds, int sampleRate);

// Exponential glide from `from` to `to` with time constant `tau` (for pitch sweeps).
[[nodiscard]] double expGlide(double t, double from, double to, double tau);

}  // namespace sfx
