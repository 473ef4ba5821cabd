// Shapes of the Torvix scene. Texel values assume the camera's 144 texels per world unit.
#include "screwsort/TorvixArt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "frame/ui/Palette.h"

namespace screwsort::art {

using eng::Color;
using eng::ShapeDef;
using eng::ShapeFill;
using eng::ShapeKind;
using eng::Vec2;

namespace {
// Describes the puzzle's artwork as shapes built in code. Most builders take their sizes in world
// units, multiply them by T and return a ShapeDef by value, so a caller can adjust its copy
// freely. AddSprite then puts a definition on a new child object, with the world size given
// separately from the texel size. The crate parts share BoxWidth, so back, front, lid and shadow
// fit together when built with the same capacity. Some builders bake a given colour into the
// shape, while white ones leave the colour to the renderer.
constexpr float T = kPixelsPerUnit;  // texels per unit

ShapeDef Circle(float units, Color c) { return ShapeDef::Circle(units * T, c); }

// The corner radius is 4% of the size, so small and large stars look equally rounded. A lower
// inner ratio gives thinner points.
ShapeDef Star(float units, Color c, int points = 5, float inner = 0.48f) {
    ShapeDef d;
    d.kind = ShapeKind::Star;
    d.width = d.height = units * T;
    d.sides = points;
    d.innerRatio = inner;
    d.cornerRadius = units * T * 0.04f;
    d.color = c;
    return d;
}
}  // namespace

// Width in world units. Any capacity other than 2 or 3, including 0 or 1, gets the widest crate.
float BoxWidth(int capacity) {
    switch (capacity) {
        case 2:
            return 1.75f;
        case 3:
            return 2.25f;
        default:
            return 2.95f;
    }
}

Color Lighten(Color c, float t) { return frame::ui::palette::Lighten(c, t); }
Color Darken(Color c, float t) { return frame::ui::palette::Darken(c, t); }

// The gradient runs from a lightened to a darkened form of the same colour with its centre moved
// off the middle, which makes a flat disc look like a lit dome.
ShapeDef ScrewHead(Color c) {
    ShapeDef d = Circle(0.44f, Lighten(c, 0.35f));
    d.name = "ScrewHead";
    d.fill = ShapeFill::RadialGradient;
    d.color2 = Darken(c, 0.25f);
    d.gradientCenter = {-0.35f, 0.4f};
    d.outlineWidth = 5;
    d.outlineColor = Color::Hex(0xe9ecf5, 0.95f);  // the metallic rim
    d.bevelWidth = 9;
    d.bevelLight = 0.45f;
    d.bevelShade = 0.35f;
    d.gloss = 0.45f;
    return d;
}

ShapeDef ScrewCrossRecess() {
    // A plus sign as one polygon, texels from the centre.
    const float a = 0.045f * T, b = 0.15f * T;
    ShapeDef d;
    d.name = "ScrewCross";
    d.kind = ShapeKind::Polygon;
    // Slightly larger than the cross itself, which spans 2 * 0.15 = 0.30 units, so the outline has
    // some room at the ends of the arms.
    d.width = d.height = 0.32f * T;
    // The twelve corners run clockwise from the top arm's left corner. Keep them in this order, or
    // the outline crosses itself.
    d.points = {{-a, b}, {a, b},   {a, a},   {b, a},   {b, -a}, {a, -a},
                {a, -b}, {-a, -b}, {-a, -a}, {-b, -a}, {-b, a}, {-a, a}};
    d.color = Color::Hex(0x1b1436, 0.72f);
    d.bevelWidth = 3;
    d.bevelLight = 0.0f;
    d.bevelShade = 0.0f;
    d.outlineWidth = 1.5f;
    d.outlineColor = Color::Hex(0xffffff, 0.35f);
    return d;
}

// At 0.30 units across it matches the span of the cross recess, so either mark fits the 0.44 unit
// head.
ShapeDef ScrewStarRecess() {
    ShapeDef d = Star(0.30f, Color::Hex(0xfff4c2), 5, 0.46f);
    d.name = "ScrewStar";
    d.outlineWidth = 2.5f;
    d.outlineColor = Color::Hex(0x6b4a00, 0.75f);
    d.bevelWidth = 4;
    d.gloss = 0.3f;
    return d;
}

// Reaches 0.04 units past the 0.44 unit head on each side, so it shows as a rim around a centred
// screw.
ShapeDef ScrewWasher() {
    ShapeDef d = Circle(0.52f, Color::Hex(0xd8dbe6));
    d.name = "ScrewWasher";
    d.kind = ShapeKind::Ring;
    d.ringWidth = 0.07f * T;
    d.bevelWidth = 3;
    d.outlineWidth = 1.5f;
    d.outlineColor = Color::Hex(0x000000, 0.35f);
    return d;
}

ShapeDef ScrewHalo() {
    ShapeDef d = Circle(0.78f, Color::White());
    d.name = "ScrewHalo";
    d.fill = ShapeFill::RadialGradient;
    d.color = Color::Hex(0xffffff, 1.0f);
    // Fades to transparent white, not transparent black, so the edge does not turn grey on the way
    // out.
    d.color2 = Color::Hex(0xffffff, 0.0f);
    return d;
}

ShapeDef ScrewRod() {
    // A threaded rod with a pointed tip: zigzag flanks, texels, y up, centred on the rod.
    const float hw = kRodWidth * 0.5f * T, hl = kRodLength * 0.5f * T;
    const int turns = 6;
    // Keeps 2.2 half-widths free at the bottom for the tip: the last flank point lies at -hl + 2.2
    // * hw. The rod must therefore be longer than 1.1 times its width.
    const float pitch = (2 * hl - hw * 2.2f) / turns;
    std::vector<Vec2> right, left;
    for (int i = 0; i <= turns; ++i) {
        const float y = hl - i * pitch;
        // Odd points are thread crests at full half-width and even ones are valleys at 0.72 of it.
        // With i from 0 to 6 that makes three crests, and the flank starts and ends in a valley.
        right.push_back({hw * (i % 2 ? 1.0f : 0.72f), y});
    }
    ShapeDef d;
    d.name = "ScrewRod";
    d.kind = ShapeKind::Polygon;
    d.width = kRodWidth * T;
    d.height = kRodLength * T;
    for (const Vec2& p : right) d.points.push_back(p);
    d.points.push_back({0, -hl});  // the tip
    // The left flank mirrors the right one from bottom to top, so the outline goes down one side,
    // round the tip and back up. In the other order it would cross itself. The total is 7 + 1 + 7
    // = 15 points.
    for (auto it = right.rbegin(); it != right.rend(); ++it) left.push_back({-it->x, it->y});
    for (const Vec2& p : left) d.points.push_back(p);
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0xe8ecf4);
    d.color2 = Color::Hex(0x8c93a8);
    d.outlineWidth = 1.5f;
    d.outlineColor = Color::Hex(0x3b3f52, 0.8f);
    return d;
}

