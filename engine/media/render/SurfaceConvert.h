// Conversions between SDL surfaces and our CPU textures (engine-internal; game code never sees SDL).
#pragma once
#include <memory>
#include <string>

#include "engine/media/render/Texture.h"

struct SDL_Surface;

namespace eng {

// Copies any SDL surface into a straight-alpha RGBA texture; nullptr on failure.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface);
// Saves RGBA bytes (top row first) as PNG.
bool SaveRGBAAsPNG(const uint8_t* rgba, int width, int height, const std::string& path, std::string* error);

}  // namespace eng
