// Shape builders and convex splitting for plates.
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

using screwsort::geom::Cross;
using screwsort::geom::Distance;
using screwsort::geom::Dot;
using screwsort::geom::Length;

namespace {
constexpr double kPi = 3.14159265358979323846;

// A zero vector stays zero instead of dividing by zero. RoundedPolygon then sees no turn at a
// repeated corner and leaves it sharp.
Vec2 Normalised(Vec2 v) {
    const double l = Length(v);
    return l > 0 ? Vec2{v.x / l, v.y / l} : Vec2{};
}

// Counter-clockwise for positive angles, with y pointing up.
Vec2 Rotate(Vec2 v, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Applies f to outline, parts and holes alike so they stay aligned. Pass reverse = true when f is
// a reflection: it flips the winding, and reversing the points restores it. Holes are separate
// points, so their order, and thus their indices, stay as they were.
template <typename F>
Shape MapShape(const Shape& s, F f, bool reverse) {
    auto mapPoly = [&](const Polygon& p) {
        Polygon out;
        for (const Vec2& v : p) out.push_back(f(v));
        if (reverse) std::reverse(out.begin(), out.end());
        return out;
    };
    Shape r;
    r.outline = mapPoly(s.outline);
    for (const Polygon& part : s.parts) r.parts.push_back(mapPoly(part));
    for (const Vec2& h : s.holes) r.holes.push_back(f(h));
    return r;
}
}  // namespace

double Round3(double v) {
    const double r = std::round(v * 1000.0) / 1000.0;
    // -0.0 compares equal to 0.0, so an input such as -0.0004 comes out as plain zero.
    return r == 0.0 ? 0.0 : r;  // no "-0.0" in the file
}

// Corners must run counter-clockwise. Each rounded corner becomes segments + 1 points, each sharp
// one a single point. Radii are not checked against edge lengths, so the caller must leave room
// for the arcs at both ends of an edge.
Polygon RoundedPolygon(const std::vector<Corner>& corners, int segments) {
    Polygon out;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 prev = corners[(i + n - 1) % n].p, cur = corners[i].p, next = corners[(i + 1) % n].p;
        const double r = corners[i].radius;
        const Vec2 dIn = Normalised(cur - prev), dOut = Normalised(next - cur);
        // A left turn is convex in this winding. Inner corners and points on a straight edge stay
        // as they are, which lets callers put extra vertices where parts meet.
        const bool convex = Cross(dIn, dOut) > 1e-12;
        if (r <= 0.0 || !convex || segments < 1) {
            out.push_back(cur);
            continue;
        }
        // Arc tangent to both edges: its centre lies on the bisector, inside the turn.
        const double turn = std::acos(std::clamp(Dot(dIn, dOut), -1.0, 1.0));
        // Distance from the corner to where the arc begins. A right angle with radius 0.4 gives
        // 0.4 * tan(45°) = 0.4; a hexagon's 60° turn with radius 0.2 gives about 0.115.
        const double back = r * std::tan(turn / 2.0);
        const Vec2 start = cur - dIn * back;
        // {-dIn.y, dIn.x} is the edge's left normal, which points inside a counter-clockwise
        // outline.
        const Vec2 centre = start + Vec2{-dIn.y, dIn.x} * r;
        const Vec2 from = start - centre;
        // k = 0 is the tangent point on the incoming edge and k = segments the one on the outgoing
        // edge, so both ends join without a gap.
        for (int k = 0; k <= segments; ++k) out.push_back(centre + Rotate(from, turn * k / segments));
    }
    return out;
}

// Centred on the origin. With rounded corners the outline has 20 points and is convex, so it
// serves as its own single part; Finish cuts it smaller.
Shape Panel(double w, double h, double cornerRadius, const std::vector<Vec2>& holes) {
    const double x = w / 2, y = h / 2;
    Shape s;
    s.outline = RoundedPolygon(
        {{{-x, -y}, cornerRadius}, {{x, -y}, cornerRadius}, {{x, y}, cornerRadius}, {{-x, y}, cornerRadius}},
        4);
    s.parts = {s.outline};
    s.holes = holes;
    return s;
}

