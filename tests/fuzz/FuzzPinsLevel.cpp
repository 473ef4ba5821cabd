// Fuzz target: the pins tool's level file reader; what it accepts must write back and read the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pinstool/rules/LevelJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const pinstool::ParsedLevel parsed = pinstool::ParseLevelJson(text);
    if (!parsed.ok()) return 0;
    const pinstool::ParsedLevel again = pinstool::ParseLevelJson(pinstool::LevelToJson(parsed.level));
    if (!again.ok() || pinstool::LevelToJson(again.level) != pinstool::LevelToJson(parsed.level))
        __builtin_trap();
    return 0;
}
