// Construction helpers and size queries for Sound.
#include "synth/sound.hpp"

#include <cmath>
#include <utility>

namespace sfx {

// Builds sounds by moving the sample vectors into channels, and converts between seconds and
// frames. The length is read from the first channel alone, so channels are expected to be equally
// long.
Sound Sound::mono(int sampleRate, Samples samples) {
    Sound sound;
    sound.sampleRate = sampleRate;
    sound.channels.push_back(std::move(samples));
    return sound;
}

Sound Sound::stereo(int sampleRate, Samples left, Samples right) {
    Sound sound;
    sound.sampleRate = sampleRate;
    sound.channels.push_back(std::move(left));
    sound.channels.push_back(std::move(right));
    return sound;
}

std::size_t Sound::frames() const { return channels.empty() ? 0 : channels.front().size(); }

double Sound::seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }

std::size_t framesFor(double seconds, int sampleRate) {
    // Returning early keeps a negative length from wrapping to a huge unsigned count.
    if (seconds <= 0.0) return 0;
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

}  // namespace sfx
