// splitmix64: tiny, fast and of ample quality for noise and humanising.
#include "synth/random.hpp"

namespace sfx {

std::uint64_t Random::nextBits() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::uniform() {
    // 53 high bits make an exactly representable double in [0, 1).
    return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::below(int count) {
    if (count <= 1) return 0;
    return static_cast<int>(nextBits() % static_cast<std::uint64_t>(count));
}

std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b) {
    Random mixer(a * 0x2545F4914F6CDD1Dull + b);
    return mixer.nextBits();
}

}  // namespace sfx
