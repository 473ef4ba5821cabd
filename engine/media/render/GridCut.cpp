#include "engine/media/render/GridCut.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float Coord(const GridPoint& p, int axis) { return axis == 0 ? p.cell.x : p.cell.y; }

// Splits a convex polygon along the grid line coordinate `axis` == `at`; points on the line go to
// both sides.
void Split(const std::vector<GridPoint>& poly, int axis, float at, std::vector<GridPoint>& below,
           std::vector<GridPoint>& above) {
    below.clear();
    above.clear();
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const GridPoint& p = poly[i];
        const GridPoint& q = poly[(i + 1) % n];
        const float dp = Coord(p, axis) - at, dq = Coord(q, axis) - at;
        if (dp <= 0) below.push_back(p);
        if (dp >= 0) above.push_back(p);
        if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) {
            const float t = dp / (dp - dq);
            GridPoint m{p.position + (q.position - p.position) * t, p.cell + (q.cell - p.cell) * t};
            // Exactly on the line, so the pieces on both sides meet without a gap.
            (axis == 0 ? m.cell.x : m.cell.y) = at;
            below.push_back(m);
            above.push_back(m);
        }
    }
}

// Cuts `poly` into the strips between consecutive grid lines along `axis`, calling
// emit(strip, index) for each strip with at least three points.
template <class Emit>
void Strips(const std::vector<GridPoint>& poly, int axis, Emit&& emit) {
    float lo = Coord(poly[0], axis), hi = lo;
    for (const GridPoint& p : poly) {
        lo = std::min(lo, Coord(p, axis));
        hi = std::max(hi, Coord(p, axis));
    }
    const int first = int(std::floor(lo));
    const int last = std::max(first, int(std::ceil(hi)) - 1);
    std::vector<GridPoint> rest = poly, below, above;
    for (int k = first; k < last; ++k) {
        Split(rest, axis, float(k + 1), below, above);
        if (below.size() >= 3) emit(below, k);
        rest.swap(above);
        if (rest.size() < 3) return;
    }
    emit(rest, last);
}

}  // namespace

std::vector<GridPiece> CutAlongGrid(const GridPoint& a, const GridPoint& b, const GridPoint& c) {
    std::vector<GridPiece> out;
    const std::vector<GridPoint> triangle{a, b, c};
    Strips(triangle, 0, [&](const std::vector<GridPoint>& column, int i) {
        Strips(column, 1, [&](const std::vector<GridPoint>& piece, int j) { out.push_back({piece, i, j}); });
    });
    return out;
}

}  // namespace eng
