// Sizes in texels are for a 256-texel box; SetShape rasterises at the camera's density anyway.
#include "nutsort/SpindarArt.h"

#include "engine/core/Engine.h"
#include "engine/media/render/Sprite.h"
#include "nutsort/TintedSprite.h"

namespace nutsort::art {

using eng::Color;
using eng::ShapeDef;
using eng::ShapeFill;
using eng::ShapeKind;

namespace {
// Describes each piece of the scene's art as a ShapeDef value and turns such values into sprites.
// Hex holds the look shared by the nut hexagons, and the functions built on it replace only the
// fields that differ, so a change there reaches NutHex, MultiNut and MultiNutAd together. The
// backdrop takes another path: BakedBackdrop sizes the Background gradient, ComposeBackdrop blends
// Glow shapes into its pixels on the CPU, and the result is shared through a one-entry cache.
// AddSprite leads from a ShapeDef to a child object with a renderer.
ShapeDef Hex(Color top, Color bottom) {
    ShapeDef d;
    d.kind = ShapeKind::RegularPolygon;
    d.sides = 6;
    d.rotation = 30;  // flat top and bottom: rows stack like real nuts on a table
    d.width = d.height = 256;
    d.cornerRadius = 18;
    d.fill = ShapeFill::VerticalGradient;
    d.color = top;
    d.color2 = bottom;
    d.bevelWidth = 22;
    d.bevelLight = 0.55f;
    d.bevelShade = 0.45f;
    d.outlineWidth = 6;
    d.outlineColor = Color::Hex(0x0b2a2a, 0.55f);
    d.shadowBlur = 12;
    d.shadowOffset = {0, -10};
    d.shadowColor = {0, 0, 0, 0.3f};
    return d;
}
}  // namespace

ShapeDef NutHex() {
    ShapeDef d = Hex(Color::Hex(0xffffff), Color::Hex(0xb8b8b8));
    d.name = "NutHex";
    d.gloss = 0.25f;
    return d;
}

ShapeDef NutHole() {
    // The colour given to Circle is replaced by the first gradient stop below, so the look is
    // tuned through color and color2.
    ShapeDef d = ShapeDef::Circle(256, Color::Hex(0x1b2626, 0.9f));
    d.name = "NutHole";
    d.fill = ShapeFill::RadialGradient;
    d.color = Color::Hex(0x040808, 0.95f);
    d.color2 = Color::Hex(0x3a4a4a, 0.85f);
    d.gradientCenter = {0.15f, -0.2f};
    d.outlineWidth = 14;
    d.outlineColor = Color::Hex(0xffffff, 0.35f);
    return d;
}

ShapeDef MultiNut() {
    ShapeDef d = Hex(Color::Hex(0xf4fbff), Color::Hex(0x9fb7c8));
    d.name = "MultiNut";
    // Widens Hex's outline from 6 to 16 so that it reads as a coloured rim; bevel, shadow and
    // rotation stay as Hex set them.
    d.outlineWidth = 16;
    d.outlineColor = Color::Hex(0xff5fd2, 0.9f);
    d.gloss = 0.4f;
    return d;
}

ShapeDef MultiNutAd() {
    ShapeDef d = Hex(Color::Hex(0xffe07a), Color::Hex(0xd98c12));
    d.name = "MultiNutAd";
    // Only the outline's colour changes here; its width stays at Hex's 6.
    d.outlineColor = Color::Hex(0x7a4300, 0.8f);
    d.gloss = 0.35f;
    return d;
}

ShapeDef Padlock() {
    ShapeDef d = ShapeDef::RoundedRect(256, 200, 40, Color::Hex(0x6b7a8c));
    d.name = "Padlock";
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0xa8b6c6);
    d.color2 = Color::Hex(0x4d5a6a);
    d.bevelWidth = 18;
    d.outlineWidth = 10;
    d.outlineColor = Color::Hex(0x263040, 0.9f);
    return d;
}

ShapeDef PadlockShackle() {
    ShapeDef d;
    d.name = "Shackle";
    d.kind = ShapeKind::Ring;
    d.width = d.height = 256;
    d.ringWidth = 46;
    d.color = Color::Hex(0xc9d3de);
    d.outlineWidth = 8;
    d.outlineColor = Color::Hex(0x263040, 0.9f);
    return d;
}

ShapeDef ScrewHead() {
    ShapeDef d = ShapeDef::Circle(256, Color::Hex(0xffffff));
    d.name = "ScrewHead";
    d.fill = ShapeFill::RadialGradient;
    d.color = Color::Hex(0xffffff);
    d.color2 = Color::Hex(0xa0a0a0);
    // Moving the bright stop off the middle makes a flat disc look lit from one side.
    d.gradientCenter = {-0.35f, 0.4f};
    d.bevelWidth = 26;
    d.bevelLight = 0.7f;
    d.bevelShade = 0.5f;
    d.outlineWidth = 10;
    d.outlineColor = Color::Hex(0x2a2a2a, 0.7f);
    d.gloss = 0.45f;
    d.shadowBlur = 14;
    d.shadowOffset = {0, -14};
    d.shadowColor = {0, 0, 0, 0.35f};
    return d;
}

