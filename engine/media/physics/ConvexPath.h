// Geometry checks for collider outlines: clean a path into a valid convex polygon, split large ones.
//
// Box2D aborts on degenerate polygons (fewer than 3 corners, zero area, more than 8 vertices), so
// every outline goes through here, already in body space, before it becomes a shape.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct ConvexPathResult {
    std::vector<Vec2> points;  // counter-clockwise corners, no repeats, no straight-through points
    std::string error;         // empty when the path is usable
    bool ok() const { return error.empty(); }
};

// Accepts a closed outline in either winding. Points closer than `weldDistance` (metres) to the
// previous kept point count as one, points on a straight edge are dropped. Rejects non-finite
// coordinates, fewer than 3 distinct corners, collinear or zero-area outlines, concave or
// self-crossing ones.
ConvexPathResult CleanConvexPath(const std::vector<Vec2>& path, float weldDistance);

// Splits a convex counter-clockwise polygon into a fan of convex pieces sharing corner 0, each
// with at most `maxVertices` (>= 3) corners. A polygon that fits is returned as the only piece.
std::vector<std::vector<Vec2>> SplitConvexFan(const std::vector<Vec2>& ccw, int maxVertices);

// Twice the signed area (positive for counter-clockwise).
float SignedArea2(const std::vector<Vec2>& path);

}  // namespace eng
