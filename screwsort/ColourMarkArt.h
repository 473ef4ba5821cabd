// Draws the colour marks on screw heads: a small white symbol per colour (see rules/ColourMarks.h),
// only while the "Colour marks" switch is on.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/media/render/ShapeDef.h"
#include "screwsort/rules/ColourMarks.h"

namespace screwsort::scene {

class Screw;

// The symbol as a white shape with a dark outline, `texels` across.
eng::ShapeDef MarkShape(MarkSymbol symbol, float texels);

// Adds the mark "ColourMark" over the head of `screw` (sorted with its other parts) when the
// switch is on; does nothing when it is off.
void AddColourMark(Screw& screw);

}  // namespace screwsort::scene
