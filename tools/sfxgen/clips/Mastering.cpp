// Effects are pushed 2 dB into the limiter and music 3 dB: enough to round off the loudest
// transients without audible pumping.
#include "clips/mastering.hpp"

#include <algorithm>

#include "clips/clip.hpp"
#include "synth/dynamics.hpp"
#include "synth/filter.hpp"
#include "synth/loop.hpp"
#include "synth/pitch.hpp"

namespace sfx {
namespace {

void driveIntoLimiter(Sound& sound, double driveDb, double releaseMs) {
    normalisePeak(sound, driveDb);
    LimiterSettings settings;
    settings.ceiling = 1.0f;
    settings.lookaheadMs = 2.0;
    settings.releaseMs = releaseMs;
    limit(sound, settings);
}

// A gentle roll-off above 11 kHz: bells keep their glint, FM sidebands lose their sizzle.
void soften(Sound& sound) {
    for (auto& channel : sound.channels) {
        Biquad lowpass;
        lowpass.setLowpass(11000.0, 0.5, sound.sampleRate);
        for (auto& sample : channel) sample = lowpass.process(sample);
    }
}

}  // namespace

Sound finishEffect(Sound raw) {
    removeDc(raw);
    soften(raw);
    trimTail(raw, -50.0, 30.0, 0.05);  // below -50 dB a tail is lost in any mix
    const std::size_t longest = framesFor(kEffectMaxSeconds, raw.sampleRate);
    if (raw.frames() > longest)
        for (auto& channel : raw.channels) channel.resize(longest);
    driveIntoLimiter(raw, 2.0, 60.0);
    fadeIn(raw, 3.0);
    // The last quarter (15 to 200 ms) fades, so a room tail ends as a fade rather than a cut.
    fadeOut(raw, std::clamp(raw.seconds() * 250.0, 15.0, 200.0));
    normalisePeak(raw, kEffectPeakDb);  // last, so fades over an early peak do not lower the level
    return raw;
}

Sound finishMusic(Sound loop) {
    applyAsLoop(loop, [](Sound& s) { removeDc(s); });
    applyAsLoop(loop, [](Sound& s) { driveIntoLimiter(s, 3.0, 150.0); });
    normalisePeak(loop, kMusicPeakDb);
    return loop;
}

}  // namespace sfx
