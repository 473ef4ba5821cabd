// Textured, tinted triangles blended straight into a 32-bit ARGB pixel buffer: the software
// renderer's path for geometry that is not an axis-aligned rectangle (turned sprites, sliced
// sprites on a slant, lines, meshes). SDL's own triangle blitter tests every pixel of each
// triangle's bounding box and converts every pixel through its generic format code, which made a
// turned plate cost more than the rest of a frame; this walks only the covered span of each row.
//
// Corners snap to whole pixels, sampling is nearest texel and coverage follows a top-left rule at
// pixel centres, as SDL's, so a picture drawn either way is the same up to the rounding of a blend.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

struct Vertex;
struct Rgba8;

struct SoftTarget {
    uint32_t* pixels = nullptr;  // ARGB8888, `pitch` bytes a row
    int pitch = 0;
    int width = 0, height = 0;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // pixels drawn: [x0, x1) x [y0, y1)
    float scaleX = 1, scaleY = 1;                        // vertex positions to pixels
    float offsetX = 0, offsetY = 0;
};

struct SoftSource {
    const uint8_t* rgba = nullptr;  // straight-alpha RGBA bytes, top row first; null: plain colour
    int width = 0, height = 0;
    // Optional: per 16 x 16 block of texels, row by row, 1 where the block is wholly transparent.
    const uint8_t* emptyBlocks = nullptr;
};

// Draws triangles (three indices each) of `v`; `additive` adds instead of blending over.
void SoftDrawTriangles(const SoftTarget& target, const SoftSource& source, const Vertex* v,
                       const int* indices, size_t indexCount, bool additive);

// Blends texels [sx, sx + w) x [sy, sy + h) of `source` over the pixels from (dx, dy), one to one,
// each channel multiplied by `tint` (white: as they are, its alpha fades them); clipped to the
// target's clip.
void SoftBlendRect(const SoftTarget& target, const SoftSource& source, int sx, int sy, int dx, int dy, int w,
                   int h, Rgba8 tint);

// True when the six indices at `idx` make one axis-aligned rectangle with one colour and texture
// coordinates that follow the corners: a rectangle SDL copies with its fast blitters.
bool IsAxisAlignedRect(const Vertex* v, const int* idx);

}  // namespace eng
