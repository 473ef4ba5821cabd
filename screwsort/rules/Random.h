// A seedable random source for the rules, so template choice and generators are reproducible.
#pragma once

#include <cstdint>

namespace screwsort {

// Range(min, max) draws an integer with min <= n < max, uniformly (max exclusive).
class IRandomRange {
public:
    virtual ~IRandomRange() = default;
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// SplitMix64: small, fast and identical on every platform (unlike std distributions).
class SplitMixRandom final : public IRandomRange {
public:
    explicit SplitMixRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    int Range(int minInclusive, int maxExclusive) override;
    double Unit();  // [0, 1)

private:
    std::uint64_t state_;
};

}  // namespace screwsort
