// Number texts as players read them: "N0" groups thousands with commas ("1,234,567", "-42").
#pragma once
#include <cstdint>
#include <string>

namespace eng {

std::string FormatN0(int64_t value);
// Rounds to the nearest whole number (halves away from zero) first.
std::string FormatN0(double value);

}  // namespace eng
