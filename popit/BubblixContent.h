// The pop-it game's shipped pictures and materials, read through the engine's checked loaders and
// kept once read: 20 stickers ("Bubblix Set/Stickers/" + i), 20 surface materials
// ("Bubblix Set/ProjectionShaders/" + i, a JSON of its gloss with its texture beside it) and each
// toy's menu picture ("Bubblix Set/Images/" + n). A missing or damaged file is logged once and
// gives nothing (null, or a plain material), never a crash. tools/popitgen makes them.
#pragma once
#include <memory>
#include <string>

#include "engine/media/render/Mesh3D.h"
#include "engine/media/render/Sprite.h"
#include "engine/media/render/Texture.h"

namespace popit {

inline constexpr const char* kStickerPrefix = "Bubblix Set/Stickers/";
inline constexpr const char* kSurfacePrefix = "Bubblix Set/ProjectionShaders/";
inline constexpr const char* kPicturePrefix = "Bubblix Set/Images/";
inline constexpr int kTotalSurfaces = 20;

// i in 0..19 (null outside or when the file is missing).
std::shared_ptr<eng::Texture> StickerTexture(int i);
std::shared_ptr<eng::Sprite> StickerSprite(int i);
eng::Material SurfaceMaterial(int i);
std::shared_ptr<eng::Sprite> SurfaceSprite(int i);
// n in 0..35.
std::shared_ptr<eng::Sprite> ToyPicture(int n);

}  // namespace popit
