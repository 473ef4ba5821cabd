// The marks are drawn over the head's recess, white with a dark rim so they read on every colour.
#include "screwsort/ColourMarkArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "frame/GlobalValues.h"
#include "screwsort/Screw.h"
#include "screwsort/TorvixArt.h"

namespace screwsort::scene {

using eng::ShapeDef;
using eng::ShapeKind;
using eng::Vec2;

namespace {
// Turns a screw's colour into a white symbol on its head. AddColourMark maps the screw's
// binderColor to a symbol, MarkShape describes that symbol in texels, and the sprite made from it
// is sized in world units and hung on the screw's own object. Symbols with a ready shape kind only
// set its numbers; the others take a corner list from the helpers below, laid out around the
// origin. The switch is read once, when the mark is added.
constexpr float kMarkUnits = 0.25f;  // across, in screw units (the head is 0.44)
constexpr int kMarkOrder = 5;        // above the recess (4)

std::vector<Vec2> HeartPoints(float r) {
    // The classic heart curve, scaled so it spans about 2r.
    std::vector<Vec2> pts;
    for (int i = 0; i < 48; ++i) {
        const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 48;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The raw curve runs from y = -17 at the tip to about 12 at the lobes, so adding 2.5
        // centres it. Dividing by 16.5 then keeps x (at most 16) and y just inside r.
        pts.push_back({x * r / 16.5f, (y + 2.5f) * r / 16.5f});
    }
    return pts;
}

std::vector<Vec2> MoonPoints(float r) {
    // A crescent: the outer arc one way, a smaller offset arc back.
    std::vector<Vec2> pts;
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i <= 24; ++i) {
        const float a = pi / 2 + pi * static_cast<float>(i) / 24;  // left half, top to bottom
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    const float inner = r * 0.82f, dx = r * 0.32f;
    // Runs from 1 to 23, leaving out both ends, so the inner arc joins the outer one's tips by
    // short edges. At its middle the inner arc reaches x = 0.32r - 0.59r = -0.27r while the outer
    // one is at -r, so the crescent is 0.73r thick there.
    for (int i = 1; i < 24; ++i) {
        const float a = 3 * pi / 2 - pi * static_cast<float>(i) / 24;  // back up, bulging left
        pts.push_back({dx + inner * std::cos(a) * 0.72f, inner * std::sin(a) * 1.2f});
    }
    return pts;
}

// Twelve corners in order around the outline, starting at the top arm. `halfBar` is half an arm's
// thickness and must stay below `r`, or the arms vanish.
std::vector<Vec2> PlusPoints(float r, float halfBar) {
    const float a = halfBar, b = r;
    return {{-a, b}, {a, b},   {a, a},   {b, a},   {b, -a}, {a, -a},
            {a, -b}, {-a, -b}, {-a, -a}, {-b, -a}, {-b, a}, {-a, a}};
}

// The tip is at +y; the head fills the upper half and a shaft 0.76r wide the lower half.
std::vector<Vec2> ArrowPoints(float r) {
    const float w = r * 0.38f;
    return {{0, r}, {r, 0}, {w, 0}, {w, -r}, {-w, -r}, {-w, 0}, {-r, 0}};
}
}  // namespace

ShapeDef MarkShape(MarkSymbol symbol, float texels) {
    ShapeDef d;
    d.name = "Mark" + std::string(ToString(symbol));
    d.width = d.height = texels;
    d.color = eng::Color::White();
    // The 1.5 floor takes over below about 21 texels, where 7% would give a thinner rim.
    d.outlineWidth = std::max(1.5f, texels * 0.07f);
    d.outlineColor = eng::Color::Hex(0x140c30, 0.85f);
    const float r = texels / 2;
    switch (symbol) {
        case MarkSymbol::Circle:
            d.kind = ShapeKind::Circle;
            d.width = d.height = texels * 0.8f;
            break;
        case MarkSymbol::Ring:
            d.kind = ShapeKind::Ring;
            d.ringWidth = texels * 0.2f;
            break;
        case MarkSymbol::Triangle:
            d.kind = ShapeKind::RegularPolygon;
            d.sides = 3;
            d.cornerRadius = texels * 0.05f;
            break;
        case MarkSymbol::Square:
            d.kind = ShapeKind::RoundedRect;
            d.width = d.height = texels * 0.72f;
            d.cornerRadius = texels * 0.06f;
            break;
        case MarkSymbol::Diamond:
            d.kind = ShapeKind::RegularPolygon;
            d.sides = 4;
            d.cornerRadius = texels * 0.04f;
            break;
        case MarkSymbol::Star:
            d.kind = ShapeKind::Star;
            d.sides = 5;
            d.innerRatio = 0.45f;
            break;
        case MarkSymbol::Hexagon:
            d.kind = ShapeKind::RegularPolygon;
            d.sides = 6;
            d.rotation = 30;  // flat top, unlike the diamond's point
            break;
        case MarkSymbol::Plus:
            d.kind = ShapeKind::Polygon;
            d.points = PlusPoints(r * 0.92f, r * 0.3f);
            break;
        case MarkSymbol::Cross:
            d.kind = ShapeKind::Polygon;
            d.points = PlusPoints(r * 0.92f, r * 0.3f);
            // The same corners as Plus, so only this turn tells the two symbols apart.
            d.rotation = 45;
            break;
        case MarkSymbol::Heart:
            d.kind = ShapeKind::Polygon;
            d.points = HeartPoints(r * 0.95f);
            break;
        case MarkSymbol::Moon:
            d.kind = ShapeKind::Polygon;
            d.points = MoonPoints(r * 0.95f);
            break;
        case MarkSymbol::Arrow:
            d.kind = ShapeKind::Polygon;
            d.points = ArrowPoints(r * 0.92f);
            break;
    }
    return d;
}

void AddColourMark(Screw& screw) {
    if (!frame::GlobalValues::isColourMarksOn()) return;
    const ShapeDef def = MarkShape(ColourMark(screw.binderColor), kMarkUnits * art::kPixelsPerUnit);
    eng::SpriteRenderer* head = screw.bg.Get();
    const std::string layer = head ? head->sortingLayerName : std::string("Plates");
    // Works back from the head's sorting order to the screw's base: a head at 13 gives base 10 and
    // a mark at 15. Without a head the mark goes to order 5 on "Plates".
    const int base = head ? head->sortingOrder - 3 : 0;  // the head sits at base + 3
    eng::SpriteRenderer* sr = art::AddSprite(&screw.gameObject(), "ColourMark", def, {kMarkUnits, kMarkUnits},
                                             {}, layer.c_str(), base + kMarkOrder);
    // Registers the offset from the base, not the final order, so the mark can be sorted along
    // with the screw's other parts.
    screw.AddPart(sr, kMarkOrder);
}

}  // namespace screwsort::scene
