// The app's one random source, seedable for repeatable runs (--seed).
#pragma once
#include <cstdint>
#include <random>

namespace eng {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 12345) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }
    std::mt19937_64& Generator() { return gen_; }

private:
    std::mt19937_64 gen_;
};

namespace Random {
int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);
float value();
}  // namespace Random

}  // namespace eng
