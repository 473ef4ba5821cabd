// The pop-it game's stickers ("Bubblix Set/Stickers/" + i) and surface materials
// ("Bubblix Set/ProjectionShaders/" + i: its parameters as JSON and its texture), i in 0..19, drawn
// by rule. Deterministic: the same bytes on every run.
#pragma once
#include <string>

#include "Picture.h"

namespace popitgen {

inline constexpr int kStickerCount = 20;
inline constexpr int kSurfaceCount = 20;
inline constexpr int kArtSize = 128;  // stickers and surface textures are square, this many pixels

Picture StickerPicture(int i);
Picture SurfacePicture(int i);
// {"name", "specular", "shininess", "ambient", "texture"}: the texture is the PNG beside it.
std::string SurfaceJson(int i);

}  // namespace popitgen
