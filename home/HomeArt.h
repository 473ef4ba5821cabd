// The home screen's procedural art: its background, the drifting shapes, the round icons and the
// mini-game pictures ("Minigame/" + scene name), all drawn from shapes, no bitmaps.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/Sprite.h"

namespace home::art {

// The hub's soft violet-to-rose gradient (stretched over the screen).
eng::ShapeDef Background();
// A soft translucent shape for the drifting layer: kind 0 circle, 1 ring, 2 star, 3 rounded square.
eng::ShapeDef DriftShape(int kind, float size, eng::Color c);

// One shape of a composed picture, its centre `pos` texels from the picture's centre (y up).
struct Layer {
    eng::ShapeDef def;
    eng::Vec2 pos{};
};
// Draws the layers in order into one texture of w x h texels (straight alpha over).
std::shared_ptr<eng::Sprite> Compose(const std::string& name, int w, int h, const std::vector<Layer>& layers);

// "Minigame/Torvix", "Minigame/Bubblix", "Minigame/Spindar", "Minigame/Coloring": the pictures of the
// menu cells and mode buttons, drawn once and cached; other names get a plain card.
std::shared_ptr<eng::Sprite> MinigameSprite(std::string_view path);
inline constexpr int kPictureWidth = 360;
inline constexpr int kPictureHeight = 300;

// The round icon buttons' pictures, drawn on a `size` texel square.
std::vector<Layer> GearIcon(float size);
std::vector<Layer> HeartIcon(float size);
std::vector<Layer> StarIcon(float size);
std::vector<Layer> ShareIcon(float size);
std::vector<Layer> NoteIcon(float size);
std::vector<Layer> HouseIcon(float size);
std::vector<Layer> PaletteIcon(float size);
// The red bar across the music button while music is off.
eng::ShapeDef CrossBar(float size);
// The padlock and the "NEW" badge of the menu cells.
std::vector<Layer> Padlock(float size);
eng::ShapeDef NewBadge(float w, float h);
// The app's icon for sharing: the title's screw on a rounded square.
std::shared_ptr<eng::Sprite> AppIcon();

// Adds each layer as a decorative child image of `parent` (a UI object), sized by its shape.
void AddLayers(eng::Engine& e, eng::GameObject* parent, const std::vector<Layer>& layers);

}  // namespace home::art
