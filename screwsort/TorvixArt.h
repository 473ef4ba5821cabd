// The Torvix scene's procedural art: every piece as a ShapeDef (rasterised once and cached),
// and the scene's layout constants. Sizes are world units unless named texels.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/SpriteRenderer.h"
#include "screwsort/rules/LevelTemplate.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort::art {

// Camera: 144 reference pixels per world unit, so the screen is 7.5 x 13.33 units.
inline constexpr float kOrthographicSize = 1920.0f / 144.0f / 2.0f;
inline constexpr float kPixelsPerUnit = 144.0f;

// Layout (world y of each row; x is centred).
inline constexpr float kBoxRowY = 3.35f;
inline constexpr float kWaitingBarY = 1.95f;
inline constexpr float kWaitingBarScale = 0.78f;  // the bar's own frame keeps a spacing of 1
inline constexpr float kBoardCentreY = -1.85f;
// Room for the board (world units): a level is scaled down, never up, to fit it.
inline constexpr float kBoardWidth = 6.4f;
inline constexpr float kBoardHeight = 6.5f;

// Slot art, in the container's own units.
inline constexpr float kWaitingSlotSize = 0.7f;
inline constexpr float kBoxSlotSize = 0.58f;
inline constexpr float kBoxHeight = 1.05f;
float BoxWidth(int capacity);

// Colour helpers.
eng::Color Lighten(eng::Color c, float t);
eng::Color Darken(eng::Color c, float t);

// Screws. The head is drawn in its colour (one sprite per ColorName); the recess (cross or star)
// spins during the flight; trims are drawn white and tinted with the screw colour.
eng::ShapeDef ScrewHead(eng::Color c);
eng::ShapeDef ScrewCrossRecess();
eng::ShapeDef ScrewStarRecess();
eng::ShapeDef ScrewWasher();  // trim 0: the flange under the head
eng::ShapeDef ScrewHalo();    // trim 1: the glow around a screw flying into a box
eng::ShapeDef ScrewRod();
eng::ShapeDef ScrewShadow();
inline constexpr float kRodLength = 0.55f;  // screw units; the rod hangs from the head's centre
inline constexpr float kRodWidth = 0.15f;

// Plates: tinted glass with a bevel, a rim and a drop shadow; holes where screws can sit.
struct PlateArt {
    eng::ShapeDef def;
    geom::Vec2 centre;  // of the outline's bounding box, level units
    eng::Vec2 size;     // bounding box, level units
};
PlateArt Plate(const PlateDef& plate);
eng::ShapeDef PlateHole();
eng::ShapeDef PlateHoleRim();

// Boxes: an open crate (back wall, front plank) drawn in white and tinted with the box colour.
eng::ShapeDef CrateBack(int capacity);
eng::ShapeDef CrateFront(int capacity);
eng::ShapeDef CrateLid(int capacity);
eng::ShapeDef CrateHandle();
eng::ShapeDef CrateShadow(int capacity);

// Slots.
eng::ShapeDef SlotSocket(float texels);  // waiting bar: a dark socket with a light rim
eng::ShapeDef BoxSlotHole();
eng::ShapeDef StarLogo();
eng::ShapeDef SlotGlow();
eng::ShapeDef WarningBadge();
eng::ShapeDef WarningMark(bool dot);
eng::ShapeDef LockedSlot();
eng::ShapeDef Padlock(bool shackle);

// The waiting bar's tray behind its slots, `slotSpan` bar units wide.
eng::ShapeDef BarTray(float slotSpan);
inline constexpr float kBarTrayHeight = 0.98f;

// Background.
eng::ShapeDef BackgroundGradient();
eng::ShapeDef Bokeh(eng::Color c);
eng::ShapeDef BoardTray();

// Particles.
eng::ShapeDef ConfettiPiece(int kind, eng::Color c);
eng::ShapeDef Sparkle(eng::Color c);

// A child object showing `def` at `worldSize` (local units), sorted on `layer` / `order`.
eng::SpriteRenderer* AddSprite(eng::GameObject* parent, const char* name, const eng::ShapeDef& def,
                               eng::Vec2 worldSize, eng::Vec3 localPos, const char* layer, int order);

// The scene palette: twelve clearly different hues, one per ColorName.
std::vector<eng::Color> ScenePalette();

}  // namespace screwsort::art
