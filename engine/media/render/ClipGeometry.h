// Cuts triangles to a rectangle, so geometry far outside the target (a full-screen dim scaled up
// twentyfold) reaches SDL small: its software rasteriser overflows on triangles tens of thousands
// of pixels wide. Positions, texture coordinates and colours are interpolated along cut edges.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/media/render/Renderer.h"

namespace eng {

// True when a vertex lies more than `reach` outside `bounds` (then clipping is worth it).
bool ReachesFar(const Vertex* v, std::size_t count, const Rect& bounds, float reach);

// Appends the parts of the indexed triangles inside `bounds` to `outV` / `outIdx` (indices
// into `outV`, as triangle fans of each cut polygon).
void ClipTriangles(const Vertex* v, const int* indices, std::size_t indexCount, const Rect& bounds,
                   std::vector<Vertex>& outV, std::vector<int>& outIdx);

}  // namespace eng
