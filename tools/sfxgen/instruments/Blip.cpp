// Phase-accumulated so the glide is smooth.
#include "instruments/blip.hpp"

#include <algorithm>
#include <cmath>

#include "synth/envelope.hpp"
#include "synth/pitch.hpp"

namespace sfx {

// Renders a sine that glides from startHz to endHz, with optional second and third harmonics, a
// percussive envelope and a tapered end.
Samples blip(const Blip& shape, int sampleRate) {
    Samples out(framesFor(shape.seconds, sampleRate));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double hz = expGlide(t, shape.startHz, shape.endHz, shape.glideTau);
        phase += hz / sampleRate;
        // Phase counts turns and is kept below 1; the harmonics use whole multiples of the angle,
        // so dropping full turns causes no jump.
        phase -= std::floor(phase);
        const double angle = kTwoPi * phase;
        double value = std::sin(angle);
        // Checked per sample because hz moves.
        if (shape.second != 0.0 && 2.0 * hz < 0.45 * sampleRate)
            value += shape.second * std::sin(2.0 * angle);
        if (shape.third != 0.0 && 3.0 * hz < 0.45 * sampleRate) value += shape.third * std::sin(3.0 * angle);
        out[i] = static_cast<float>(value * percussive(t, shape.attack, shape.decayTau));
    }
    taper(out, std::min(0.01, 0.2 * shape.seconds), sampleRate);
    return out;
}

}  // namespace sfx