ShapeDef ScrewShadow() {
    // The disc itself has zero alpha, so what remains visible is its blurred, offset shadow.
    ShapeDef d = Circle(0.40f, Color::Hex(0x000000, 0.0f));
    d.name = "ScrewShadow";
    d.shadowBlur = 7;
    d.shadowOffset = {0, -6};
    d.shadowColor = Color::Hex(0x0a0520, 0.45f);
    return d;
}

PlateArt Plate(const PlateDef& plate) {
    // The bounds start inside out so that the first point replaces all four. The outline needs at
    // least one point, as an empty one would give a negative size.
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const geom::Vec2& p : plate.outline) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    PlateArt art;
    // This is the middle of the bounding box, not the centre of mass. The points below are stored
    // relative to it, so the sprite has to be placed at this centre to lie on the original
    // outline. An outline from x = 1 to x = 3 gives centre 2 and points from -T to T.
    art.centre = {(minX + maxX) / 2, (minY + maxY) / 2};
    art.size = {static_cast<float>(maxX - minX), static_cast<float>(maxY - minY)};
    const Color tint = Color::RGB8(plate.tint.r, plate.tint.g, plate.tint.b, plate.tint.a);
    ShapeDef& d = art.def;
    d.name = "Plate";
    d.kind = ShapeKind::Polygon;
    d.width = art.size.x * T;
    d.height = art.size.y * T;
    for (const geom::Vec2& p : plate.outline)
        d.points.push_back(
            {static_cast<float>((p.x - art.centre.x) * T), static_cast<float>((p.y - art.centre.y) * T)});
    d.fill = ShapeFill::VerticalGradient;
    d.color = Lighten(tint, 0.22f);
    d.color2 = Darken(tint, 0.12f);
    d.outlineWidth = 4;
    d.outlineColor = Darken(tint, 0.45f).WithAlpha(0.9f);
    d.bevelWidth = 11;
    d.bevelLight = 0.5f;
    d.bevelShade = 0.3f;
    d.gloss = 0.22f;
    d.shadowBlur = 14;
    d.shadowOffset = {0, -10};
    d.shadowColor = Color::Hex(0x0b0626, 0.32f);
    return art;
}