// The corner radius of 30 is half the bar's height of 60, so both ends are full half circles.
// Change the two together.
ShapeDef ScrewSlot() {
    // One bar of the cross; the slot is two of them at right angles.
    ShapeDef d = ShapeDef::RoundedRect(256, 60, 30, Color::Hex(0x1e1e1e, 0.8f));
    d.name = "ScrewSlot";
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0x101010, 0.85f);
    d.color2 = Color::Hex(0x3a3a3a, 0.75f);
    return d;
}

ShapeDef ScrewBody() {
    ShapeDef d = ShapeDef::RoundedRect(256, 160, 50, Color::Hex(0xdddddd));
    d.name = "ScrewBody";
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0xf0f0f0);
    d.color2 = Color::Hex(0x8a8a8a);
    d.bevelWidth = 16;
    d.outlineWidth = 8;
    d.outlineColor = Color::Hex(0x2a2a2a, 0.6f);
    return d;
}

ShapeDef ScrewThread() {
    // Diagonal ridges stand for the thread: a polygon of slanted teeth on both edges.
    ShapeDef d;
    d.name = "ScrewThread";
    d.kind = ShapeKind::Polygon;
    d.width = 96;
    d.height = 384;
    const int teeth = 8;
    // half is half of the 96 width and marks the crests, inner the valleys; step is 384 / 8 = 48
    // texels a tooth.
    const float half = 48, inner = 34, step = 384.0f / teeth;
    // Right edge, top to bottom. The first tooth starts at y = 192 and gives a crest at (48,
    // 182.4) and a valley at (34, 158.4); the next one lies 48 lower.
    for (int i = 0; i < teeth; ++i) {
        const float y = 192 - step * static_cast<float>(i);
        d.points.push_back({half, y - step * 0.2f});
        d.points.push_back({inner, y - step * 0.7f});
    }
    // Left edge, bottom to top, so that the outline closes without crossing itself. Each valley
    // now comes before its crest. The first tooth's crest is at 192 - 0.4 * 48 = 172.8, which is
    // 9.6 below its partner on the right, and that offset gives the ridges their slant.
    for (int i = teeth - 1; i >= 0; --i) {
        const float y = 192 - step * static_cast<float>(i);
        d.points.push_back({-inner, y - step * 0.9f});
        d.points.push_back({-half, y - step * 0.4f});
    }
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0xf2f2f2);
    d.color2 = Color::Hex(0x9a9a9a);
    d.outlineWidth = 5;
    d.outlineColor = Color::Hex(0x2a2a2a, 0.55f);
    return d;
}

ShapeDef ScrewShadow() {
    ShapeDef d = ShapeDef::Circle(256, Color::Hex(0x000000, 0.5f));
    d.name = "ScrewShadow";
    d.fill = ShapeFill::RadialGradient;
    d.color = Color::Hex(0x000000, 0.55f);
    // Same black with no alpha, so the disc fades out instead of ending in an edge.
    d.color2 = Color::Hex(0x000000, 0.0f);
    return d;
}

ShapeDef Background() {
    // This size is only a default for the gradient: BakedBackdrop overwrites width and height with
    // the view's own.
    ShapeDef d = ShapeDef::RoundedRect(270, 480, 0, Color::Hex(0x2aa198));
    d.name = "Background";
    d.fill = ShapeFill::VerticalGradient;
    d.color = Color::Hex(0x3fc1b0);
    d.color2 = Color::Hex(0x0f4c5c);
    return d;
}

ShapeDef Glow(Color c) {
    ShapeDef d = ShapeDef::Circle(256, c);
    d.name = "Glow";
    d.fill = ShapeFill::RadialGradient;
    d.color = c;
    // Keeping c's red, green and blue at the clear end means only the alpha changes across the
    // fade, with no drift towards another colour.
    d.color2 = Color{c.r, c.g, c.b, 0};
    return d;
}

