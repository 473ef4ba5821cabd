// Mixing primitives.
#include "synth/mixer.hpp"

#include <cmath>

#include "synth/pitch.hpp"

namespace sfx {

// Adds mono voices into longer buffers at an offset and gain. mixInto() grows the destination to
// fit, while mixWrapped() keeps its length and carries whatever runs past the end round to the
// start, as a loop needs. mixPanned() chooses between them and needs a bus with at least two
// channels.
void mixInto(Samples& dst, const Samples& src, std::size_t offset, float gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += gain * src[i];
}

void mixWrapped(Samples& dst, const Samples& src, long long offset, float gain) {
    if (dst.empty()) return;
    const auto size = static_cast<long long>(dst.size());
    long long index = offset % size;
    // The remainder keeps the offset's sign: -3 in a buffer of 10 gives -3, which becomes 7.
    if (index < 0) index += size;
    for (float sample : src) {
        dst[static_cast<std::size_t>(index)] += gain * sample;
        if (++index == size) index = 0;
    }
}

void mixPanned(Sound& bus, const Samples& src, long long offset, float gain, float pan, bool wrap) {
    // Maps pan -1..1 to 0..pi/2.
    const double angle = (static_cast<double>(pan) + 1.0) * kPi / 4.0;  // equal power
    // The square root of 2 makes the centre unity gain on both sides; hard left is then about
    // 1.41.
    const auto left = static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0));
    const auto right = static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0));
    if (wrap) {
        mixWrapped(bus.channels[0], src, offset, left);
        mixWrapped(bus.channels[1], src, offset, right);
    } else {
        // Without wrapping, a negative offset starts the voice at 0 instead of cutting its head.
        const auto start = static_cast<std::size_t>(offset < 0 ? 0 : offset);
        mixInto(bus.channels[0], src, start, left);
        mixInto(bus.channels[1], src, start, right);
    }
}

void applyGain(Samples& samples, float gain) {
    for (auto& sample : samples) sample *= gain;
}

Samples downmix(const Sound& sound) {
    Samples out(sound.frames(), 0.0f);
    if (sound.channels.empty()) return out;
    // Averaging keeps the result within the loudest channel's peak.
    const float share = 1.0f / static_cast<float>(sound.channels.size());
    for (const auto& channel : sound.channels)
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += share * channel[i];
    return out;
}

}  // namespace sfx
