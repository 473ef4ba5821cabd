// Pentatonic pitches cannot clash with each other, so random sparkles always sound consonant.
#include "instruments/sparkle.hpp"

#include <array>
#include <cmath>

#include "instruments/bells.hpp"
#include "synth/envelope.hpp"
#include "synth/filter.hpp"
#include "synth/mixer.hpp"
#include "synth/pitch.hpp"
#include "synth/random.hpp"

namespace sfx {
namespace {

// Snaps a MIDI pitch down to the major pentatonic of C.
int pentatonic(double midi) {
    constexpr std::array<int, 5> steps = {0, 2, 4, 7, 9};
    const int base = static_cast<int>(std::floor(midi));
    // Walks down at most two semitones before it meets a scale step: 95.6 floors to 95, then 94
    // fails too and 93 is returned.
    for (int m = base; m > base - 12; --m) {
        // The extra + 12 keeps the degree in 0 to 11 for negative pitches, where % alone gives a
        // negative result.
        const int degree = ((m % 12) + 12) % 12;
        for (int step : steps)
            if (degree == step) return m;
    }
    return base;
}

}  // namespace

Samples sparkle(const SparkleShape& shape, int sampleRate) {
    Samples out(framesFor(shape.seconds, sampleRate), 0.0f);
    Random random(shape.seed);
    for (int i = 0; i < shape.count; ++i) {
        // Runs from 0 to 1 over the chimes; a lone chime stays at 0 and avoids dividing by zero.
        const double progress = shape.count > 1 ? static_cast<double>(i) / (shape.count - 1) : 0.0;
        // Chimes crowd the front: the sparkle bursts and then thins out.
        const double when = shape.seconds * 0.7 * std::pow(progress, 1.4) + random.uniform(0.0, 0.02);
        const double midi = shape.rising ? shape.lowMidi + (shape.highMidi - shape.lowMidi) * progress +
                                               random.uniform(-1.0, 1.0)
                                         : random.uniform(shape.lowMidi, shape.highMidi);
        const double hz = midiToHz(pentatonic(midi));
        // A skipped chime draws no level, so the limit also shifts the random values of the chimes
        // after it.
        if (hz > 0.42 * sampleRate) continue;
        const double level = 0.35 + 0.25 * random.uniform();
        mixInto(out, chime(hz, std::min(0.5, shape.seconds), 0.2, sampleRate), framesFor(when, sampleRate),
                static_cast<float>(level * (1.0 - 0.5 * progress)));
    }
    // Glitter should glint, not sizzle: nothing above 10 kHz.
    Biquad soften;
    soften.setLowpass(std::min(10000.0, 0.45 * sampleRate), 0.7, sampleRate);
    // Softening runs before the air is added, so it dulls the chimes only.
    for (auto& sample : out) sample = soften.process(sample);
    if (shape.air > 0.0) {
        // A separate stream keeps the air noise independent of how many draws the chimes used.
        Random noise(mixSeed(shape.seed, 7));
        Biquad highpass;
        highpass.setHighpass(std::min(7000.0, 0.35 * sampleRate), 0.7, sampleRate);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            // The air swells in over 50 ms and fades in proportion to the length: 0.8 s gives a
            // 0.28 s time constant.
            const double swell = smoothRamp(t, 0.05) * std::exp(-t / (0.35 * shape.seconds));
            out.at(i) += static_cast<float>(shape.air * 0.25 * swell * highpass.process(noise.bipolar()));
        }
    }
    return out;
}

}  // namespace sfx
