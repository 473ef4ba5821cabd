// The shape rasteriser's plain per-texel form, the oracle for the engine's fast one.
#pragma once
#include <memory>

#include "engine/media/render/ShapeDef.h"

namespace eng::reference {

std::shared_ptr<Sprite> ReferenceRasterizeShape(const ShapeDef& def, float pixelsPerUnit = 100);

}  // namespace eng::reference
