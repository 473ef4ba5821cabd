/*
 * Finds the smallest upright box around points in one pass.
 */
#include "colouring/rules/VectorDrawing.h"

#include <algorithm>

namespace colouring {

Bounds BoundsOf(const std::vector<Point2>& pts) {
    if (pts.empty()) return {};
    // Starting from the first point keeps the origin out of the box.
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (Point2 p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace colouring
