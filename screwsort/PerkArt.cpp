// Booster pictures: polygons with rounded corners, gradients, bevels and a sheen.
#include "screwsort/PerkArt.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "screwsort/TorvixArt.h"
#include "frame/ui/Kit.h"

namespace screwsort::art {

namespace ui = frame::ui;

using eng::Color;
using eng::ShapeDef;
using eng::Vec2;

namespace {
// Edge, bevel and shadow are fractions of the width, so a booster keeps its look at any size: 200
// wide gives an outline of 7, a bevel and blur of 8 and a shadow 6 below. The colours already in
// `d` are replaced, so only its geometry matters to the caller.
ShapeDef Glossy(ShapeDef d, Color top, Color bottom, Color outline) {
    d.fill = eng::ShapeFill::VerticalGradient;
    d.color = top;
    d.color2 = bottom;
    d.outlineWidth = d.width * 0.035f;
    d.outlineColor = outline;
    d.bevelWidth = d.width * 0.04f;
    d.gloss = 0.35f;
    d.shadowBlur = d.width * 0.04f;
    d.shadowOffset = {0, -d.width * 0.03f};
    return d;
}
// Turns fractions of the box into texels: at size 200 a point at x 0.47 lands at 94, and a radius
// of 0.03 becomes 6. Points should stay within -0.5 and 0.5 or they leave the shape's width and
// height.
ShapeDef PolygonOf(float size, std::vector<Vec2> unitPoints, float radius) {
    ShapeDef d;
    d.kind = eng::ShapeKind::Polygon;
    d.width = d.height = size;
    d.cornerRadius = radius * size;
    for (Vec2& p : unitPoints) p = {p.x * size, p.y * size};
    d.points = std::move(unitPoints);
    return d;
}
// Points in fractions of the box (-0.5 .. 0.5), y up.
std::vector<Vec2> DrillPoints() {
    // The outline runs clockwise from the top left along the body, around the stepped nose with
    // its tip at (0.47, 0.15), then down and up the slanted grip. AddPerkIcon places the bit and
    // chuck at the same height of 0.15, so moving the nose means moving them too.
    return {{-0.44f, 0.30f}, {0.14f, 0.30f},   {0.14f, 0.25f},   {0.26f, 0.25f},  {0.26f, 0.20f},
            {0.47f, 0.15f},  {0.26f, 0.10f},   {0.26f, 0.05f},   {0.14f, 0.05f},  {0.14f, 0.00f},
            {-0.10f, 0.00f}, {-0.16f, -0.44f}, {-0.36f, -0.44f}, {-0.32f, 0.00f}, {-0.44f, 0.00f}};
}
// Traces a U as one closed outline: down the outer left side, round the bottom, up the right, then
// back along the inner edge. Each arm is 0.42 - 0.17 = 0.25 thick.
std::vector<Vec2> MagnetPoints() {
    std::vector<Vec2> p;
    const float outer = 0.42f, inner = 0.17f, cy = -0.05f, top = 0.42f;
    p.push_back({-outer, top});
    // Sixteen steps give 17 points over the lower half circle, from pi to 2 pi. Step 0 is (-0.42,
    // -0.05), step 8 is the lowest point (0, -0.47) and step 16 is (0.42, -0.05).
    for (int i = 0; i <= 16; ++i) {
        const float a = 3.14159265f + 3.14159265f * static_cast<float>(i) / 16.0f;
        p.push_back({outer * std::cos(a), cy + outer * std::sin(a)});
    }
    p.push_back({outer, top});
    p.push_back({inner, top});
    // The inner arc is walked backwards, from right to left, to carry on from the right arm.
    // Walked forwards, the outline would cross itself.
    for (int i = 16; i >= 0; --i) {
        const float a = 3.14159265f + 3.14159265f * static_cast<float>(i) / 16.0f;
        p.push_back({inner * std::cos(a), cy + inner * std::sin(a)});
    }
    p.push_back({-inner, top});
    return p;
}
std::vector<Vec2> ToolBoxPoints() {
    // A body 0.92 wide with its top at 0.16, and a handle block 0.40 wide rising to 0.40. The
    // Handle detail in AddPerkIcon spans 0.21 to 0.31 in height, which keeps it inside that block.
    return {{-0.46f, 0.16f}, {-0.20f, 0.16f}, {-0.20f, 0.40f}, {0.20f, 0.40f},
            {0.20f, 0.16f},  {0.46f, 0.16f},  {0.46f, -0.38f}, {-0.46f, -0.38f}};
}
// The anchor is the parent's centre, so `pos` counts from there, in the same sense as the polygon
// points. The shape and the rectangle get their sizes separately, and callers keep the two equal.
eng::GameObject* Part(eng::Engine& e, eng::GameObject* parent, const char* name, const ShapeDef& d, Vec2 pos,
                      Vec2 size) {
    eng::RectTransform* r = ui::Rect(e, name, parent, {0.5f, 0.5f}, pos, size);
    ui::Shape(&r->gameObject(), d);
    return &r->gameObject();
}
}  // namespace

ShapeDef PerkSilhouette(PerkType kind, float size) {
    switch (kind) {
        case PerkType::Drill:
            return Glossy(PolygonOf(size, DrillPoints(), 0.03f), Color::Hex(0xffc94a), Color::Hex(0xff7b12),
                          Color::Hex(0x8a3a00, 0.95f));
        case PerkType::Magnet:
            return Glossy(PolygonOf(size, MagnetPoints(), 0.02f), Color::Hex(0xff6b6b), Color::Hex(0xd61f3c),
                          Color::Hex(0x6e0a1c, 0.95f));
        case PerkType::ToolBox:
            return Glossy(PolygonOf(size, ToolBoxPoints(), 0.06f), Color::Hex(0x5ec8ff), Color::Hex(0x1f6fe0),
                          Color::Hex(0x0d2e6e, 0.95f));
        // A kind without a picture gets a plain grey disc, so callers still receive a drawable
        // shape. Glossy overwrites the colour passed to Circle.
        default:
            return Glossy(ShapeDef::Circle(size, Color::Hex(0x9a9a9a)), Color::Hex(0xcccccc),
                          Color::Hex(0x888888), Color::Hex(0x333333));
    }
}

eng::Image* AddPerkIcon(eng::Engine& e, eng::GameObject* holder, PerkType kind, float size) {
    const float s = size;
    eng::GameObject* parent = Part(e, holder, "Silhouette", PerkSilhouette(kind, s), {0, 0}, {s, s});
    eng::Image* silhouette = parent->GetComponent<eng::Image>();
    const Color steel = Color::Hex(0xe9eef7), steelDark = Color::Hex(0x8d97ad);
    // Recolours a finished shape as steel without touching its geometry. The outline depends on
    // the icon's size, not the part's, so bit, chuck and pole tips share one edge: 4 at size 200.
    auto metal = [&](ShapeDef d) {
        d.fill = eng::ShapeFill::VerticalGradient;
        d.color = steel;
        d.color2 = steelDark;
        d.outlineWidth = s * 0.02f;
        d.outlineColor = Color::Hex(0x3b4256, 0.9f);
        d.gloss = 0.4f;
        return d;
    };
    switch (kind) {
        case PerkType::Drill: {
            // The bit in steel over the body's tip, a trigger and a grip band.
            ShapeDef bit = metal(PolygonOf(s * 0.3f, {{-0.5f, 0.2f}, {0.5f, 0.0f}, {-0.5f, -0.2f}}, 0.01f));
            // The triangle fills its 0.3 box from side to side, so centred at 0.33 it runs from
            // 0.18 to 0.48 of the icon. The chuck, from 0.13 to 0.27, overlaps its blunt end.
            Part(e, parent, "Bit", bit, {s * 0.33f, s * 0.15f}, {s * 0.3f, s * 0.3f});
            ShapeDef chuck = metal(ShapeDef::RoundedRect(s * 0.14f, s * 0.22f, s * 0.03f, steel));
            Part(e, parent, "Chuck", chuck, {s * 0.2f, s * 0.15f}, {s * 0.14f, s * 0.22f});
            ShapeDef grip = ShapeDef::RoundedRect(s * 0.16f, s * 0.2f, s * 0.04f, Color::Hex(0x3a2a5a));
            grip.gloss = 0.2f;
            Part(e, parent, "Grip", grip, {-s * 0.25f, -s * 0.3f}, {s * 0.16f, s * 0.2f});
            ShapeDef vent = ShapeDef::Pill(s * 0.3f, s * 0.05f, Color::Hex(0x8a3a00, 0.55f));
            Part(e, parent, "Vent", vent, {-s * 0.16f, s * 0.16f}, {s * 0.3f, s * 0.05f});
            break;
        }
        case PerkType::Magnet: {
            // Steel pole tips and a spark.
            ShapeDef tip = metal(ShapeDef::RoundedRect(s * 0.25f, s * 0.14f, s * 0.02f, steel));
            // 0.295 is the middle of an arm, (0.17 + 0.42) / 2, and 0.25 its thickness. With a
            // height of 0.14 centred at 0.35, the tips end at 0.42, level with the arms' tops.
            Part(e, parent, "TipL", tip, {-s * 0.295f, s * 0.35f}, {s * 0.25f, s * 0.14f});
            Part(e, parent, "TipR", tip, {s * 0.295f, s * 0.35f}, {s * 0.25f, s * 0.14f});
            ShapeDef spark;
            spark.kind = eng::ShapeKind::Star;
            spark.sides = 4;
            spark.innerRatio = 0.3f;
            spark.width = spark.height = s * 0.2f;
            spark.color = Color::Hex(0xfff6a8);
            // The spark is 0.2 wide and the gap between the arms is 0.34, so it floats clear of
            // both.
            Part(e, parent, "Spark", spark, {0, s * 0.36f}, {s * 0.2f, s * 0.2f});
            break;
        }
        case PerkType::ToolBox: {
            // The handle's opening, the lid's seam and a gold latch.
            ShapeDef hole = ShapeDef::RoundedRect(s * 0.24f, s * 0.1f, s * 0.03f, Color::Hex(0x0d2e6e, 0.9f));
            Part(e, parent, "Handle", hole, {0, s * 0.26f}, {s * 0.24f, s * 0.1f});
            ShapeDef seam = ShapeDef::RoundedRect(s * 0.86f, s * 0.035f, 0, Color::Hex(0x0d2e6e, 0.6f));
            // At 0.86 wide the seam stops 0.03 short of the body's edge on each side.
            Part(e, parent, "Seam", seam, {0, s * 0.0f}, {s * 0.86f, s * 0.035f});
            ShapeDef latch = ShapeDef::RoundedRect(s * 0.16f, s * 0.14f, s * 0.03f, Color::Hex(0xffd23f));
            latch.fill = eng::ShapeFill::VerticalGradient;
            latch.color = Color::Hex(0xfff08a);
            latch.color2 = Color::Hex(0xf0a500);
            latch.outlineWidth = s * 0.015f;
            latch.outlineColor = Color::Hex(0x7a4a00);
            Part(e, parent, "Latch", latch, {0, s * 0.0f}, {s * 0.16f, s * 0.14f});
            break;
        }
        default:
            break;
    }
    return silhouette;
}

// The second gradient colour is fully transparent, so the twelve rays fade out instead of ending
// in a hard edge.
ShapeDef Shine(float size) {
    ShapeDef d;
    d.name = "Shine";
    d.kind = eng::ShapeKind::Star;
    d.sides = 12;
    d.innerRatio = 0.18f;
    d.width = d.height = size;
    d.fill = eng::ShapeFill::RadialGradient;
    d.color = Color::Hex(0xfff3b0, 0.95f);
    d.color2 = Color::Hex(0xffd54a, 0.0f);
    d.edgeSoftness = 3;
    return d;
}

// `c` is the lower tone of the badge and a lightened copy the upper one. At size 50 the white rim
// is 4 wide and the shadow falls 3 below.
ShapeDef Badge(float size, Color c) {
    ShapeDef d = ShapeDef::Circle(size, c);
    d.fill = eng::ShapeFill::VerticalGradient;
    d.color = Lighten(c, 0.2f);
    d.color2 = c;
    d.outlineWidth = size * 0.08f;
    d.outlineColor = Color::Hex(0xffffff);
    d.shadowBlur = size * 0.1f;
    d.shadowOffset = {0, -size * 0.06f};
    return d;
}

// The shape is a rounded square whose corners take 0.24 of the side, 24 at size 100. Its alpha of
// 0.6 lets the booster show through.
ShapeDef CoolDownDisc(float size) {
    ShapeDef d = ShapeDef::RoundedRect(size, size, size * 0.24f, Color::Hex(0x0b0626, 0.6f));
    d.name = "CoolDown";
    return d;
}

ShapeDef ScaledTo(const ShapeDef& def, float size) {
    // Without a positive width there is no factor to work out, so the shape comes back unchanged
    // instead of being divided by zero.
    if (def.width <= 0) return def;
    // A 200 by 100 shape asked for at 50 gets a factor of 0.25: it becomes 50 by 25, and an
    // outline of 8 becomes 2.
    const float k = size / def.width;
    ShapeDef d = def;
    d.width *= k;
    d.height *= k;
    d.cornerRadius *= k;
    d.ringWidth *= k;
    // Polygon points are stored in texels, so they must shrink with the box. Values that are
    // already ratios or counts, such as innerRatio and sides, are left alone.
    for (Vec2& p : d.points) p = {p.x * k, p.y * k};
    d.outlineWidth *= k;
    d.bevelWidth *= k;
    d.lipHeight *= k;
    d.shadowBlur *= k;
    d.shadowOffset = {d.shadowOffset.x * k, d.shadowOffset.y * k};
    return d;
}

ShapeDef PlayMark(float size) {
    ShapeDef d;
    d.kind = eng::ShapeKind::RegularPolygon;
    d.sides = 3;
    // The quarter turn lays the triangle on its side, as a play mark needs.
    d.rotation = -90;
    d.cornerRadius = size * 0.1f;
    d.width = d.height = size;
    d.color = Color::Hex(0xffffff);
    return d;
}

}  // namespace screwsort::art
