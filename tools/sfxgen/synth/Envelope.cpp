// Envelope shapes; raised-cosine edges avoid the clicks a linear corner makes.
#include "synth/envelope.hpp"

#include <algorithm>
#include <cmath>

#include "synth/pitch.hpp"

namespace sfx {

// Computes gain curves as functions of time, plus taper(), which applies one to the end of a
// buffer. smoothRamp() is the edge they share, going from 0 to 1 over `length` in whatever unit
// `t` uses; a zero length makes it a step just after t = 0. percussive() and adsr() multiply that
// edge by an exponential decay.
double smoothRamp(double t, double length) {
    if (t <= 0.0) return 0.0;
    if (t >= length || length <= 0.0) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * t / length);
}

double percussive(double t, double attack, double decayTau) {
    if (t < 0.0) return 0.0;
    const double rise = smoothRamp(t, attack);
    // Decay waits for the attack to finish, so the envelope reaches its full 1.0; a zero decayTau
    // means no decay.
    const double fall = decayTau > 0.0 ? std::exp(-std::fmax(0.0, t - attack) / decayTau) : 1.0;
    return rise * fall;
}

double adsr(double t, double gate, double attack, double decayTau, double sustain, double release) {
    if (t < 0.0) return 0.0;
    auto held = [&](double time) {
        const double rise = smoothRamp(time, attack);
        const double after = std::fmax(0.0, time - attack);
        // Here a zero decayTau drops straight to the sustain level.
        const double level = sustain + (1.0 - sustain) * (decayTau > 0.0 ? std::exp(-after / decayTau) : 0.0);
        return rise * level;
    };
    if (t < gate) return held(t);
    // Release starts from the level actually reached, so a gate shorter than the attack does not
    // jump.
    return held(gate) * (1.0 - smoothRamp(t - gate, release));
}

void taper(std::vector<float>& samples, double fadeSeconds, int sampleRate) {
    const auto length =
        std::min(samples.size(), static_cast<std::size_t>(std::lround(fadeSeconds * sampleRate)));
    for (std::size_t i = 0; i < length; ++i)
        samples[samples.size() - 1 - i] *=
            static_cast<float>(smoothRamp(static_cast<double>(i), static_cast<double>(length)));
}

double expGlide(double t, double from, double to, double tau) {
    if (t <= 0.0 || tau <= 0.0) return t <= 0.0 ? from : to;
    // From 200 to 100, one tau in, the result is about 136.8.
    return to + (from - to) * std::exp(-t / tau);
}

}  // namespace sfx
