// Procedural shapes: anti-aliased edges, bevel, soft shadow, and the cache.
#include <gtest/gtest.h>

#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/Sprite.h"

namespace {

using namespace eng;

// Texel (x, y) counted from the top-left of the shape's box (the padding for shadows is outside).
Color Texel(const Sprite& s, int x, int y) {
    int tx = x + int(s.padding.left), ty = y + int(s.padding.top);
    return s.texture->GetPixel(tx, s.texture->height() - 1 - ty);
}

TEST(Render_Shapes, EdgesArePartiallyCoveredAndCoverageFollowsTheEdge) {
    ShapeDef d = ShapeDef::Circle(64, Color(1, 0.5f, 0));
    auto s = RasterizeShape(d);
    float cx = 32, cy = 32;
    int partial = 0;
    for (int y = -2; y < 66; ++y)
        for (int x = -2; x < 66; ++x) {
            float dist = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - 32;  // signed distance to the rim
            float a = Texel(*s, x, y).a;
            if (dist < -1) { EXPECT_FLOAT_EQ(a, 1) << x << "," << y; }
            if (dist > 1) { EXPECT_FLOAT_EQ(a, 0) << x << "," << y; }
            if (std::abs(dist) < 0.7f) {
                EXPECT_NEAR(a, std::clamp(0.5f - dist, 0.0f, 1.0f), 0.02f) << x << "," << y;
                if (a > 0.05f && a < 0.95f) ++partial;
            }
        }
    EXPECT_GT(partial, 100);  // a 64 px circle has ~200 rim texels
    // Edge texels keep the fill colour (no dark fringe from premultiplying).
    Color rim = Texel(*s, 32, 0);
    EXPECT_GT(rim.a, 0.2f);
    EXPECT_NEAR(rim.r, 1, 0.02f);
    EXPECT_NEAR(rim.g, 0.5f, 0.02f);
}

TEST(Render_Shapes, PolygonsAndStarsCoverTheirInside) {
    ShapeDef star;
    star.kind = ShapeKind::Star;
    star.width = star.height = 100;
    star.sides = 5;
    ShapeDef tri;
    tri.kind = ShapeKind::Polygon;
    tri.width = tri.height = 100;
    tri.points = {{-50, -50}, {50, -50}, {-50, 50}};  // lower-left half
    for (const ShapeDef& d : {star, tri}) {
        auto s = RasterizeShape(d);
        EXPECT_FLOAT_EQ(Texel(*s, 50, 60).a, 1);  // just below the centre is inside both
    }
    auto t = RasterizeShape(tri);
    EXPECT_FLOAT_EQ(Texel(*t, 90, 10).a, 0);  // top-right corner is outside the triangle
    EXPECT_FLOAT_EQ(Texel(*t, 10, 90).a, 1);
    auto st = RasterizeShape(star);
    EXPECT_FLOAT_EQ(Texel(*st, 5, 95).a, 0);  // between the lower points
}

TEST(Render_Shapes, BevelLightsTheTopAndShadesTheBottom) {
    ShapeDef d = ShapeDef::RoundedRect(120, 80, 16, Color(0.2f, 0.5f, 0.9f));
    d.bevelWidth = 10;
    auto s = RasterizeShape(d);
    Color top = Texel(*s, 60, 2), mid = Texel(*s, 60, 40), bottom = Texel(*s, 60, 77);
    EXPECT_GT(top.r + top.g + top.b, mid.r + mid.g + mid.b + 0.2f);
    EXPECT_LT(bottom.r + bottom.g + bottom.b, mid.r + mid.g + mid.b - 0.1f);
    EXPECT_NEAR(mid.b, 0.9f, 0.01f);
}

TEST(Render_Shapes, SoftShadowFadesAwayBelowTheShape) {
    ShapeDef d = ShapeDef::RoundedRect(100, 60, 12, Color::White());
    d.shadowBlur = 12;
    d.shadowOffset = {0, -8};
    d.shadowColor = {0, 0, 0, 0.3f};
    auto s = RasterizeShape(d);
    ASSERT_GE(s->padding.bottom, 8 + 12 * 1.6f);   // room for the offset and the blur
    EXPECT_LT(s->padding.top, s->padding.bottom);  // the shadow falls down, so less room above
    // Below the bottom edge the shadow alone shows: dark, translucent, fading with distance.
    float prev = 1;
    int x = 50;
    int last = 60 + int(s->padding.bottom) - 1;
    for (int y = 61; y <= last; ++y) {
        Color c = Texel(*s, x, y);
        EXPECT_LE(c.a, prev + 1e-3f) << y;
        EXPECT_LE(c.a, 0.3f + 1e-3f);
        if (c.a > 0.02f) { EXPECT_LT(c.r, 0.05f); }
        prev = c.a;
    }
    EXPECT_GT(Texel(*s, x, 64).a, 0.12f);  // soft, not cut off at the edge
    EXPECT_LT(Texel(*s, x, last).a, 0.02f);
    EXPECT_FLOAT_EQ(Texel(*s, x, 30).a, 1);  // the shape covers its own shadow
}

TEST(Render_Shapes, CacheReturnsTheSameTextureForTheSameDefinition) {
    ShapeDef d = ShapeDef::Pill(200, 80, Color(0.3f, 0.8f, 0.3f));
    d.lipHeight = 10;
    int before = ShapeCache::rasterizations();
    auto a = ShapeCache::Get(d);
    auto b = ShapeCache::Get(d);
    EXPECT_EQ(a, b);
    EXPECT_EQ(ShapeCache::rasterizations(), before + 1);
    ShapeDef renamed = d;
    renamed.name = "go-button";  // names are for dumps only
    EXPECT_EQ(ShapeCache::Get(renamed), a);
    ShapeDef other = d;
    other.color = Color(0.9f, 0.5f, 0.1f);
    EXPECT_NE(ShapeCache::Get(other), a);
    EXPECT_EQ(ShapeCache::rasterizations(), before + 2);
}

// A shape rasterised for a window at half the reference size: half the texels each way, and every
// length (corners, outline, shadow) halved with the box, so it shows as the full-size one does.
TEST(Render_Shapes, ScaledTexelsDrawsTheSameShapeAtAFractionOfTheTexels) {
    ShapeDef full = ShapeDef::RoundedRect(240, 120, 40, Color(0.2f, 0.4f, 0.9f));
    full.outlineWidth = 8;
    full.outlineColor = Color(1, 1, 1);
    full.shadowBlur = 16;
    full.shadowOffset = {0, -12};
    ShapeDef half = ScaledTexels(full, 0.5f);
    half.width = 120;
    half.height = 60;
    auto a = RasterizeShape(full, 100), b = RasterizeShape(half, 50);
    // (the anti-aliasing margin of a few texels is not scaled)
    EXPECT_NEAR(b->texture->width() * 2, a->texture->width(), 4);
    EXPECT_NEAR(b->texture->height() * 2, a->texture->height(), 4);
    EXPECT_NEAR(b->worldSize().x, a->worldSize().x, 0.03f);
    EXPECT_NEAR(b->padding.bottom * 2, a->padding.bottom, 4);
    // Each texel against the 2 x 2 it stands for: the corner's curve, the outline and the shadow match.
    for (int y = -6; y < 66; y += 3)
        for (int x = -6; x < 30; x += 3) {
            Color h = Texel(*b, x, y), f = Color::Clear();
            for (int k = 0; k < 4; ++k) {
                Color c = Texel(*a, 2 * x + k % 2, 2 * y + k / 2);
                f.r += c.r * c.a / 4;  // premultiplied: edge texels weigh what they cover
                f.a += c.a / 4;
            }
            EXPECT_NEAR(h.a, f.a, 0.2f) << x << "," << y;
            EXPECT_NEAR(h.r * h.a, f.r, 0.2f) << x << "," << y;
        }
}

}  // namespace
