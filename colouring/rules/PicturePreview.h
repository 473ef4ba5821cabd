// A small raster of a picture as the player first sees it: every colourable region white, the
// outlines and fixed parts in their own colours, on white paper. The list shows it for pictures
// that have no saved thumbnail yet.
#pragma once
#include <cstdint>
#include <vector>

#include "colouring/rules/PictureTemplate.h"

namespace colouring {

// `size` x `size` straight RGBA bytes, top row first; the drawing is fitted inside with a margin
// and keeps its proportions. Edges are smoothed by 2 x 2 samples per pixel.
std::vector<uint8_t> RasterisePreview(const PictureTemplate& picture, int size);

}  // namespace colouring
