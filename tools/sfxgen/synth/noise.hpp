// Noise sources: white and pink (softer, -3 dB per octave), both seeded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "synth/random.hpp"
#include "synth/sound.hpp"

namespace sfx {

class PinkNoise {
public:
    explicit PinkNoise(std::uint64_t seed) : random_(seed) {}
    float next();

private:
    Random random_;
    double b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
};

[[nodiscard]] Samples whiteNoise(std::size_t frames, std::uint64_t seed);

}  // namespace sfx
