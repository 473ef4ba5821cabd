// Cleaning and splitting of convex collider outlines.
#include "engine/media/physics/ConvexPath.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Equals |a||b| times the sine of the angle from a to b, so it is positive when b turns left of a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float DotV(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Sine of the turn at a corner below which it counts as a straight edge.
constexpr float kStraightSine = 1e-4f;
}  // namespace

// Shoelace sum, with the modulo closing the outline. The unit square, counter-clockwise from (0,
// 0), gives 0 + 1 + 1 + 0 = 2.
float SignedArea2(const std::vector<Vec2>& path) {
    float a = 0;
    for (size_t i = 0, n = path.size(); i < n; ++i) a += Cross(path[i], path[(i + 1) % n]);
    return a;
}

ConvexPathResult CleanConvexPath(const std::vector<Vec2>& path, float weldDistance) {
    ConvexPathResult r;
    for (const Vec2& p : path) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            r.error = "a point is not a finite number";
            return r;
        }
    }
    // Each point is compared with the last one kept, not the last one read, so a run of tiny steps
    // cannot vanish whole: with a weld distance of 5, x = 0, 3, 6 keeps 0 and 6. The tail is then
    // trimmed against the first point, which accepts outlines that repeat their start.
    std::vector<Vec2> pts;
    for (const Vec2& p : path)
        if (pts.empty() || (p - pts.back()).Length() > weldDistance) pts.push_back(p);
    while (pts.size() > 1 && (pts.back() - pts.front()).Length() <= weldDistance) pts.pop_back();
    if (pts.size() < 3) {
        r.error = "needs at least 3 distinct points, has " + std::to_string(pts.size());
        return r;
    }
    float area2 = SignedArea2(pts);
    if (std::abs(area2) <= weldDistance * weldDistance) {
        r.error = "the points are collinear or enclose no area";
        return r;
    }
    // The convexity test below reads a positive cross product as a left turn, so the order must be
    // counter-clockwise by then.
    if (area2 < 0) std::reverse(pts.begin(), pts.end());

    // Drop points that lie on a straight edge; repeat, since dropping one can straighten another.
    for (bool changed = true; changed && pts.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < pts.size(); ++i) {
            Vec2 prev = pts[(i + pts.size() - 1) % pts.size()], next = pts[(i + 1) % pts.size()];
            Vec2 e1 = pts[i] - prev, e2 = next - pts[i];
            // Scaling by both lengths makes this a test of the angle alone, whatever the size of
            // the outline. The dot product must be positive because a spike that doubles back also
            // has a sine near zero and is not a straight edge.
            if (std::abs(Cross(e1, e2)) <= kStraightSine * e1.Length() * e2.Length() && DotV(e1, e2) > 0) {
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    if (pts.size() < 3) {
        r.error = "the points are collinear or enclose no area";
        return r;
    }
    float turning = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        Vec2 e1 = pts[i] - pts[(i + n - 1) % n], e2 = pts[(i + 1) % n] - pts[i];
        float c = Cross(e1, e2);
        if (c <= 0) {
            r.error = "the outline is not convex (split it into convex paths)";
            return r;
        }
        // Adds the exterior angle of the corner. A square sums to 4 × 90 = 360 degrees, a
        // five-pointed star to 5 × 144 = 720.
        turning += std::atan2(c, DotV(e1, e2));
    }
    // A convex outline turns once; a star drawn point to point turns twice with only left turns.
    if (turning > 2 * kPi + 0.01f) {
        r.error = "the outline crosses itself";
        return r;
    }
    r.points = std::move(pts);
    return r;
}

std::vector<std::vector<Vec2>> SplitConvexFan(const std::vector<Vec2>& ccw, int maxVertices) {
    std::vector<std::vector<Vec2>> pieces;
    // A cap of at least 3 makes end greater than start in the loop below, so it advances each
    // time.
    const size_t n = ccw.size(), cap = static_cast<size_t>(std::max(3, maxVertices));
    if (n <= cap) {
        pieces.push_back(ccw);
        return pieces;
    }
    // Each piece is corner 0 plus a run that begins where the previous one ended. With 10 corners
    // and a cap of 8 the pieces are 0, 1-7 and 0, 7-9, which share the edge from 0 to 7.
    for (size_t start = 1; start + 1 < n;) {
        size_t end = std::min(start + cap - 2, n - 1);
        std::vector<Vec2> piece{ccw[0]};
        piece.insert(piece.end(), ccw.begin() + static_cast<long>(start),
                     ccw.begin() + static_cast<long>(end) + 1);
        pieces.push_back(std::move(piece));
        start = end;
    }
    return pieces;
}

}  // namespace eng