// The partly transparent fill darkens what lies behind the hole without hiding it.
ShapeDef PlateHole() {
    ShapeDef d = Circle(0.36f, Color::Hex(0x1a1233, 0.62f));
    d.name = "PlateHole";
    d.fill = ShapeFill::RadialGradient;
    d.color2 = Color::Hex(0x0d0820, 0.8f);
    d.gradientCenter = {0, 0.45f};
    return d;
}

// The ring is 0.04 units wider than PlateHole, so it frames the hole by 0.02 on each side when
// both share a centre.
ShapeDef PlateHoleRim() {
    ShapeDef d = Circle(0.40f, Color::Hex(0xffffff, 0.5f));
    d.name = "PlateHoleRim";
    d.kind = ShapeKind::Ring;
    d.ringWidth = 0.035f * T;
    return d;
}

ShapeDef CrateBack(int capacity) {
    ShapeDef d =
        ShapeDef::RoundedRect(BoxWidth(capacity) * T, kBoxHeight * T, 0.2f * T, Color::Hex(0xc9c9d4));
    d.name = "CrateBack";
    d.fill = ShapeFill::VerticalGradient;
    // Replaces the colour passed to RoundedRect above; the gradient runs from this one at the top
    // to color2 at the bottom.
    d.color = Color::Hex(0xb4b4c2);
    d.color2 = Color::Hex(0x8e8ea3);
    d.outlineWidth = 4;
    d.outlineColor = Color::Hex(0x2b2140, 0.55f);
    d.bevelWidth = 7;
    return d;
}

// As wide as CrateBack but 0.5 units tall. The near-white fill lets a tint multiplied over it come
// through almost unchanged.
ShapeDef CrateFront(int capacity) {
    ShapeDef d = ShapeDef::RoundedRect(BoxWidth(capacity) * T, 0.5f * T, 0.16f * T, Color::White());
    d.name = "CrateFront";
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0xffffff);
    d.color2 = Color::Hex(0xd7d7e2);
    d.outlineWidth = 4;
    d.outlineColor = Color::Hex(0x2b2140, 0.5f);
    d.bevelWidth = 8;
    d.bevelLight = 0.55f;
    d.gloss = 0.35f;
    d.lipHeight = 0.07f * T;
    return d;
}

// Overhangs the crate by 0.06 units at each side and 0.04 at top and bottom, so a closed lid
// covers the edges of the back.
ShapeDef CrateLid(int capacity) {
    ShapeDef d = ShapeDef::RoundedRect((BoxWidth(capacity) + 0.12f) * T, (kBoxHeight + 0.08f) * T, 0.22f * T,
                                       Color::White());
    d.name = "CrateLid";
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0xffffff);
    d.color2 = Color::Hex(0xcfcfdc);
    d.outlineWidth = 5;
    d.outlineColor = Color::Hex(0x2b2140, 0.55f);
    d.bevelWidth = 10;
    d.bevelLight = 0.6f;
    d.gloss = 0.4f;
    d.lipHeight = 0.08f * T;
    d.shadowBlur = 10;
    d.shadowOffset = {0, -8};
    return d;
}

ShapeDef CrateHandle() {
    // A grip cut into the lid: darker than the lid once tinted, lit along its lower edge.
    ShapeDef d = ShapeDef::Pill(0.9f * T, 0.2f * T, Color::Hex(0x5a5a70));
    d.name = "CrateHandle";
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0x4a4a60);
    d.color2 = Color::Hex(0x8a8aa2);
    d.outlineWidth = 2;
    d.outlineColor = Color::Hex(0xffffff, 0.45f);
    return d;
}

// Has the footprint and corner radius of CrateBack but a fully transparent body, so it adds just
// the soft shadow below the crate.
ShapeDef CrateShadow(int capacity) {
    ShapeDef d = ShapeDef::RoundedRect(BoxWidth(capacity) * T, kBoxHeight * T, 0.2f * T, Color::Hex(0, 0));
    d.name = "CrateShadow";
    d.shadowBlur = 16;
    d.shadowOffset = {0, -12};
    d.shadowColor = Color::Hex(0x0b0626, 0.4f);
    return d;
}

