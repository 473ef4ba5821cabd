// Dynamics and edges: a look-ahead peak limiter, peak normalisation, click-free fades and
// trimming of inaudible tails.
#pragma once

#include "synth/sound.hpp"

namespace sfx {

struct LimiterSettings {
    float ceiling = 1.0f;       // linear peak the output never exceeds
    double lookaheadMs = 3.0;   // the gain starts falling this long before a peak
    double releaseMs = 120.0;   // time constant of the gain's recovery
};

// Limits all channels with one linked gain, so the stereo image does not wander.
// For loops, run it through applyAsLoop so the start sees the end.
void limit(Sound& sound, const LimiterSettings& settings);

// Scales the sound so its peak is at `peakDb` dBFS (silence stays silent).
void normalisePeak(Sound& sound, double peakDb);

// Raised-cosine fades over the first / last `ms` milliseconds.
void fadeIn(Sound& sound, double ms);
void fadeOut(Sound& sound, double ms);

// Cuts the tail after the last frame louder than `thresholdDb` relative to the peak,
// keeping `keepMs` after it for the fade, and never shorter than `minimumSeconds`.
void trimTail(Sound& sound, double thresholdDb, double keepMs, double minimumSeconds);

// Cuts the start before the first frame louder than `thresholdDb` relative to the peak.
void trimHead(Sound& sound, double thresholdDb, double keepMs);

// Removes DC and sub-audio rumble (a gentle high-pass at `hz`).
void removeDc(Sound& sound, double hz = 18.0);

}  // namespace sfx