namespace {
// The background with its glows blended in, at ppu texels a unit.
std::shared_ptr<eng::Sprite> ComposeBackdrop(const ShapeDef& bg, const std::vector<BackdropGlow>& glows,
                                             float ppu) {
    std::shared_ptr<eng::Sprite> out = eng::RasterizeShape(bg, ppu);
    out->name = "Backdrop";
    eng::Texture& dst = *out->texture;
    std::vector<uint8_t>& px = dst.mutablePixels();
    // Content centre of a sprite in its texels (x right, y down).
    auto centre = [](const eng::Sprite& s) {
        // Uses the content size plus the left and top padding, not half the texture, so uneven
        // padding such as room for a shadow does not shift the centre.
        return eng::Vec2{s.padding.left + s.contentSize().x / 2, s.padding.top + s.contentSize().y / 2};
    };
    const eng::Vec2 mid = centre(*out);
    for (const BackdropGlow& g : glows) {
        ShapeDef def = Glow(g.color);
        // Glow sizes are in world units: size 30 at 8 texels a unit gives 240 texels. The floor of
        // 1 keeps a tiny or zero size from asking for an empty shape.
        def.width = def.height = std::max(1.0f, g.size * ppu);
        const std::shared_ptr<eng::Sprite> glow = eng::RasterizeShape(def, ppu);
        const eng::Texture& src = *glow->texture;
        // Whole texels, as the renderer snaps a sprite drawn at its own size.
        const eng::Vec2 c = centre(*glow);
        // ox and oy are where the glow's top left texel lands in the backdrop. With mid.x 100,
        // centre.x 5, ppu 8 and c.x 60, ox is 100 + 40 - 60 = 80; it is negative when the glow
        // sticks out on the left.
        const int ox = int(std::lround(mid.x + g.centre.x * ppu - c.x));
        // World y points up while texel rows count down, hence the minus before g.centre.y.
        const int oy = int(std::lround(mid.y - g.centre.y * ppu - c.y));
        const std::vector<uint8_t>& sp = src.pixels();
        // Clips the glow to the backdrop: with oy = -20 the first 20 rows are skipped, and the
        // loop ends at whichever texture runs out first. Without this, px would be indexed outside
        // its bounds.
        for (int y = std::max(0, -oy); y < src.height() && y + oy < dst.height(); ++y)
            for (int x = std::max(0, -ox); x < src.width() && x + ox < dst.width(); ++x) {
                const uint8_t* s = &sp[(size_t(y) * size_t(src.width()) + size_t(x)) * 4];
                const uint32_t a = s[3];
                // A clear texel would leave the backdrop unchanged, so this skips work without
                // altering the result.
                if (a == 0) continue;
                uint8_t* d = &px[(size_t(y + oy) * size_t(dst.width()) + size_t(x + ox)) * 4];
                // The renderer's blend, rounded once: (s a + d (255 - a)) / 255.
                for (int k = 0; k < 3; ++k) {
                    // Adding 128 and folding in t >> 8 divides by 255 with rounding, without a
                    // division. For s = 200, d = 50, a = 128: t = 25600 + 6350 + 128 = 32078, then
                    // (32078 + 125) >> 8 = 125, where the exact value is 125.29.
                    const uint32_t t = s[k] * a + d[k] * (255 - a) + 128;
                    d[k] = uint8_t((t + (t >> 8)) >> 8);
                }
                // The source term is 255 * a, not a * a, so an opaque backdrop stays opaque: with
                // d[3] = 255 the sum is 255 * 255 whatever a is.
                const uint32_t t = 255 * a + d[3] * (255 - a) + 128;
                d[3] = uint8_t((t + (t >> 8)) >> 8);
            }
    }
    dst.Apply();
    return out;
}
}  // namespace

std::shared_ptr<eng::Sprite> BakedBackdrop(eng::Vec2 worldSize, const std::vector<BackdropGlow>& glows,
                                           float ppu) {
    ShapeDef bg = Background();
    bg.width = std::max(1.0f, worldSize.x * ppu);
    bg.height = std::max(1.0f, worldSize.y * ppu);
    // The last one made is shared while a scene shows it (a view change or a second backdrop of the
    // same framing reuses it); it is a screen of texels, so it goes with the scene that showed it.
    std::string key = eng::ShapeKey(bg);
    // The key must cover whatever ComposeBackdrop reads, or a stale picture would be returned.
    // Glows are added in list order because overlapping blends depend on it.
    for (const BackdropGlow& g : glows)
        key += eng::ShapeKey(Glow(g.color)) + std::to_string(g.centre.x) + "," + std::to_string(g.centre.y) +
               "," + std::to_string(g.size);
    key += std::to_string(ppu);
    static std::string lastKey;
    // A weak pointer, so the cache does not keep the texels alive once the last user lets go.
    static std::weak_ptr<eng::Sprite> last;
    // A matching key is not enough: lock() gives null after the sprite has been freed, and the
    // picture is then composed again. Only one entry is kept, so a different key replaces it.
    if (key == lastKey)
        if (std::shared_ptr<eng::Sprite> held = last.lock()) return held;
    // The pixel source set below captures bg, glows and ppu by value, since it may run after the
    // caller's glow list is gone. It does not capture the sprite, which would then keep itself
    // alive.
    std::shared_ptr<eng::Sprite> out = ComposeBackdrop(bg, glows, ppu);
    // A screen of texels: once a GPU holds it, ours is composed again only if it is read.
    out->texture->SetPixelSource(
        [bg, glows, ppu] { return ComposeBackdrop(bg, glows, ppu)->texture->pixels(); });
    lastKey = std::move(key);
    last = out;
    return out;
}

