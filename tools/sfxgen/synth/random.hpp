// Random: a small seeded generator (splitmix64) so every render is the same on every run;
// the standard distributions are avoided because their output differs between libraries.
#pragma once

#include <cstdint>

namespace sfx {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t nextBits();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [low, high).
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform integer in [0, count); count must be positive.
    int below(int count);
    // Uniform in [-1, 1), the usual white-noise sample.
    float bipolar() { return static_cast<float>(uniform(-1.0, 1.0)); }

private:
    std::uint64_t state_;
};

// Mixes several values into one seed, so each note or clip gets its own independent stream.
[[nodiscard]] std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b);

}  // namespace sfx
