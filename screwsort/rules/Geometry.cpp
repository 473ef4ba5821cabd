// Polygon predicates used by validation, picking and the board simulator.
#include "screwsort/rules/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace screwsort::geom {

// Answers containment, distance and overlap questions about polygons given as point lists whose
// last point joins back to the first. PointInConvex relies on counter-clockwise order, where the
// inside lies to the left of each edge, while DistanceToBoundary and the even-odd PointInPolygon
// work for either winding. Boundary distances are built from DistanceToSegment, and the circle
// test combines them with PointInConvex. No function keeps state.
double Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
double Distance(Vec2 a, Vec2 b) { return Length(a - b); }

// Shoelace sum: each edge adds twice the signed area of its triangle with the origin. The unit
// square taken counter-clockwise from (0,0) sums 0+1+1+0 = 2 and returns 1; clockwise it returns
// -1.
double SignedArea(std::span<const Vec2> poly) {
    double twice = 0.0;
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) twice += Cross(poly[i], poly[(i + 1) % n]);
    return twice * 0.5;
}

bool IsConvexCcw(std::span<const Vec2> poly, double tolerance) {
    const std::size_t n = poly.size();
    if (n < 3 || SignedArea(poly) <= 0.0) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % n], c = poly[(i + 2) % n];
        // The cross product scales with both edge lengths, so the tolerance is an area, not an
        // angle. Collinear points give zero and pass.
        if (Cross(b - a, c - b) < -tolerance) return false;
    }
    // A star-shaped winding (turning twice) also has only left turns; its angle sum gives it away.
    double turning = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % n], c = poly[(i + 2) % n];
        turning += std::atan2(Cross(b - a, c - b), Dot(b - a, c - b));
    }
    // One trip round a convex outline turns by 2 pi in total; a five-pointed star turns by 4 pi
    // and is refused here.
    return std::abs(turning - 2.0 * 3.14159265358979323846) < 1e-6;
}

namespace {
int Orientation(Vec2 a, Vec2 b, Vec2 c) {
    const double v = Cross(b - a, c - a);
    if (std::abs(v) < 1e-12) return 0;
    return v > 0 ? 1 : -1;
}
// Only a bounding-box check, so it means "on the segment" only after Orientation has found p
// collinear with a and b.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) - 1e-12 <= p.x && p.x <= std::max(a.x, b.x) + 1e-12 &&
           std::min(a.y, b.y) - 1e-12 <= p.y && p.y <= std::max(a.y, b.y) + 1e-12;
}
bool SegmentsTouch(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    const int o1 = Orientation(p1, p2, q1), o2 = Orientation(p1, p2, q2);
    const int o3 = Orientation(q1, q2, p1), o4 = Orientation(q1, q2, p2);
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && OnSegment(p1, p2, q1)) return true;
    if (o2 == 0 && OnSegment(p1, p2, q2)) return true;
    if (o3 == 0 && OnSegment(q1, q2, p1)) return true;
    if (o4 == 0 && OnSegment(q1, q2, p2)) return true;
    return false;
}
}  // namespace

bool IsSimplePolygon(std::span<const Vec2> poly) {
    const std::size_t n = poly.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (poly[i] == poly[j]) return false;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a corner and would count as touching; the last edge is also
            // a neighbour of edge 0.
            const bool adjacent = (j == i + 1) || (i == 0 && j == n - 1);
            if (adjacent) continue;
            if (SegmentsTouch(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n])) return false;
        }
    }
    return true;
}

bool PointInConvex(Vec2 p, std::span<const Vec2> poly, double tolerance) {
    const std::size_t n = poly.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % n];
        const Vec2 edge = b - a;
        const double len = Length(edge);
        if (len <= 0.0) continue;
        // Dividing by the edge length turns the cross product into a signed distance from the
        // edge's line, so the tolerance is in world units.
        if (Cross(edge, p - a) / len < -tolerance) return false;
    }
    return true;
}

double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const double lenSq = Dot(ab, ab);
    // A segment of zero length keeps t at 0, which gives the distance to a instead of dividing by
    // zero.
    double t = lenSq > 0.0 ? Dot(p - a, ab) / lenSq : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return Distance(p, a + ab * t);
}

double DistanceToBoundary(Vec2 p, std::span<const Vec2> poly) {
    double best = std::numeric_limits<double>::infinity();
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i)
        best = std::min(best, DistanceToSegment(p, poly[i], poly[(i + 1) % n]));
    return best;
}

bool PointInPolygon(Vec2 p, std::span<const Vec2> poly, double tolerance) {
    const std::size_t n = poly.size();
    if (n < 3) return false;
    // Settled first because the crossing count below may fall either way for a point on an edge.
    if (DistanceToBoundary(p, poly) <= tolerance) return true;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // The strict comparison on both ends counts a corner at p's height consistently and skips
        // horizontal edges, so b.y - a.y below is never zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool CircleOverlapsConvex(Vec2 centre, double r, std::span<const Vec2> poly, double margin) {
    if (poly.size() < 3) return false;
    if (PointInConvex(centre, poly, 0.0)) return true;
    return DistanceToBoundary(centre, poly) < r - margin;
}

namespace {
void Project(std::span<const Vec2> poly, Vec2 axis, double& lo, double& hi) {
    lo = std::numeric_limits<double>::infinity();
    hi = -lo;
    for (const Vec2& v : poly) {
        const double d = Dot(v, axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}
bool SeparatedAlongEdgesOf(std::span<const Vec2> a, std::span<const Vec2> b, double margin) {
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 e = a[(i + 1) % n] - a[i];
        const double len = Length(e);
        if (len <= 0.0) continue;
        const Vec2 axis{-e.y / len, e.x / len};
        double alo, ahi, blo, bhi;
        Project(a, axis, alo, ahi);
        Project(b, axis, blo, bhi);
        // The axis has unit length, so the shared stretch is in world units. Ranges [0,1] and
        // [1,2] share 0, which is within the margin and counts as separated.
        if (std::min(ahi, bhi) - std::max(alo, blo) <= margin) return true;
    }
    return false;
}
}  // namespace

// Both polygons must supply axes: two convex shapes that are apart can be split along an edge
// direction of one of them, but it may be either one.
bool ConvexPolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b, double margin) {
    if (a.size() < 3 || b.size() < 3) return false;
    return !SeparatedAlongEdgesOf(a, b, margin) && !SeparatedAlongEdgesOf(b, a, margin);
}

}  // namespace screwsort::geom