// The points are texels of the 160 x 200 box. The fingertip reaches y = 99, just under the half
// height of 100, so a hand placed by its top edge points with the tip; keep that when editing the
// outline.
ShapeDef PointingHand() {
    ShapeDef s;
    s.name = "PointingHand";
    s.kind = ShapeKind::Polygon;
    s.width = 160;
    s.height = 200;
    // A fist with the index finger raised, y up from the box centre.
    s.points = {{-50, -95}, {45, -95}, {55, -60}, {58, 20},  {45, 40},  {30, 42},  {15, 38},  {12, 88},
                {4, 99},    {-9, 99},  {-17, 88}, {-20, 40}, {-35, 35}, {-55, 25}, {-60, -20}};
    s.cornerRadius = 6;
    s.fill = ShapeFill::VerticalGradient;
    s.color = Color::Hex(0xffffff);
    s.color2 = Color::Hex(0xffe2c6);
    s.outlineWidth = 7;
    s.outlineColor = Color::Hex(0x3a2a22, 0.95f);
    s.shadowBlur = 10;
    return s;
}

// Outline, bevel and corner radius scale with size, so the icon keeps its proportions: at 100
// texels they are 5, 6 and, for the plain star, 5. A kind other than 0 or 1 gets the plain star.
ShapeDef BoosterIcon(int kind, float size) {
    ShapeDef s;
    s.width = s.height = size;
    s.fill = ShapeFill::RadialGradient;
    s.outlineWidth = size * 0.05f;
    s.bevelWidth = size * 0.06f;
    s.gloss = 0.35f;
    switch (kind) {
        case 0:  // a sparkle: the bright idea
            s.name = "HintIcon";
            s.kind = ShapeKind::Star;
            // Only the sparkle sets its point count and inner ratio; the star in the last case
            // keeps ShapeDef's defaults.
            s.sides = 8;
            s.innerRatio = 0.55f;
            s.color = Color::Hex(0xfff3a0);
            s.color2 = Color::Hex(0xffb938);
            s.outlineColor = Color::Hex(0x8a5200);
            break;
        case 1:  // a nut
            s.name = "SwapIcon";
            s.kind = ShapeKind::RegularPolygon;
            s.sides = 6;
            s.color = Color::Hex(0xb7e3ff);
            s.color2 = Color::Hex(0x2f8fe0);
            s.outlineColor = Color::Hex(0x0f3f73);
            break;
        default:  // a star: the level done
            s.name = "AutoSolveIcon";
            s.kind = ShapeKind::Star;
            s.cornerRadius = size * 0.05f;
            s.color = Color::Hex(0xe4d2ff);
            s.color2 = Color::Hex(0x8a5cf0);
            s.outlineColor = Color::Hex(0x3d1f80);
            break;
    }
    return s;
}

// filled changes the name, colours and gloss but not the geometry, so a filled star covers an
// empty one of the same size exactly. At size 50 the corner radius and outline are 3 and the bevel
// is 4.
ShapeDef StarShape(float size, bool filled) {
    ShapeDef s;
    s.name = filled ? "StarFilled" : "StarEmpty";
    s.kind = ShapeKind::Star;
    s.width = s.height = size;
    s.cornerRadius = size * 0.06f;
    s.fill = ShapeFill::VerticalGradient;
    s.color = filled ? Color::Hex(0xffe45c) : Color::Hex(0x5d7f86);
    s.color2 = filled ? Color::Hex(0xffa10a) : Color::Hex(0x3c5a60);
    s.outlineWidth = size * 0.06f;
    s.outlineColor = filled ? Color::Hex(0x9a4f00, 0.9f) : Color::Hex(0x1d3338, 0.9f);
    s.bevelWidth = size * 0.08f;
    s.gloss = filled ? 0.4f : 0.1f;
    return s;
}

// parent must not be null, as its engine creates the child. localPos is relative to that parent.
// The returned renderer belongs to the new object and lets the caller set a colour or shape later.
eng::SpriteRenderer* AddSprite(eng::GameObject* parent, const char* name, const ShapeDef& def,
                               eng::Vec2 worldSize, eng::Vec3 localPos, int order, bool tinted) {
    eng::GameObject* go = parent->engine().CreateObject(name, parent);
    go->transform().SetLocalPosition(localPos);
    eng::SpriteRenderer* sr =
        tinted ? go->AddComponent<TintedSprite>() : go->AddComponent<eng::SpriteRenderer>();
    sr->SetShape(def, worldSize);
    sr->sortingOrder = order;
    return sr;
}

}  // namespace nutsort::art
