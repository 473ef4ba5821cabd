// Procedural shapes: a definition with documented defaults, rasterised once into a cached
// texture (anti-aliased through signed distances), so pieces look finished without bitmaps.
//
// Units are texels (pixels of the generated texture). Shape coordinates have their origin at
// the centre of the box and y up. The shape fills its box; a soft shadow spreads outside it
// (the sprite's padding), a lip takes the bottom `lipHeight` of the box.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Sprite;

enum class ShapeKind {
    RoundedRect,     // the box with `cornerRadius` corners (0: sharp; height / 2: a pill)
    Circle,          // inscribed in the box (an ellipse when the box is not square)
    Ring,            // a circle with a hole; the band is `ringWidth` wide
    Star,            // `sides` points, inner radius `innerRatio` of the outer one
    RegularPolygon,  // `sides` corners on the inscribed circle, the first one at the top
    Polygon,         // `points`, in order (either winding)
};

enum class ShapeFill {
    Solid,             // `color`
    VerticalGradient,  // `color` at the top to `color2` at the bottom
    RadialGradient,    // `color` at `gradientCenter` to `color2` at the rim
};

struct ShapeDef {
    std::string name;  // shown in dumps; does not change the look
    ShapeKind kind = ShapeKind::RoundedRect;
    float width = 128, height = 128;  // the box, texels
    float cornerRadius = 0;  // texels (negative: half the shorter side, a pill); also rounds stars, polygons
    float ringWidth = 16;    // Ring band thickness, texels
    int sides = 5;           // Star points, RegularPolygon corners
    float innerRatio = 0.45f;  // Star inner / outer radius
    float rotation = 0;        // degrees counter-clockwise (Star, RegularPolygon, Polygon)
    std::vector<Vec2> points;  // Polygon corners, texels from the box centre, y up

    ShapeFill fill = ShapeFill::Solid;
    Color color = Color::White();
    Color color2 = Color::White();
    Vec2 gradientCenter{0, 0};  // RadialGradient centre, fractions of the half box

    float outlineWidth = 0;  // texels, inside the edge
    Color outlineColor{0, 0, 0, 0.35f};

    float bevelWidth = 0;      // texels: an edge band lit from above (0: none)
    float bevelLight = 0.35f;  // 0..1 towards white along the top edge
    float bevelShade = 0.30f;  // 0..1 towards black along the bottom edge
    float gloss = 0;           // 0..1 strength of a soft sheen over the upper part

    float lipHeight = 0;              // texels: a darker copy of the shape showing under it
    Color lipColor = Color::Clear();  // clear: the fill (or `color2`) darkened by a third

    float shadowBlur = 0;      // texels of softness (0: no shadow)
    Vec2 shadowOffset{0, -8};  // texels, y up: a negative y drops the shadow down
    Color shadowColor{0, 0, 0, 0.3f};

    float edgeSoftness = 1;  // anti-aliasing ramp width, texels

    bool operator==(const ShapeDef&) const = default;

    // Common starting points; adjust the fields after.
    static ShapeDef RoundedRect(float w, float h, float radius, Color c);
    static ShapeDef Circle(float diameter, Color c);
    static ShapeDef Pill(float w, float h, Color c);
};

// A sharp-cornered box with nothing drawn around its fill (no outline, bevel, gloss, lip or
// shadow): its pixels are its fill alone, which a quad coloured at its corners can show when the
// fill is one colour or a top-to-bottom ramp.
inline bool IsBareSharpBox(const ShapeDef& d) {
    return d.kind == ShapeKind::RoundedRect && d.cornerRadius == 0 &&
           (d.outlineWidth <= 0 || d.outlineColor.a <= 0) && d.bevelWidth <= 0 && d.gloss <= 0 &&
           d.lipHeight <= 0 && (d.shadowBlur <= 0 || d.shadowColor.a <= 0);
}

// `def` with every texel length (radii, widths, blur, offsets, points) scaled by `f`; the box is
// left to the caller.
ShapeDef ScaledTexels(ShapeDef def, float f);

// The cache key: every field that changes the pixels.
std::string ShapeKey(const ShapeDef& def);

// Rasterises `def` (uncached) into a sprite whose content box is the shape's box.
std::shared_ptr<Sprite> RasterizeShape(const ShapeDef& def, float pixelsPerUnit = 100);

class ShapeCache {
public:
    // The cached sprite for `def` (rasterised on first use). Sprites are shared: do not modify them.
    static std::shared_ptr<Sprite> Get(const ShapeDef& def, float pixelsPerUnit = 100);
    static size_t size();
    static size_t bytes();
    static int rasterizations();  // how many shapes were actually drawn (cache misses)
    // Cached textures nobody else holds are dropped beyond this many bytes (default 256 MB).
    static void SetBudget(size_t bytes);
    // A point in the cache's use order: shapes asked for after it were used since.
    static uint64_t UseMark();
    // Drops every cached texture nobody else holds and nobody asked for since `mark`, whatever the
    // budget: what a scene left behind that the next one did not take up.
    static void DropUnusedSince(uint64_t mark);
    static void Clear();
};

}  // namespace eng
