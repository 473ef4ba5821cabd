// The stored text of a custom colour: "RGBA(0.250, 0.500, 1.000, 1.000)", channels 0..1 with
// three decimals and a point, whatever the locale.
#pragma once
#include <optional>
#include <string>

#include "colouring/rules/Rgba32.h"

namespace colouring {

std::string FormatColorText(RgbaF c);
// Trims R, G, B, A, '(' and ')' from both ends, splits at ',' and reads four numbers; nullopt
// when there are not four parts or one is not a number.
std::optional<RgbaF> ParseColorText(const std::string& text);

}  // namespace colouring
