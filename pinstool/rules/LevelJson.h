// The level file's text: written by hand byte for byte, read back with nlohmann-json and checked.
#pragma once
#include "frame/rules/Outcome.h"
#include <string>
#include <string_view>

#include "pinstool/rules/PinLevel.h"

namespace pinstool {

// One line, no whitespace, no trailing newline, fields and colour members in record order:
// {"listLineNames":[[12,13,30]],"listLinesDirection":[true],"listColors":[{"r":255,"g":0,"b":0,"a":255}]}
std::string LevelToJson(const Level& level);

// Deeper than this the text cannot be a level (a level needs 3), so it is refused before parsing.
constexpr int kMaxLevelJsonDepth = 8;

// error "" when the text was a level; says what was wrong otherwise.
struct ParsedLevel : frame::Outcome {
    Level level;
};

// Needs all three lists, of equal length and the right types; other members are ignored.
ParsedLevel ParseLevelJson(std::string_view text);

}  // namespace pinstool
