// SplitMix64 with rejection sampling for unbiased ranges.
#include "screwsort/rules/Random.h"

namespace screwsort {

// Produces 64-bit values by advancing a counter and mixing its bits; Range and Unit both draw from
// this sequence, so call order affects results.
std::uint64_t SplitMixRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SplitMixRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // A multiple of span, so each remainder is equally likely below it. On a 0..15 scale with span
    // 6 it would be 12, and 12 to 15 are redrawn.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t v = Next();
    while (v >= limit) v = Next();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(v % span));
}

double SplitMixRandom::Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

}  // namespace screwsort
