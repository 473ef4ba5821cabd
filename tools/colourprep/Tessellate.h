// Triangles from flattened outlines: fills through the GLU tessellator (holes and self-crossings
// by the fill rule), strokes as quads with bevel joins.
#pragma once
#include <vector>

#include "SvgReader.h"

namespace colourprep {

struct Triangles {
    std::vector<Point2> vertices;
    std::vector<int> indices;
};

Triangles TessellateFill(const std::vector<Contour>& contours, FillRule rule);
Triangles TessellateStroke(const std::vector<Contour>& contours, float width);

}  // namespace colourprep