// Takes its diameter in texels, so callers working in world units multiply by T first, as
// LockedSlot does.
ShapeDef SlotSocket(float texels) {
    ShapeDef d = ShapeDef::Circle(texels, Color::Hex(0x1a1034, 0.85f));
    d.name = "SlotSocket";
    d.fill = ShapeFill::RadialGradient;
    d.color2 = Color::Hex(0x2d1f57, 0.9f);
    d.gradientCenter = {0, 0.5f};
    // The outline is 6% of the diameter but at least 3 texels: 100 texels give 6, while 40 would
    // give 2.4 and are raised to 3.
    d.outlineWidth = std::max(3.0f, texels * 0.06f);
    d.outlineColor = Color::Hex(0x9b8cff, 0.55f);
    d.bevelWidth = texels * 0.1f;
    d.bevelLight = 0.0f;
    d.bevelShade = 0.0f;
    return d;
}

ShapeDef BoxSlotHole() {
    ShapeDef d = Circle(kBoxSlotSize, Color::Hex(0x140c2a, 0.55f));
    d.name = "BoxSlotHole";
    d.fill = ShapeFill::RadialGradient;
    d.color2 = Color::Hex(0x140c2a, 0.75f);
    d.gradientCenter = {0, 0.5f};
    d.outlineWidth = 3;
    d.outlineColor = Color::Hex(0xffffff, 0.35f);
    return d;
}

// White because Slot::ChangColor sets the box's colour on the renderer, and a coloured fill would
// mix with it.
ShapeDef StarLogo() {
    ShapeDef d = Star(0.42f, Color::White(), 5, 0.47f);
    d.name = "StarLogo";
    d.bevelWidth = 4;
    d.gloss = 0.25f;
    d.outlineWidth = 2;
    d.outlineColor = Color::Hex(0xffffff, 0.7f);
    return d;
}

ShapeDef SlotGlow() {
    ShapeDef d = Circle(1.25f, Color::Hex(0xff3b5c, 0.95f));
    d.name = "SlotGlow";
    d.fill = ShapeFill::RadialGradient;
    d.color2 = Color::Hex(0xff3b5c, 0.0f);
    return d;
}

// The triangle alone; the exclamation mark on it comes from two WarningMark calls, one for the bar
// and one for the dot.
ShapeDef WarningBadge() {
    ShapeDef d;
    d.name = "WarningBadge";
    d.kind = ShapeKind::RegularPolygon;
    d.sides = 3;
    d.width = d.height = 0.56f * T;
    d.cornerRadius = 0.05f * T;
    d.color = Color::Hex(0xff4a3d);
    d.outlineWidth = 4;
    d.outlineColor = Color::Hex(0xffffff, 0.95f);
    d.bevelWidth = 5;
    d.shadowBlur = 6;
    d.shadowOffset = {0, -4};
    return d;
}

ShapeDef WarningMark(bool dot) {
    ShapeDef d = dot ? Circle(0.075f, Color::White()) : ShapeDef::Pill(0.07f * T, 0.2f * T, Color::White());
    d.name = dot ? "WarningDot" : "WarningBar";
    return d;
}

// Starts from the ordinary socket at waiting-slot size and replaces the two fill colours, so later
// changes to the socket's outline or bevel carry over here.
ShapeDef LockedSlot() {
    ShapeDef d = SlotSocket(kWaitingSlotSize * T);
    d.name = "LockedSlot";
    d.color = Color::Hex(0x3b2d6e, 0.8f);
    d.color2 = Color::Hex(0x2a1f52, 0.85f);
    return d;
}

// Returns one of the lock's two parts, so a whole padlock takes two calls. The shackle is a
// complete ring and looks like a hoop once the body covers its lower part.
ShapeDef Padlock(bool shackle) {
    if (shackle) {
        ShapeDef d = ShapeDef::Circle(0.26f * T, Color::Hex(0xd9dcf0));
        d.name = "PadlockShackle";
        d.kind = ShapeKind::Ring;
        d.ringWidth = 0.06f * T;
        return d;
    }
    ShapeDef d = ShapeDef::RoundedRect(0.34f * T, 0.26f * T, 0.06f * T, Color::Hex(0xffc531));
    d.name = "PadlockBody";
    d.bevelWidth = 4;
    d.gloss = 0.35f;
    d.outlineWidth = 2;
    d.outlineColor = Color::Hex(0x7a4b00, 0.7f);
    return d;
}

