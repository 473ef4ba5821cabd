// Wide polylines in screen space with anti-aliased edges: a solid core and a one-pixel fringe
// fading to transparent on each side, with mitred joins and optional round caps.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/render/Renderer.h"

namespace eng {

struct StripPoint {
    Vec2 position;  // reference pixels
    float width;    // reference pixels
    Color color;
};

// Appends the strip's triangles; `loop` joins the last point back to the first.
void BuildStrip(const std::vector<StripPoint>& points, bool loop, int capVertices, std::vector<Vertex>& verts,
                std::vector<int>& indices);

}  // namespace eng
