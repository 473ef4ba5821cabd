// Level measurements over all channels.
#include "synth/levels.hpp"

#include <algorithm>
#include <cmath>

namespace sfx {

// Measures loudness without changing the audio: a Sound's peak is that of its loudest channel,
// while rms() pools the samples of all channels before averaging. Empty input measures 0.
float peak(const Samples& samples) {
    float highest = 0.0f;
    for (float sample : samples) highest = std::max(highest, std::fabs(sample));
    return highest;
}

float peak(const Sound& sound) {
    float highest = 0.0f;
    for (const auto& channel : sound.channels) highest = std::max(highest, peak(channel));
    return highest;
}

double rms(const Sound& sound) {
    double sum = 0.0;
    std::size_t count = 0;
    for (const auto& channel : sound.channels) {
        for (float sample : channel) sum += static_cast<double>(sample) * sample;
        count += channel.size();
    }
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

// Zero has no logarithm, so -200 stands for silence; a gain of 0.5 gives about -6.02.
double gainToDb(double gain) { return gain > 0.0 ? 20.0 * std::log10(gain) : -200.0; }

}  // namespace sfx
