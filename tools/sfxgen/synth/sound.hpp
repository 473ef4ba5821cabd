// Sound: planar float audio (one vector per channel) at a given sample rate; samples are in [-1, 1].
#pragma once

#include <cstddef>
#include <vector>

namespace sfx {

using Samples = std::vector<float>;

struct Sound {
    int sampleRate = 44100;
    std::vector<Samples> channels;

    static Sound mono(int sampleRate, Samples samples);
    static Sound stereo(int sampleRate, Samples left, Samples right);

    [[nodiscard]] std::size_t frames() const;
    [[nodiscard]] int channelCount() const { return static_cast<int>(channels.size()); }
    [[nodiscard]] double seconds() const;
};

// Number of frames covering `seconds` at `sampleRate`, rounded to the nearest frame.
[[nodiscard]] std::size_t framesFor(double seconds, int sampleRate);

}  // namespace sfx
