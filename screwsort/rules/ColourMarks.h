// The colour marks: one white symbol per screw colour, drawn on the heads when the "Colour marks"
// switch is on, so players who do not tell colours apart can still sort by shape.
#pragma once

#include <array>
#include <string_view>

#include "screwsort/rules/Vocabulary.h"

namespace screwsort {

enum class MarkSymbol {
    Circle,
    Triangle,
    Square,
    Diamond,
    Star,
    Plus,
    Ring,
    Heart,
    Cross,
    Moon,
    Arrow,
    Hexagon,
};
inline constexpr int kMarkSymbolCount = 12;

// The symbol of each colour, indexed by ColorName's value; no two colours share one.
inline constexpr std::array<MarkSymbol, kColorNameCount> kColourMarks = {
    MarkSymbol::Ring,      // Global (white)
    MarkSymbol::Triangle,  // Green
    MarkSymbol::Star,      // Yellow
    MarkSymbol::Plus,      // ParrotColor
    MarkSymbol::Circle,    // LightBlue
    MarkSymbol::Square,    // DarkBlue
    MarkSymbol::Diamond,   // Purple
    MarkSymbol::Heart,     // PinkShade
    MarkSymbol::Cross,     // Red
    MarkSymbol::Moon,      // Pink
    MarkSymbol::Arrow,     // Orange
    MarkSymbol::Hexagon,   // Brown
};

// The symbol of `c`; a value outside the enumeration gets the ring.
constexpr MarkSymbol ColourMark(ColorName c) {
    const int i = ToInt(c);
    return i >= 0 && i < kColorNameCount ? kColourMarks[static_cast<std::size_t>(i)] : MarkSymbol::Ring;
}

// "Circle", "Triangle", ... (dumps and tests).
std::string_view ToString(MarkSymbol s);

}  // namespace screwsort
