// Marimba partial ratios follow tuned bars; ring times shorten with pitch as on the real thing.
#include "instruments/marimba.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "synth/envelope.hpp"
#include "synth/filter.hpp"
#include "synth/pitch.hpp"
#include "synth/random.hpp"

namespace sfx {

// Sums up to three decaying sine partials, adds a short noise burst for the mallet, then scales by
// velocity and tapers the end.
Samples marimba(const MalletNote& note, int sampleRate) {
    Samples out(framesFor(note.seconds, sampleRate), 0.0f);
    // Ring time is 0.45 s at 262 Hz and halves two octaves up, to 0.225 s at 1048 Hz. The clamp
    // comes before note.decay, so decay can push the result outside 0.06 to 1.1 s.
    const double baseTau = std::clamp(0.45 * std::sqrt(262.0 / note.hz), 0.06, 1.1) * note.decay;
    const std::array<double, 3> ratios = {1.0, 4.0, 10.06};
    const std::array<double, 3> levels = {1.0, 0.30 * note.velocity * (0.6 + note.hardness),
                                          0.10 * note.velocity * note.velocity * (0.3 + note.hardness)};
    const std::array<double, 3> taus = {baseTau, baseTau * 0.22, baseTau * 0.07};
    const double attack = 0.0025 - 0.0015 * note.hardness;  // seconds; soft mallets blur the strike
    for (std::size_t p = 0; p < ratios.size(); ++p) {
        const double hz = note.hz * ratios[p];
        // Skips partials too close to half the sample rate, which would alias: at 44100 the limit
        // is 19845 Hz, so a 2093 Hz note loses its 10.06 partial.
        if (hz > 0.45 * sampleRate) continue;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            out[i] +=
                static_cast<float>(levels[p] * percussive(t, attack, taus[p]) * std::sin(kTwoPi * hz * t));
        }
    }
    // Mallet contact: a few milliseconds of low-passed noise under the tone.
    Random random(note.seed);
    OnePole felt;
    felt.setLowpass(1500.0 + 4000.0 * note.hardness, sampleRate);
    // Notes shorter than the 6 ms contact must not be written past their end.
    const std::size_t contact = std::min(out.size(), framesFor(0.006, sampleRate));
    for (std::size_t i = 0; i < contact; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        out[i] += static_cast<float>(0.08 * note.velocity * percussive(t, 0.0008, 0.0015) *
                                     felt.process(random.bipolar()));
    }
    const auto gain = static_cast<float>(0.5 + 0.5 * note.velocity);
    for (auto& sample : out) sample *= gain;
    taper(out, std::min(0.01, 0.2 * note.seconds), sampleRate);
    return out;
}

}  // namespace sfx