// `length` runs between the centres of the round ends, so the whole bar measures length + width:
// 3.0 by 0.72 is 3.72 long.
Shape Capsule(double length, double width, int holeCount) {
    const double half = length / 2, r = width / 2;
    Shape s;
    for (int k = 0; k <= 8; ++k) {  // right end, bottom to top
        const double a = -kPi / 2 + kPi * k / 8;
        s.outline.push_back({half + r * std::cos(a), r * std::sin(a)});
    }
    for (int k = 0; k <= 8; ++k) {  // left end, top to bottom
        const double a = kPi / 2 + kPi * k / 8;
        s.outline.push_back({-half + r * std::cos(a), r * std::sin(a)});
    }
    s.parts = {s.outline};
    // Holes spread evenly from one end centre to the other: length 4.4 with three holes gives
    // -2.2, 0 and 2.2. A lone hole goes to the middle, which also avoids dividing by zero.
    for (int i = 0; i < holeCount; ++i)
        s.holes.push_back({holeCount == 1 ? 0.0 : -half + length * i / (holeCount - 1), 0.0});
    return s;
}

// The vertices lie on the circle, so the straight edges run slightly inside it.
Shape Disc(double radius, int segments, const std::vector<Vec2>& holes) {
    Shape s;
    for (int k = 0; k < segments; ++k) {
        const double a = 2 * kPi * k / segments;
        s.outline.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    s.parts = {s.outline};
    s.holes = holes;
    return s;
}

// `radius` reaches to the corners before rounding, so the finished shape is a little smaller
// there.
Shape Hexagon(double radius, double cornerRadius, const std::vector<Vec2>& holes) {
    std::vector<Corner> c;
    for (int k = 0; k < 6; ++k) {
        const double a = kPi / 3 * k;  // flat top and bottom
        c.push_back({{radius * std::cos(a), radius * std::sin(a)}, cornerRadius});
    }
    Shape s;
    s.outline = RoundedPolygon(c, 3);
    s.parts = {s.outline};
    s.holes = holes;
    return s;
}

Shape Triangle(double radius, double cornerRadius, const std::vector<Vec2>& holes) {
    std::vector<Corner> c;
    for (int k = 0; k < 3; ++k) {
        const double a = -kPi / 2 + 2 * kPi / 3 * k;  // point down, flat top
        c.push_back({{radius * std::cos(a), radius * std::sin(a)}, cornerRadius});
    }
    Shape s;
    s.outline = RoundedPolygon(c, 5);
    s.parts = {s.outline};
    s.holes = holes;
    return s;
}

// The origin is the outer corner, not the centre, so placing an ell positions that corner and
// turns the arms about it. `a` is the reach along x, `b` along y.
Shape Ell(double a, double b, double w, double rc) {
    // Outline corners CCW; the inner corner (w, w) stays sharp, the cut runs from (w, 0) to (w, w).
    Shape s;
    s.outline = RoundedPolygon(
        {{{0, 0}, rc}, {{w, 0}, 0}, {{a, 0}, rc}, {{a, w}, rc}, {{w, w}, 0}, {{w, b}, rc}, {{0, b}, rc}}, 4);
    // Both parts contain (w, 0) and (w, w), so they meet along one shared edge with no overlap.
    // The whole ell is concave and could not be a single convex part.
    s.parts.push_back(
        RoundedPolygon({{{0, 0}, rc}, {{w, 0}, 0}, {{w, w}, 0}, {{w, b}, rc}, {{0, b}, rc}}, 4));
    s.parts.push_back(RoundedPolygon({{{w, 0}, 0}, {{a, 0}, rc}, {{a, w}, rc}, {{w, w}, 0}}, 4));
    const double m = w / 2;
    // Each hole sits half a bar width from the sides around it: with a = b = 2.2 and w = 0.72 they
    // are (0.36, 0.36), (1.84, 0.36) and (0.36, 1.84).
    s.holes = {{m, m}, {a - m, m}, {m, b - m}};
    return s;
}

// `arm` is measured from the centre to a tip, so the full span is twice that.
Shape Plus(double arm, double w, double rc) {
    const double h = w / 2;
    // Vertical bar as one part, the two side arms as two more; outline walks all twelve corners.
    Shape s;
    s.outline = RoundedPolygon({{{-h, -arm}, rc},
                                {{h, -arm}, rc},
                                {{h, -h}, 0},
                                {{arm, -h}, rc},
                                {{arm, h}, rc},
                                {{h, h}, 0},
                                {{h, arm}, rc},
                                {{-h, arm}, rc},
                                {{-h, h}, 0},
                                {{-arm, h}, rc},
                                {{-arm, -h}, rc},
                                {{-h, -h}, 0}},
                               4);
    // The four zero-radius points on its long sides are where the side arms attach; they lie on
    // straight edges and do not bend the bar.
    s.parts.push_back(RoundedPolygon({{{-h, -arm}, rc},
                                      {{h, -arm}, rc},
                                      {{h, -h}, 0},
                                      {{h, h}, 0},
                                      {{h, arm}, rc},
                                      {{-h, arm}, rc},
                                      {{-h, h}, 0},
                                      {{-h, -h}, 0}},
                                     4));
    s.parts.push_back(RoundedPolygon({{{h, -h}, 0}, {{arm, -h}, rc}, {{arm, h}, rc}, {{h, h}, 0}}, 4));
    s.parts.push_back(RoundedPolygon({{{-arm, -h}, rc}, {{-h, -h}, 0}, {{-h, h}, 0}, {{-arm, h}, rc}}, 4));
    // Holes sit half a bar width in from the tips: arm 1.9 and w 0.72 give 1.54. Recipes that put
    // caps over the arms repeat that number, so changing this moves the screws from under them.
    const double e = arm - h;
    s.holes = {{0, -e}, {e, 0}, {0, e}, {-e, 0}};
    return s;
}

Shape Rotated(const Shape& s, double degrees) {
    const double rad = degrees * kPi / 180.0;
    return MapShape(
        s, [rad](Vec2 v) { return Rotate(v, rad); }, false);
}

Shape Moved(const Shape& s, Vec2 offset) {
    return MapShape(
        s, [offset](Vec2 v) { return v + offset; }, false);
}

// Turning comes first, about the shape's own origin. In the other order the offset would swing
// too: {1.6, 0} at 90 degrees would end at {0, 1.6}.
Shape Placed(const Shape& s, Vec2 at, double degrees) { return Moved(Rotated(s, degrees), at); }

// Reflects across the vertical axis x = 0 and reverses the point order to keep the outline
// counter-clockwise.
Shape MirroredX(const Shape& s) {
    return MapShape(
        s,
        [](Vec2 v) {
            return Vec2{-v.x, v.y};
        },
        true);
}

Shape MirroredY(const Shape& s) {
    return MapShape(
        s,
        [](Vec2 v) {
            return Vec2{v.x, -v.y};
        },
        true);
}

// Cuts a convex polygon in two along a chord and recurses until each piece has at most maxPoints
// points. Pieces are appended to `out`. maxPoints must be at least 3, since a triangle cannot be
// divided further. With a limit of 8, 20 points become 11 + 11, then each 11 becomes 6 + 7: four
// pieces.
void SplitConvex(const Polygon& p, std::size_t maxPoints, std::vector<Polygon>& out) {
    const std::size_t n = p.size();
    if (n <= maxPoints) {
        out.push_back(p);
        return;
    }
    const std::size_t half = n / 2;
    std::size_t best = 0;
    double bestLen = 1e300;
    // Only chords that link points half the list apart are tried, which keeps the two sides nearly
    // equal in size; the shortest wins.
    for (std::size_t i = 0; i + half < n; ++i) {
        const double len = Distance(p[i], p[i + half]);
        // The small margin makes near-equal chords keep the earliest index, so rounding noise does
        // not decide the cut.
        if (len < bestLen - 1e-9) {
            bestLen = len;
            best = i;
        }
    }
    Polygon a(p.begin() + static_cast<long>(best), p.begin() + static_cast<long>(best + half + 1));
    Polygon b(p.begin() + static_cast<long>(best + half), p.end());
    // Wraps past the end of the list back to `best`. Both halves include both chord ends, so they
    // share that edge and keep the original winding.
    b.insert(b.end(), p.begin(), p.begin() + static_cast<long>(best + 1));
    SplitConvex(a, maxPoints, out);
    SplitConvex(b, maxPoints, out);
}

// Produces the final outline, pieces and holes, in thousandths of a unit.
Finished Finish(const Shape& s) {
    auto round = [](const Polygon& p) {
        Polygon out;
        for (const Vec2& v : p) out.push_back({Round3(v.x), Round3(v.y)});
        return out;
    };
    Finished f;
    f.outline = round(s.outline);
    // Rounding happens before splitting, so neighbouring pieces get identical coordinates along
    // each cut.
    for (const Polygon& part : s.parts) SplitConvex(round(part), 8, f.pieces);
    for (const Vec2& h : s.holes) f.holes.push_back({Round3(h.x), Round3(h.y)});
    return f;
}

}  // namespace levelgen
