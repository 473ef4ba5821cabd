// Loading a picture's template ("Prefabs/" + number) and turning its drawing into the engine's
// vector asset.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "colouring/rules/PictureTemplate.h"
#include "engine/media/render/VectorPicture.h"

namespace colouring {

std::string TemplatePath(int pictureNumber);
// nullopt with the reason logged when the template is missing or damaged.
std::optional<PictureTemplate> LoadPictureTemplate(int pictureNumber);
std::shared_ptr<eng::VectorAsset> ToVectorAsset(const VectorDrawing& drawing);

inline eng::Rgba8 ToRgba8(Rgba32 c) { return {c.r, c.g, c.b, c.a}; }
inline Rgba32 FromRgba8(eng::Rgba8 c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace colouring
