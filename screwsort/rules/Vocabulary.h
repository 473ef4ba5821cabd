// The screw puzzle's enumerations. Their numeric values are stored in level templates and
// preferences, so they must never change.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace screwsort {

enum class ColorName : std::int32_t {
    Global = 0,  // neutral entry, white by default
    Green = 1,
    Yellow = 2,
    ParrotColor = 3,
    LightBlue = 4,
    DarkBlue = 5,
    Purple = 6,
    PinkShade = 7,
    Red = 8,
    Pink = 9,
    Orange = 10,
    Brown = 11,
};

enum class BinderType : std::int32_t {
    General = 0,       // ordinary screw, or a slot that takes ordinary screws
    Genral = General,  // the stored and shown name of General, for level files and dumps
    StartHead = 1,     // star-headed screw, or a slot that takes only star-headed screws
};

enum class BoxState : std::int32_t {
    Moving = 0,     // the conveyor moves; boxes accept no screws
    NotMoving = 1,  // the current box(es) stand still and accept screws
};

enum class PerkType : std::int32_t {
    Drill = 0,
    Magnet = 1,
    Hammer = 2,
    ToolBox = 3,
};

inline constexpr int kColorNameCount = 12;
inline constexpr int kBinderTypeCount = 2;

// The enumeration's own name, e.g. "Red"; screw objects are named after their colour.
std::string_view ToString(ColorName c);
std::string_view ToString(BinderType t);
std::string_view ToString(BoxState s);
std::string_view ToString(PerkType p);

// Checked conversions from stored integers: nullopt for values no enumerator names.
std::optional<ColorName> ColorNameFromInt(std::int64_t v);
std::optional<BinderType> BinderTypeFromInt(std::int64_t v);
std::optional<PerkType> PerkTypeFromInt(std::int64_t v);

constexpr int ToInt(ColorName c) { return static_cast<int>(c); }
constexpr int ToInt(BinderType t) { return static_cast<int>(t); }

}  // namespace screwsort
