// Whoosh: noise through a moving band-pass, swelling and fading, for things that fly or slide.
#pragma once

#include <cstdint>

#include "synth/sound.hpp"

namespace sfx {

struct Whoosh {
    double seconds = 0.4;
    double startHz = 400.0;
    double endHz = 2000.0;
    double q = 1.4;
    double peakAt = 0.6;  // fraction of the length where the swell is loudest
    std::uint64_t seed = 1;
};

[[nodiscard]] Samples whoosh(const Whoosh& shape, int sampleRate);

}  // namespace sfx
