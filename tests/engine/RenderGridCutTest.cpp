// Cutting triangles along a unit grid: the pieces cover the triangle exactly, each lies in the cell
// it names, and every point keeps the triangle's own mapping from position to grid coordinates.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/media/render/GridCut.h"

using namespace eng;

namespace {

// Grid coordinates as an affine map of the position, as a repeating fill's transform gives them.
struct Mapping {
    // The pairs (a, b) and (c, d) are the images of the x and y axes, and (e, f) is the offset. In
    // the skewed case below, (-3, -2) maps to (-5.1 + 0.6 + 0.25, -1.2 - 2.4 - 0.6) = (-4.25,
    // -4.2).
    float a, b, c, d, e, f;
    Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
};

// Shoelace sum over the positions, closing from the last point to the first. The result is signed,
// negative for a clockwise outline with y up, and the winding check relies on that.
float Area(const std::vector<GridPoint>& poly) {
    float twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 p = poly[i].position, q = poly[(i + 1) % poly.size()].position;
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2;
}

struct Case {
    const char* name;
    Vec2 a, b, c;
    Mapping map;
    size_t pieces;  // 0: more than one, not counted
};

TEST(Render_GridCut, PiecesCoverTheTriangleEachInItsCell) {
    const Mapping unit{1, 0, 0, 1, 0, 0};
    // Triangles that only touch a grid line must not yield slivers beyond it: (1,1), (2,1), (1,2)
    // reaches four lines yet stays one piece. In the last case x = 1 passes through the apex and
    // halves the triangle, while y = 1 merely touches it. Negative cells need rounding down, since
    // -0.5 lies in cell -1, not 0.
    const Case cases[] = {
        {"inside one cell", {0.2f, 0.2f}, {0.8f, 0.3f}, {0.4f, 0.9f}, unit, 1},
        {"touching the cell's sides", {1, 1}, {2, 1}, {1, 2}, unit, 1},
        {"across one line", {0.5f, 0.2f}, {1.5f, 0.2f}, {1.0f, 0.8f}, unit, 2},
        {"negative cells", {-2.5f, -0.5f}, {-0.2f, -1.7f}, {-1.1f, 0.6f}, unit, 0},
        {"many cells, scaled and skewed",
         {-3, -2},
         {4, -1},
         {0.5f, 5},
         {1.7f, 0.4f, -0.3f, 1.2f, 0.25f, -0.6f},
         0},
        {"clockwise", {0, 0}, {0.3f, 3.7f}, {2.6f, 0.1f}, unit, 0},
        {"a vertex on a line", {0, 0}, {2, 0}, {1, 1}, unit, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const GridPoint a{k.a, k.map(k.a)}, b{k.b, k.map(k.b)}, c{k.c, k.map(k.c)};
        const std::vector<GridPiece> pieces = CutAlongGrid(a, b, c);
        if (k.pieces) { EXPECT_EQ(pieces.size(), k.pieces); }
        const float whole = Area({a, b, c});
        float sum = 0;
        for (const GridPiece& piece : pieces) {
            ASSERT_GE(piece.points.size(), 3u);
            const float area = Area(piece.points);
            // The product compares signs, so it serves both windings, and a piece of zero area
            // passes.
            EXPECT_GE(area * whole, 0) << "a piece keeps the triangle's winding";
            sum += area;
            for (const GridPoint& p : piece.points) {
                // Both ends are inclusive because a point on a grid line belongs to the cells on
                // either side.
                EXPECT_GE(p.cell.x, float(piece.cellX) - 1e-4f);
                EXPECT_LE(p.cell.x, float(piece.cellX + 1) + 1e-4f);
                EXPECT_GE(p.cell.y, float(piece.cellY) - 1e-4f);
                EXPECT_LE(p.cell.y, float(piece.cellY + 1) + 1e-4f);
                // Mapping the position afresh catches cuts where position and grid coordinates
                // drifted apart.
                const Vec2 want = k.map(p.position);
                EXPECT_NEAR(p.cell.x, want.x, 1e-4f);
                EXPECT_NEAR(p.cell.y, want.y, 1e-4f);
            }
        }
        // The whole is negative for the clockwise case, so the tolerance takes its absolute value.
        EXPECT_NEAR(sum, whole, std::abs(whole) * 1e-5f);
    }
}

TEST(Render_GridCut, ATriangleInOneCellComesBackWhole) {
    // Grid coordinates are given directly here, unrelated in scale to the positions. The last
    // vertex has y exactly 2, the upper side of row 1, and must not open a piece in row 2.
    const GridPoint a{{10, 10}, {3.25f, 1.5f}}, b{{20, 10}, {3.75f, 1.5f}}, c{{10, 20}, {3.25f, 2.0f}};
    const std::vector<GridPiece> pieces = CutAlongGrid(a, b, c);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].cellX, 3);
    EXPECT_EQ(pieces[0].cellY, 1);
    ASSERT_EQ(pieces[0].points.size(), 3u);
    // The second point is still b, so an uncut triangle keeps its vertex order.
    EXPECT_EQ(pieces[0].points[1].position, b.position);
}

}  // namespace
