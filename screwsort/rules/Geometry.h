// 2D geometry for plates and screws: world units (metres at Box2D scale), polygons CCW.
#pragma once

#include <span>
#include <vector>

namespace screwsort::geom {

struct Vec2 {
    double x = 0.0, y = 0.0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
inline double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double Length(Vec2 a);
double Distance(Vec2 a, Vec2 b);

using Polygon = std::vector<Vec2>;

// Positive for counter-clockwise point order.
double SignedArea(std::span<const Vec2> poly);

// Strictly convex or with collinear runs allowed (turns >= -tolerance), CCW, >= 3 points.
bool IsConvexCcw(std::span<const Vec2> poly, double tolerance = 1e-9);

// No two non-adjacent edges touch, no repeated points.
bool IsSimplePolygon(std::span<const Vec2> poly);

// Inside or on the boundary of a convex CCW polygon.
bool PointInConvex(Vec2 p, std::span<const Vec2> poly, double tolerance = 1e-9);

// Even-odd test for any simple polygon; boundary points count as inside within tolerance.
bool PointInPolygon(Vec2 p, std::span<const Vec2> poly, double tolerance = 1e-9);

double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b);
double DistanceToBoundary(Vec2 p, std::span<const Vec2> poly);

// A circle of radius r overlaps a convex polygon by more than `margin` (touching is not overlap).
bool CircleOverlapsConvex(Vec2 centre, double r, std::span<const Vec2> poly, double margin = 1e-9);

// Separating-axis test: the interiors overlap by more than `margin` along every axis.
bool ConvexPolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b, double margin = 1e-6);

}  // namespace screwsort::geom
