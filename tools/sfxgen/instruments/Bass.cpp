// Additive bass: fundamental plus second and third harmonics with a faster decay.
#include "instruments/bass.hpp"

#include <cmath>

#include "synth/envelope.hpp"
#include "synth/pitch.hpp"

namespace sfx {

Samples softBass(double hz, double gate, double velocity, int sampleRate) {
    constexpr double kRelease = 0.1;
    Samples out(framesFor(gate + kRelease, sampleRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double bite = std::exp(-t / 0.12);  // the onset's edge
        const double phase = kTwoPi * hz * t;
        const double tone = std::sin(phase) + (0.18 + 0.25 * bite) * std::sin(2.0 * phase) +
                            0.12 * bite * std::sin(3.0 * phase);
        out[i] = static_cast<float>(0.55 * velocity * tone * adsr(t, gate, 0.006, 0.3, 0.6, kRelease));
    }
    return out;
}

}  // namespace sfx
