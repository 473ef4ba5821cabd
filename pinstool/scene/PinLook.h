// The tool's look in one place: world sizes, palette and the procedural shapes of pins and lines.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/media/render/ShapeDef.h"
#include "pinstool/rules/PinColour.h"

namespace pinstool {

// The camera zooms so the picture fills the board (see CreatorScene); pins keep their world spacing.
constexpr float kPinDiameter = 0.12f;  // world units; leaves a gap between neighbours for the lines
constexpr float kPinHitRadius = 0.1f;  // half the spacing: a tap anywhere in a pin's cell presses it

// Sorting orders inside the default layer, back to front.
enum ToolOrder : int {
    kOrderBackground = -100,
    kOrderBoard = -50,
    kOrderPictureArea = -40,
    kOrderGrid = -30,
    kOrderLines = 0,  // each line takes three orders: casing, line, arrow
    kOrderPins = 500,
};

namespace palette {
inline constexpr eng::Color kBackTop = eng::Color::Hex(0xf4f7fc);
inline constexpr eng::Color kBackBottom = eng::Color::Hex(0xd8e0ee);
inline constexpr eng::Color kPanel = eng::Color::Hex(0xffffff);
inline constexpr eng::Color kPanelOutline = eng::Color::Hex(0xc4cede);
inline constexpr eng::Color kPictureArea = eng::Color::Hex(0xf1f4fa);
inline constexpr eng::Color kGridDot = eng::Color::Hex(0xcdd5e3);
inline constexpr eng::Color kInk = eng::Color::Hex(0x2b3350);      // titles and labels
inline constexpr eng::Color kInkSoft = eng::Color::Hex(0x5d6785);  // hints
inline constexpr eng::Color kDone = eng::Color::Hex(0x1f8a4c);
inline constexpr eng::Color kRefused = eng::Color::Hex(0xc2410c);
inline constexpr eng::Color kFailed = eng::Color::Hex(0xc62828);
inline constexpr eng::Color kGo = eng::Color::Hex(0x39c56a);
inline constexpr eng::Color kSecondary = eng::Color::Hex(0x7d8fb3);
inline constexpr eng::Color kSave = eng::Color::Hex(0x3d8bfd);
inline constexpr eng::Color kDiscard = eng::Color::Hex(0xec5f5b);
inline constexpr eng::Color kClockwise = eng::Color::Hex(0xff9f43);
inline constexpr eng::Color kAntiClockwise = eng::Color::Hex(0x22b8c9);
}  // namespace palette

eng::Color ToColor(colour c);
// {"r":..,"g":..,"b":..,"a":..} as in the level file, for the scene dump.
nlohmann::json ColourJson(colour c);

// White shapes, tinted by the sprite's colour, so one cached texture serves every pin colour.
eng::ShapeDef PinDotShape();
// The pin's highlight, drawn untinted over the dot so every colour keeps a white sheen.
eng::ShapeDef PinShineShape();
eng::ShapeDef GridDotShape();
eng::ShapeDef LineArrowShape();

}  // namespace pinstool
