// The pop-it game's own pictures and materials, drawn by rule: 20 sticker patterns, 20 surface
// materials, each toy's menu picture ("Bubblix Set/Images/" + n, its outline with its bubbles).
#pragma once
#include <memory>
#include <string>

#include "engine/media/render/Mesh3D.h"
#include "engine/media/render/Sprite.h"
#include "engine/media/render/Texture.h"

namespace popit {

// "Bubblix Set/Stickers/" + i, i in 0..19 (null outside).
std::shared_ptr<eng::Texture> StickerTexture(int i);
std::shared_ptr<eng::Sprite> StickerSprite(int i);
// "Bubblix Set/ProjectionShaders/" + i, i in 0..19.
eng::Material SurfaceMaterial(int i);
std::shared_ptr<eng::Sprite> SurfaceSprite(int i);
const char* SurfaceName(int i);
// "Bubblix Set/Images/" + n, n in 0..35.
std::shared_ptr<eng::Sprite> ToyPicture(int n);

}  // namespace popit
