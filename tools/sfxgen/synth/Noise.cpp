// Pink noise by Paul Kellet's economy filter bank over white noise.
#include "synth/noise.hpp"

namespace sfx {

float PinkNoise::next() {
    const double white = random_.bipolar();
    b0_ = 0.99886 * b0_ + white * 0.0555179;
    b1_ = 0.99332 * b1_ + white * 0.0750759;
    b2_ = 0.96900 * b2_ + white * 0.1538520;
    b3_ = 0.86650 * b3_ + white * 0.3104856;
    b4_ = 0.55000 * b4_ + white * 0.5329522;
    b5_ = -0.7616 * b5_ - white * 0.0168980;
    const double pink = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + white * 0.5362;
    b6_ = white * 0.115926;
    return static_cast<float>(pink * 0.11);  // brings the sum back to about unit peak
}

Samples whiteNoise(std::size_t frames, std::uint64_t seed) {
    Random random(seed);
    Samples out(frames);
    for (auto& sample : out) sample = random.bipolar();
    return out;
}

}  // namespace sfx
