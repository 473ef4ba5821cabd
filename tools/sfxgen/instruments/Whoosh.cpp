// Pink noise keeps the whoosh airy rather than hissy; the band sweeps exponentially (even in pitch).
#include "instruments/whoosh.hpp"

#include <cmath>

#include "synth/filter.hpp"
#include "synth/noise.hpp"
#include "synth/pitch.hpp"

namespace sfx {

Samples whoosh(const Whoosh& shape, int sampleRate) {
    Samples out(framesFor(shape.seconds, sampleRate));
    PinkNoise noise(shape.seed);
    Biquad band;
    Biquad second;
    const double length = static_cast<double>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / length;
        if (i % 16 == 0) {
            const double hz = shape.startHz * std::pow(shape.endHz / shape.startHz, x);
            band.setBandpass(hz, shape.q, sampleRate);
            second.setBandpass(hz, shape.q, sampleRate);
        }
        // Swell: a sine hump bent so its top falls at peakAt.
        const double bent =
            x < shape.peakAt ? 0.5 * x / shape.peakAt : 0.5 + 0.5 * (x - shape.peakAt) / (1.0 - shape.peakAt);
        const double swell = std::pow(std::sin(kPi * bent), 2.0);
        out[i] = static_cast<float>(3.0 * second.process(band.process(noise.next())) * swell);
    }
    return out;
}

}  // namespace sfx
