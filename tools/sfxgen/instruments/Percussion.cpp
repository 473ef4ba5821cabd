// Percussion voices; every onset has a 1-2 ms rise so none of them clicks.
#include "instruments/percussion.hpp"

#include <algorithm>
#include <cmath>

#include "synth/envelope.hpp"
#include "synth/filter.hpp"
#include "synth/pitch.hpp"
#include "synth/random.hpp"

namespace sfx {

// Synthesises short drum-like voices that share one shape: a sine or filtered noise source is
// multiplied by a percussive envelope, scaled linearly by velocity and tapered over the last 5 ms.
// Voices with noise take a seed, so the same arguments give the same hit. This first one is a sine
// that drops from 130 towards 48 Hz, with its phase accumulated so that the moving pitch stays
// continuous.
Samples softKick(double velocity, int sampleRate) {
    Samples out(framesFor(0.32, sampleRate));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double hz = expGlide(t, 130.0, 48.0, 0.035);
        phase += hz / sampleRate;
        out[i] = static_cast<float>(velocity * std::sin(kTwoPi * phase) * percussive(t, 0.002, 0.09));
    }
    taper(out, 0.005, sampleRate);
    return out;
}

// Band-passed noise whose slow 12 ms attack gives a swish instead of a hit. The band centre drops
// below 6500 Hz at low sample rates to stay under half the rate.
Samples shaker(double velocity, std::uint64_t seed, int sampleRate) {
    Samples out(framesFor(0.11, sampleRate));
    Random random(seed);
    Biquad band;
    band.setBandpass(std::min(6500.0, 0.3 * sampleRate), 0.9, sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        out[i] = static_cast<float>(velocity * band.process(random.bipolar()) * percussive(t, 0.012, 0.028));
    }
    taper(out, 0.005, sampleRate);
    return out;
}

// High-passed noise with a 1 ms attack and 16 ms decay, much sharper than the shaker.
Samples closedHat(double velocity, std::uint64_t seed, int sampleRate) {
    Samples out(framesFor(0.07, sampleRate));
    Random random(seed);
    Biquad highpass;
    highpass.setHighpass(std::min(7500.0, 0.36 * sampleRate), 0.7, sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        out[i] =
            static_cast<float>(velocity * highpass.process(random.bipolar()) * percussive(t, 0.001, 0.016));
    }
    taper(out, 0.005, sampleRate);
    return out;
}

// One stream of band-passed noise is shaped by several overlapping envelopes. The seed also shifts
// the second and third hits by a few milliseconds, so different seeds give different timing.
Samples clap(double velocity, double centreHz, std::uint64_t seed, int sampleRate) {
    Samples out(framesFor(0.2, sampleRate));
    Random random(seed);
    Biquad band;
    band.setBandpass(centreHz, 1.3, sampleRate);
    // A clap is a few smeared micro-hits (the palms meeting unevenly) and a short tail.
    const double hits[] = {0.0, 0.006 + random.uniform(0.0, 0.003), 0.014 + random.uniform(0.0, 0.004)};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double envelope = 0.0;
        // Taking the maximum instead of the sum keeps overlapping hits from piling up in level.
        for (double hit : hits) envelope = std::max(envelope, percussive(t - hit, 0.0008, 0.004));
        envelope = std::max(envelope, 0.6 * percussive(t - hits[2], 0.001, 0.045));
        out[i] = static_cast<float>(velocity * 1.6 * band.process(random.bipolar()) * envelope);
    }
    taper(out, 0.005, sampleRate);
    return out;
}

// Two sines in the inharmonic ratio 2.71 sound like wood rather than a pitched note; the upper one
// dies away about three times faster. The length follows decay, so 0.006 gives 0.03 s.
Samples woodTick(double hz, double velocity, double decay, int sampleRate) {
    Samples out(framesFor(decay * 5.0, sampleRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double body = std::sin(kTwoPi * hz * t) * percussive(t, 0.0012, decay);
        const double upper = 0.35 * std::sin(kTwoPi * hz * 2.71 * t) * percussive(t, 0.0008, decay * 0.35);
        out[i] = static_cast<float>(velocity * (body + upper));
    }
    taper(out, 0.005, sampleRate);
    return out;
}

Samples thud(double hz, double velocity, std::uint64_t seed, int sampleRate) {
    Samples out(framesFor(0.3, sampleRate));
    Random random(seed);
    Biquad muffle;
    muffle.setLowpass(420.0, 0.8, sampleRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The pitch starts at 1.6 times hz and settles within a few 25 ms time constants, so 80 Hz
        // begins at 128 Hz.
        phase += expGlide(t, hz * 1.6, hz, 0.025) / sampleRate;
        const double tone = std::sin(kTwoPi * phase) * percussive(t, 0.003, 0.07);
        const double body = 1.8 * muffle.process(random.bipolar()) * percussive(t, 0.002, 0.025);
        out[i] = static_cast<float>(velocity * (tone + body));
    }
    taper(out, 0.005, sampleRate);
    return out;
}

}  // namespace sfx
