// How often a casual player wins a level: fitting taps first, otherwise any free screw.
#pragma once

#include <cstdint>

#include "screwsort/rules/LevelTemplate.h"

namespace levelgen {

// Share of `playouts` seeded playthroughs that end won (0..1).
double CasualWinRate(const screwsort::LevelTemplate& level, int playouts, std::uint64_t seed);

}  // namespace levelgen
