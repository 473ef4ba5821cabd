// Karplus-Strong with an allpass for the fractional part of the period, so notes are in tune.
#include "synth/karplus_strong.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "synth/filter.hpp"
#include "synth/random.hpp"

namespace sfx {

Samples renderPluck(const Pluck& pluck, int sampleRate) {
    Samples out(framesFor(pluck.seconds, sampleRate));
    // The two-point average delays by half a sample, the allpass takes the remaining fraction.
    const double period = sampleRate / pluck.hz - 0.5;
    const auto length = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.1)));
    const double fraction = period - static_cast<double>(length);
    const double allpass = (1.0 - fraction) / (1.0 + fraction);
    // Loop gain per period that gives the requested 60 dB decay of the fundamental.
    const double loopGain = std::pow(10.0, -3.0 / (pluck.decaySeconds * pluck.hz));

    // Excitation: low-passed noise (brightness) with the pick-position comb applied.
    Random random(pluck.seed);
    OnePole soften;
    soften.setLowpass(300.0 + 9000.0 * pluck.brightness * pluck.brightness, sampleRate);
    std::vector<double> line(length);
    for (auto& value : line) value = soften.process(random.bipolar());
    const auto pickOffset =
        static_cast<std::size_t>(std::llround(pluck.pickPosition * static_cast<double>(length)));
    if (pickOffset > 0 && pickOffset < length) {
        std::vector<double> combed(length);
        for (std::size_t i = 0; i < length; ++i)
            combed[i] = line[i] - (i >= pickOffset ? line[i - pickOffset] : 0.0);
        line.swap(combed);
    }
    double mean = 0.0;
    for (double v : line) mean += v;
    mean /= static_cast<double>(length);
    double peak = 1e-9;
    for (auto& v : line) {
        v -= mean;  // no DC in the loop, or the string would thump
        peak = std::max(peak, std::fabs(v));
    }
    for (auto& v : line) v /= peak;

    std::size_t cursor = 0;
    double previous = 0.0;
    double allpassIn = 0.0;
    double allpassOut = 0.0;
    for (auto& sample : out) {
        const double current = line[cursor];
        const double averaged = 0.5 * (current + previous) * loopGain;
        previous = current;
        const double tuned = allpass * averaged + allpassIn - allpass * allpassOut;
        allpassIn = averaged;
        allpassOut = tuned;
        line[cursor] = tuned;
        cursor = (cursor + 1) % length;
        sample = static_cast<float>(current);
    }
    return out;
}

}  // namespace sfx
