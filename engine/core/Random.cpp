// Seedable random source and its static helpers.
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace eng {

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(gen_);
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 bits of the generator give every float step in [0, 1] the same chance, portably.
    float u = static_cast<float>(gen_() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * u;
}

namespace Random {
int Range(int a, int b) { return Engine::Current()->random().Range(a, b); }
float Range(float a, float b) { return Engine::Current()->random().Range(a, b); }
float value() { return Engine::Current()->random().Value(); }
}  // namespace Random

}  // namespace eng
