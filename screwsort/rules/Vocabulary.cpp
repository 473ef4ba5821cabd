// Names and checked conversions of the screw puzzle's enumerations.
#include "screwsort/rules/Vocabulary.h"

#include <array>

namespace screwsort {

namespace {
// Translates the enumerations to text and stored integers back to enumerators. Colour names are
// looked up by numeric value, so this array must keep the order of ColorName; the other names come
// from switches, where a value without an enumerator falls through to the final return.
constexpr std::array<std::string_view, kColorNameCount> kColorNames = {
    "Global", "Green",     "Yellow", "ParrotColor", "LightBlue", "DarkBlue",
    "Purple", "PinkShade", "Red",    "Pink",        "Orange",    "Brown"};
}

std::string_view ToString(ColorName c) {
    const int i = ToInt(c);
    return (i >= 0 && i < kColorNameCount) ? kColorNames[static_cast<std::size_t>(i)] : "";
}

std::string_view ToString(BinderType t) {
    switch (t) {
        case BinderType::General:
            return "Genral";
        case BinderType::StartHead:
            return "StartHead";
    }
    return "";
}

std::string_view ToString(BoxState s) {
    switch (s) {
        case BoxState::Moving:
            return "Moving";
        case BoxState::NotMoving:
            return "NotMoving";
    }
    return "";
}

std::string_view ToString(PerkType p) {
    switch (p) {
        case PerkType::Drill:
            return "Drill";
        case PerkType::Magnet:
            return "Magnet";
        case PerkType::Hammer:
            return "Hammer";
        case PerkType::ToolBox:
            return "ToolBox";
    }
    return "";
}

std::optional<ColorName> ColorNameFromInt(std::int64_t v) {
    // Tested at 64 bits, before the cast narrows to 32: otherwise 4294967304 would wrap to 8 and
    // pass as Red.
    if (v < 0 || v >= kColorNameCount) return std::nullopt;
    return static_cast<ColorName>(v);
}

std::optional<BinderType> BinderTypeFromInt(std::int64_t v) {
    if (v < 0 || v >= kBinderTypeCount) return std::nullopt;
    return static_cast<BinderType>(v);
}

std::optional<PerkType> PerkTypeFromInt(std::int64_t v) {
    // The 3 is ToolBox, the last perk. No count constant backs it, so a new perk needs this bound
    // raised as well.
    if (v < 0 || v > 3) return std::nullopt;
    return static_cast<PerkType>(v);
}

}  // namespace screwsort
