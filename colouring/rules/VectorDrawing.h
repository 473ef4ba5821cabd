// A layered vector drawing as triangle meshes: what the preparation tool produces and a colouring
// template carries. One layer is one region; coordinates are picture units, y up.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "colouring/rules/Rgba32.h"

namespace colouring {

struct Point2 {
    float x = 0, y = 0;
    constexpr bool operator==(const Point2&) const = default;
};

struct Bounds {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: minimum corner
    Point2 Center() const { return {x + width / 2, y + height / 2}; }
};

enum class FillType { Solid, Texture };

// A 2x3 affine matrix: x' = a x + c y + e, y' = b x + d y + f.
struct Matrix2x3 {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    constexpr bool operator==(const Matrix2x3&) const = default;
    Point2 Apply(Point2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // (*this) x o: o applies first.
    Matrix2x3 operator*(const Matrix2x3& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
};

struct Fill {
    FillType type = FillType::Solid;
    Rgba32 color = Rgba32::White();
    Matrix2x3 transform;  // maps picture units to texture units (one texture per unit square)
    bool grey = false;    // highlighted as a candidate of the selected colour
};

struct Shape {
    std::vector<Point2> vertices;
    std::vector<int> indices;  // triangles
    Bounds bounds;
    Fill fill;
};

struct Layer {
    std::string name;
    std::vector<Shape> shapes;
};

struct VectorDrawing {
    std::vector<Layer> layers;
    Bounds bounds;  // the outline box of everything drawn
};

// The box around a set of points (zero size for none).
Bounds BoundsOf(const std::vector<Point2>& pts);

}  // namespace colouring
