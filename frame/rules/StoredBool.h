// Booleans in the preference store: written as 1 or 0, read as true only for exactly 1.
#pragma once
#include <cstdint>

namespace frame {

constexpr std::int32_t StoredFromBool(bool on) { return on ? 1 : 0; }
constexpr bool BoolFromStored(std::int32_t stored) { return stored == 1; }

}  // namespace frame
