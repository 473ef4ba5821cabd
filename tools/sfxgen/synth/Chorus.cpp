// Modulated delay lines read with linear interpolation.
#include "synth/chorus.hpp"

#include <cmath>

#include "synth/pitch.hpp"

namespace sfx {

// Thickens a signal by adding delayed copies whose delay swings sinusoidally, on top of the
// unchanged input. Each copy gets its own rate and starting phase so they drift apart: copy 0 runs
// at rateHz from phase 0, copy 1 at 1.37 times that from a quarter cycle. The output keeps the
// input's length, so delayed sound past the end is dropped.
Samples chorus(const Samples& input, const ChorusSettings& settings, int sampleRate) {
    Samples output = input;
    for (int copy = 0; copy < settings.copies; ++copy) {
        const double rate = settings.rateHz * (1.0 + 0.37 * copy);
        const double phase = 0.25 * copy;
        // Sharing the mix keeps the total wet level independent of the number of copies.
        const double gain = settings.mix / settings.copies;
        for (std::size_t i = 0; i < input.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double delayMs =
                settings.delayMs + settings.depthMs * std::sin(kTwoPi * (rate * t + phase));
            const double position = static_cast<double>(i) - delayMs * 0.001 * sampleRate;
            if (position < 0.0) continue;
            const auto index = static_cast<std::size_t>(position);
            // A position of 2.25 reads three quarters of sample 2 and one quarter of sample 3.
            const double fraction = position - static_cast<double>(index);
            const double next = index + 1 < input.size() ? input[index + 1] : 0.0;
            output[i] += static_cast<float>(gain * (input[index] * (1.0 - fraction) + next * fraction));
        }
    }
    return output;
}

}  // namespace sfx
