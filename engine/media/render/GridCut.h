// Cuts a triangle along the lines of a unit grid so that every piece lies in one cell. A repeating
// pattern can then sit in a texture once: each piece samples it at its coordinates inside its cell,
// where SDL2's geometry calls cannot repeat a texture across a triangle.
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct GridPoint {
    Vec2 position;  // where the point is drawn
    Vec2 cell;      // grid coordinates: cell (i, j) spans [i, i + 1) x [j, j + 1)
};

struct GridPiece {
    std::vector<GridPoint> points;  // a convex polygon, in the triangle's winding
    int cellX = 0, cellY = 0;       // the cell it lies in
};

// The pieces of triangle (a, b, c), each inside one cell, which together cover the triangle. A
// triangle inside one cell (its edges may touch the cell's sides) comes back whole.
std::vector<GridPiece> CutAlongGrid(const GridPoint& a, const GridPoint& b, const GridPoint& c);

}  // namespace eng
