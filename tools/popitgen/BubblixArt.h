// The pop-it game's stickers ("Bubblix Set/Stickers/" + i) and surface materials
// ("Bubblix Set/ProjectionShaders/" + i: its parameters as JSON and its texture), i in 0..19, drawn
// by rule. Deterministic: the same bytes on every run.
#pragma once
#include <string>

#include "Picture.h"

namespace popitgen {

inline constexpr int kStickerCount = 20;
inline constexpr int kSurfaceCount = 20;
// Square, this many pixels a side: a sticker spreads over the whole toy, so each bubble shows a
// small part of it and needs the finer picture.
inline constexpr int kStickerSize = 256;
inline constexpr int kSurfaceSize = 128;

Picture StickerPicture(int i);
Picture SurfacePicture(int i);
// {"name", "specular", "shininess", "ambient", "texture"}: the texture is the PNG beside it.
std::string SurfaceJson(int i);

}  // namespace popitgen
