// Plate shapes for the level generator: rounded polygons, discs, bars, L's, hexagons,
// each as an outline, convex parts and holes, in world units.
#pragma once

#include <vector>

#include "screwsort/rules/Geometry.h"

namespace levelgen {

using screwsort::geom::Polygon;
using screwsort::geom::Vec2;

struct Shape {
    Polygon outline;             // CCW, simple
    std::vector<Polygon> parts;  // convex, CCW, together exactly the outline
    std::vector<Vec2> holes;     // screw positions
};

struct Corner {
    Vec2 p;
    double radius = 0.0;  // 0 = sharp
};

// A CCW polygon whose convex corners with radius > 0 are replaced by arcs of `segments` steps.
Polygon RoundedPolygon(const std::vector<Corner>& corners, int segments);

// Builders in local coordinates around the origin.
Shape Panel(double w, double h, double cornerRadius, const std::vector<Vec2>& holes);
Shape Capsule(double length, double width, int holeCount);  // along x, holes evenly from end to end
Shape Disc(double radius, int segments, const std::vector<Vec2>& holes);
Shape Hexagon(double radius, double cornerRadius, const std::vector<Vec2>& holes);
Shape Triangle(double radius, double cornerRadius, const std::vector<Vec2>& holes);
// An L: arms of width w along +x (length a) and +y (length b) from the outer corner at origin.
Shape Ell(double a, double b, double w, double cornerRadius);
// A plus sign: arms of half-length `arm` and width w, holes at the four arm ends.
Shape Plus(double arm, double w, double cornerRadius);

// Placement.
Shape Rotated(const Shape& s, double degrees);
Shape Moved(const Shape& s, Vec2 offset);
Shape Placed(const Shape& s, Vec2 at, double degrees);
Shape MirroredX(const Shape& s);  // x -> -x, point order kept counter-clockwise
Shape MirroredY(const Shape& s);  // y -> -y

// Rounds every coordinate to 1/1000 unit, then splits parts into convex pieces of at most
// eight points (Box2D's limit). Rounding first keeps pieces and outline on identical points.
struct Finished {
    Polygon outline;
    std::vector<Polygon> pieces;
    std::vector<Vec2> holes;
};
Finished Finish(const Shape& s);

// Splits a convex polygon into convex pieces of at most maxPoints points along short chords.
void SplitConvex(const Polygon& p, std::size_t maxPoints, std::vector<Polygon>& out);

double Round3(double v);

}  // namespace levelgen
