// Sprites resampled to the size they show on screen. The software renderer copies a sprite drawn
// at its texels' size at memory speed and filters any other through a stretch on every frame; a
// copy made once at the drawn size (filtered bilinearly, as that stretch does, so the picture
// stays the same) turns the stretch into a copy. Copies are shared by every renderer showing the
// same sprite at the same size, for as long as one of them holds it.
#pragma once
#include <memory>

#include "engine/media/render/Sprite.h"

namespace eng {

// `base` with its content box resampled to `contentW` x `contentH` texels and its padding in
// proportion. The base's pixels are read once: do not use it for textures that change.
std::shared_ptr<Sprite> ResampledSprite(const std::shared_ptr<Sprite>& base, int contentW, int contentH);
// Bytes of pixels of the copies somebody still holds.
size_t ResampledSpriteBytes();

}  // namespace eng