ShapeDef BarTray(float slotSpan) {
    ShapeDef d = ShapeDef::Pill(slotSpan * T, kBarTrayHeight * T, Color::Hex(0x120a2c, 0.55f));
    d.name = "BarTray";
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0x0f0826, 0.62f);
    d.color2 = Color::Hex(0x2a1a5c, 0.55f);
    d.outlineWidth = 4;
    d.outlineColor = Color::Hex(0xb4a6ff, 0.35f);
    return d;
}

ShapeDef BackgroundGradient() {
    // Uses 40 texels per unit instead of T, giving 300 by about 534 texels. A smooth gradient can
    // be stretched to full size without visible loss, which saves texture memory.
    ShapeDef d = ShapeDef::RoundedRect(7.5f * 40, 13.34f * 40, 0, Color::White());
    d.name = "Background";
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0x1d1552);
    d.color2 = Color::Hex(0x5a2c9c);
    return d;
}

// The texel size is fixed, since a soft blob with no hard edge can be drawn at various world sizes
// from the same resolution.
ShapeDef Bokeh(Color c) {
    ShapeDef d = ShapeDef::Circle(128, c);
    d.name = "Bokeh";
    d.fill = ShapeFill::RadialGradient;
    d.color2 = c.WithAlpha(0);
    return d;
}

ShapeDef BoardTray() {
    ShapeDef d = ShapeDef::RoundedRect(6.9f * T, 7.0f * T, 0.45f * T, Color::Hex(0xffffff, 0.06f));
    d.name = "BoardTray";
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0xb8a8ff, 0.10f);
    d.color2 = Color::Hex(0x1a0f40, 0.22f);
    d.outlineWidth = 4;
    d.outlineColor = Color::Hex(0xc8bcff, 0.22f);
    return d;
}

ShapeDef ConfettiPiece(int kind, Color c) {
    ShapeDef d;
    // Taking the remainder lets a caller pass a running index: 0, 1, 2, 3 give rectangle, disc,
    // star, rectangle.
    switch (kind % 3) {
        case 0:
            d = ShapeDef::RoundedRect(18, 30, 4, c);
            break;
        case 1:
            d = ShapeDef::Circle(22, c);
            break;
        default:
            d = Star(0.16f, c, 5, 0.5f);
            break;
    }
    d.name = "Confetti";
    d.bevelWidth = 3;
    d.gloss = 0.3f;
    return d;
}

// Four points with a low inner ratio of 0.32 make a thin glint, unlike the fuller five-pointed
// stars above.
ShapeDef Sparkle(Color c) {
    ShapeDef d = Star(0.22f, c, 4, 0.32f);
    d.name = "Sparkle";
    return d;
}

// The parent must exist, since the new object is created through its engine and as its child.
// worldSize sets the drawn size whatever the texel size of def, so its proportions should match
// the shape's or the sprite is stretched.
eng::SpriteRenderer* AddSprite(eng::GameObject* parent, const char* name, const ShapeDef& def, Vec2 worldSize,
                               eng::Vec3 localPos, const char* layer, int order) {
    eng::GameObject* go = parent->engine().CreateObject(name, parent);
    go->transform().SetLocalPosition(localPos);
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->SetShape(def, worldSize);
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
}

// The position in this list is the colour's key once it is merged by GameManagerToGlobalValues, so
// the order has to follow ColorName. Inserting an entry in the middle would shift the colours
// after it.
std::vector<Color> ScenePalette() {
    return {
        Color::Hex(0xeef1f8),  // Global: silver white
        Color::Hex(0x35d05a),  // Green
        Color::Hex(0xffd21f),  // Yellow
        Color::Hex(0x19d9b4),  // ParrotColor: teal
        Color::Hex(0x52c8ff),  // LightBlue
        Color::Hex(0x2f5bff),  // DarkBlue
        Color::Hex(0x9b4dff),  // Purple
        Color::Hex(0xff5ce1),  // PinkShade: magenta
        Color::Hex(0xff3b3b),  // Red
        Color::Hex(0xff8fb8),  // Pink
        Color::Hex(0xff8a1c),  // Orange
        Color::Hex(0x9c6236),  // Brown
    };
}

}  // namespace screwsort::art
