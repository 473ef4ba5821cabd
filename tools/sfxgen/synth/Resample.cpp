// Lanczos interpolation; when reading faster than 1:1 the kernel widens to low-pass first,
// so upward shifts do not alias.
#include "synth/resample.hpp"

#include <algorithm>
#include <cmath>

#include "synth/pitch.hpp"

namespace sfx {
namespace {

// Changes the speed or sample rate of a buffer by reading it at fractional positions through a
// windowed sinc. resampleRate() only converts two rates into a step for resampleByStep(), where a
// step of 2 halves the length and raises the pitch an octave. More lobes sharpen the filter but
// cost more input samples per output sample.
constexpr int kLobes = 8;

double sinc(double x) { return std::fabs(x) < 1e-12 ? 1.0 : std::sin(kPi * x) / (kPi * x); }

}  // namespace

Samples resampleByStep(const Samples& input, double step) {
    if (input.empty() || step <= 0.0) return {};
    // Five samples at step 2 give three outputs, read at 0, 2 and 4, so no position passes the
    // last sample.
    const auto outputLength =
        static_cast<std::size_t>(std::floor(static_cast<double>(input.size() - 1) / step)) + 1;
    // At step 2 the cutoff is 0.5 and the reach doubles to 16 input samples each side.
    const double cutoff = std::min(1.0, 1.0 / step);  // fraction of the input's Nyquist kept
    const double reach = kLobes / cutoff;
    Samples output(outputLength);
    const auto last = static_cast<long>(input.size()) - 1;
    for (std::size_t i = 0; i < outputLength; ++i) {
        const double position = static_cast<double>(i) * step;
        const auto from = std::max(0L, static_cast<long>(std::ceil(position - reach)));
        const auto to = std::min(last, static_cast<long>(std::floor(position + reach)));
        double sum = 0.0;
        double weights = 0.0;
        for (long k = from; k <= to; ++k) {
            const double x = (position - static_cast<double>(k)) * cutoff;
            const double weight = sinc(x) * sinc(x / kLobes);
            sum += weight * input[static_cast<std::size_t>(k)];
            weights += weight;
        }
        // Dividing by the weights actually used keeps the level steady, also where the kernel is
        // cut off at the ends.
        output[i] = static_cast<float>(weights != 0.0 ? sum / weights : 0.0);
    }
    return output;
}

Samples resampleRate(const Samples& input, int fromRate, int toRate) {
    if (fromRate == toRate) return input;
    return resampleByStep(input, static_cast<double>(fromRate) / toRate);
}

}  // namespace sfx
