// Shapes of the home screen. Texel sizes are canvas units on UI images (one texel per unit).
#include "home/HomeArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/media/render/Texture.h"
#include "frame/ui/Kit.h"

namespace home::art {

using eng::Color;
using eng::ShapeDef;
using eng::ShapeFill;
using eng::ShapeKind;
using eng::Vec2;
namespace palette = frame::palette;

namespace {

ShapeDef Circle(float d, Color c) { return ShapeDef::Circle(d, c); }

// Keeps the kind, size and corners of the shape passed in but replaces its colours with tones of
// `c`. Outline and bevel scale with the width and never go below 2: a 96 wide shape gets 3.36 and
// 4.8, a 40 wide one gets 2 and 2.
ShapeDef Glossy(ShapeDef d, Color c) {
    d.fill = ShapeFill::VerticalGradient;
    d.color = palette::Lighten(c, 0.25f);
    d.color2 = palette::Darken(c, 0.08f);
    d.outlineWidth = std::max(2.0f, d.width * 0.035f);
    d.outlineColor = palette::Darken(c, 0.45f);
    d.bevelWidth = std::max(2.0f, d.width * 0.05f);
    d.gloss = 0.3f;
    return d;
}

ShapeDef StarShape(float d, Color c, int points = 5, float inner = 0.46f) {
    ShapeDef s;
    s.kind = ShapeKind::Star;
    s.width = s.height = d;
    s.sides = points;
    s.innerRatio = inner;
    s.cornerRadius = d * 0.05f;
    s.color = c;
    return s;
}

// Points are measured from the shape's centre with y up, and `w` and `h` give the box they are
// drawn in.
ShapeDef Poly(float w, float h, std::vector<Vec2> pts, Color c) {
    ShapeDef s;
    s.kind = ShapeKind::Polygon;
    s.width = w;
    s.height = h;
    s.points = std::move(pts);
    s.color = c;
    return s;
}

ShapeDef Card(float w, float h, Color top, Color bottom) {
    ShapeDef d = ShapeDef::RoundedRect(w, h, 40, top);
    d.fill = ShapeFill::VerticalGradient;
    d.color2 = bottom;
    return d;
}

// A white outline ring at the card's edge, drawn last.
ShapeDef CardRim(float w, float h) {
    // The fill is clear, so only the outline shows. The radius of 40 has to match Card's, or the
    // rim would leave the card's corners.
    ShapeDef d = ShapeDef::RoundedRect(w, h, 40, Color::Clear());
    d.outlineWidth = 6;
    d.outlineColor = Color::Hex(0xffffff, 0.85f);
    return d;
}

ShapeDef ScrewHeadShape(float d, Color c) {
    ShapeDef s = Circle(d, palette::Lighten(c, 0.3f));
    s.fill = ShapeFill::RadialGradient;
    s.color2 = palette::Darken(c, 0.2f);
    s.gradientCenter = {-0.35f, 0.4f};
    s.outlineWidth = d * 0.09f;
    s.outlineColor = Color::Hex(0xe9ecf5);
    s.bevelWidth = d * 0.1f;
    s.gloss = 0.4f;
    s.shadowBlur = 6;
    s.shadowOffset = {0, -4};
    return s;
}

ShapeDef PlusShape(float d, Color c) {
    // `a` is half an arm's thickness and `b` an arm's reach: for d = 31 the arms are 8.68 thick
    // and reach 15.5 from the centre. The twelve corners run clockwise from the top arm's left
    // corner.
    const float a = d * 0.14f, b = d / 2;
    return Poly(d, d,
                {{-a, b},
                 {a, b},
                 {a, a},
                 {b, a},
                 {b, -a},
                 {a, -a},
                 {a, -b},
                 {-a, -b},
                 {-a, -a},
                 {-b, -a},
                 {-b, a},
                 {-a, a}},
                c);
}

std::vector<Layer> Screw(Vec2 at, float d, Color c) {
    // The cross is half the head's size and comes second, because later layers are painted over
    // earlier ones.
    return {{ScrewHeadShape(d, c), at}, {PlusShape(d * 0.5f, Color::Hex(0x1b1436, 0.7f)), at}};
}

ShapeDef Hexagon(float d, Color c) {
    ShapeDef s;
    s.kind = ShapeKind::RegularPolygon;
    s.sides = 6;
    s.rotation = 30;
    s.width = s.height = d;
    s.cornerRadius = d * 0.06f;
    // Glossy works out its outline and bevel from the width, so the size has to be set before this
    // call.
    return Glossy(s, c);
}

void Append(std::vector<Layer>& to, const std::vector<Layer>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

std::vector<Layer> TorvixPicture() {
    const float w = kPictureWidth, h = kPictureHeight;
    std::vector<Layer> l = {{Card(w, h, Color::Hex(0x5a3fd6), Color::Hex(0x26146b)), {}}};
    l.push_back({Circle(230, Color::Hex(0x9b7bff, 0.25f)), {-90, 70}});
    ShapeDef plate = ShapeDef::RoundedRect(250, 84, 42, Color::Hex(0xffb3d9, 0.75f));
    plate.outlineWidth = 5;
    plate.outlineColor = Color::Hex(0xffffff, 0.6f);
    plate.rotation = 0;
    ShapeDef plate2 = ShapeDef::RoundedRect(84, 210, 42, Color::Hex(0x8fd3ff, 0.75f));
    plate2.outlineWidth = 5;
    plate2.outlineColor = Color::Hex(0xffffff, 0.6f);
    // The upright bar goes in first so that the level one lies over it. They cross at (70, 10),
    // where the blue screw sits; the other screws each sit on one bar.
    l.push_back({plate2, {70, -6}});
    l.push_back({plate, {-20, 10}});
    Append(l, Screw({-110, 10}, 62, Color::Hex(0xff4a5a)));
    Append(l, Screw({70, 10}, 62, Color::Hex(0x3d7bff)));
    Append(l, Screw({70, -80}, 62, Color::Hex(0xffc531)));
    Append(l, Screw({70, 84}, 62, Color::Hex(0x34c759)));
    l.push_back({CardRim(w, h), {}});
    return l;
}

std::vector<Layer> BubblixPicture() {
    const float w = kPictureWidth, h = kPictureHeight;
    std::vector<Layer> l = {{Card(w, h, Color::Hex(0xffd6ef), Color::Hex(0xb9e6ff)), {}}};
    ShapeDef body = ShapeDef::RoundedRect(250, 220, 70, Color::Hex(0xff7ac0));
    // Glossy leaves the shadow alone, so the shadow can be added afterwards.
    body = Glossy(body, Color::Hex(0xff7ac0));
    body.shadowBlur = 12;
    body.shadowOffset = {0, -8};
    l.push_back({body, {0, -4}});
    const Color bubbles[] = {Color::Hex(0xff5fa8), Color::Hex(0xffa94d), Color::Hex(0x9b7bff)};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            ShapeDef b = Circle(58, bubbles[r]);
            b.fill = ShapeFill::RadialGradient;
            b.color = palette::Lighten(bubbles[r], 0.45f);
            b.color2 = bubbles[r];
            b.gradientCenter = {-0.3f, 0.35f};
            b.outlineWidth = 3;
            b.outlineColor = palette::Darken(bubbles[r], 0.3f);
            b.gloss = 0.5f;
            // Columns fall at -72, 0 and 72, rows at 60, -4 and -68, which centres the grid on the
            // body at y = -4. The colour goes by row.
            l.push_back({b, {(c - 1) * 72.0f, (1 - r) * 64.0f - 4}});
        }
    l.push_back({CardRim(w, h), {}});
    return l;
}

std::vector<Layer> SpindarPicture() {
    const float w = kPictureWidth, h = kPictureHeight;
    std::vector<Layer> l = {{Card(w, h, Color::Hex(0x3fd1c0), Color::Hex(0x137a78)), {}}};
    const Color colours[] = {Color::Hex(0xff4a5a), Color::Hex(0xffc531), Color::Hex(0x3d7bff),
                             Color::Hex(0x34c759), Color::Hex(0xb86bff), Color::Hex(0xff9f1a)};
    int i = 0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c, ++i) {
            const Vec2 at{(c - 1) * 100.0f + (r ? 0.0f : 0.0f), r ? -56.0f : 56.0f};
            l.push_back({Hexagon(96, Color::Hex(0xd8dbe6)), at});
            l.push_back({Circle(44, Color::Hex(0x2a3a44)), at});
            // `i` counts across both rows, so 4 is the middle of the lower row. That place keeps
            // its hexagon and dark circle but gets no screw.
            if (i != 4) Append(l, Screw(at, 42, colours[i]));
        }
    l.push_back({CardRim(w, h), {}});
    return l;
}

std::vector<Layer> ColoringPicture() {
    const float w = kPictureWidth, h = kPictureHeight;
    std::vector<Layer> l = {{Card(w, h, Color::Hex(0xfffaf0), Color::Hex(0xf1e6d6)), {}}};
    ShapeDef petal = Circle(90, Color::Hex(0xff7ac0));
    const float pi = std::numbers::pi_v<float>;
    for (int k = 0; k < 6; ++k) {
        const float a = pi / 3 * static_cast<float>(k);
        // `petal` only supplies the circle and its size; Glossy replaces its colour, alternating
        // between even and odd petals.
        ShapeDef p = Glossy(petal, k % 2 ? Color::Hex(0xff7ac0) : Color::Hex(0xffa94d));
        // The six centres lie 60 degrees apart on a circle of radius 62 about (0, 10). Each petal
        // reaches in to 17 from that point, so the middle disc of radius 40, pushed after the
        // loop, covers their inner ends.
        l.push_back({p, {std::cos(a) * 62, std::sin(a) * 62 + 10}});
    }
    l.push_back({Glossy(Circle(80, Color::Hex(0xffd54a)), Color::Hex(0xffd54a)), {0, 10}});
    l.push_back({CardRim(w, h), {}});
    return l;
}

// Paints the sprite's rectangle over `dst` with its first texel at (dx, dy), mixing by alpha and
// dropping texels that fall outside. The source texture must not be null, which Compose checks.
// Both images hold four bytes a texel with colour not multiplied by alpha.
void Blend(eng::Texture& dst, const eng::Sprite& src, int dx, int dy) {
    const auto& s = src.texture->pixels();
    auto& d = dst.mutablePixels();
    const int sw = src.texture->width();
    const int x0 = static_cast<int>(src.rect.x), y0 = static_cast<int>(src.rect.y);
    const int w = static_cast<int>(src.rect.w), h = static_cast<int>(src.rect.h);
    for (int y = 0; y < h; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= dst.height()) continue;
        for (int x = 0; x < w; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= dst.width()) continue;
            const uint8_t* sp = &s[static_cast<size_t>(((y0 + y) * sw + x0 + x) * 4)];
            // Besides saving work, this keeps `oa` above 0, so the division below is always
            // defined.
            if (sp[3] == 0) continue;
            uint8_t* dp = &d[static_cast<size_t>((ty * dst.width() + tx) * 4)];
            // Over nothing, or opaque: the blend below gives the source texel exactly.
            if (sp[3] == 255 || dp[3] == 0) {
                std::copy(sp, sp + 4, dp);
                continue;
            }
            // Colours are weighted by their own alpha and divided by the combined one. A source of
            // 200 over 100, both with alpha 128, gives oa = 0.752, a colour of 167 and an alpha of
            // 192. Without the division, edges over partly clear texels would darken.
            const float sa = sp[3] / 255.0f;
            const float da = dp[3] / 255.0f;
            const float oa = sa + da * (1 - sa);
            for (int k = 0; k < 3; ++k)
                dp[k] = static_cast<uint8_t>(std::lround((sp[k] * sa + dp[k] * da * (1 - sa)) / oa));
            dp[3] = static_cast<uint8_t>(std::lround(oa * 255));
        }
    }
}

}  // namespace

ShapeDef Background() {
    ShapeDef d = ShapeDef::RoundedRect(270, 480, 0, Color::Hex(0x6a5cff));
    d.name = "HomeBackground";
    d.fill = ShapeFill::VerticalGradient;
    d.color2 = Color::Hex(0xff9ccf);
    return d;
}

ShapeDef DriftShape(int kind, float size, Color c) {
    ShapeDef d;
    // Kinds repeat every four: 6 gives 6 % 4 = 2, a star. A negative remainder, as for -1, lands
    // in the default rounded square.
    switch (kind % 4) {
        case 0:
            d = Circle(size, c);
            break;
        case 1:
            d = Circle(size, c);
            d.kind = ShapeKind::Ring;
            d.ringWidth = size * 0.16f;
            break;
        case 2:
            d = StarShape(size, c);
            break;
        default:
            d = ShapeDef::RoundedRect(size, size, size * 0.28f, c);
            break;
    }
    d.name = "Drift";
    return d;
}

// Flattens the layers into one sprite of w x h texels, first layer at the bottom. A layer that
// can't be rasterised is left out and the rest are still drawn.
std::shared_ptr<eng::Sprite> Compose(const std::string& name, int w, int h,
                                     const std::vector<Layer>& layers) {
    auto tex = eng::Texture::Create(w, h);
    tex->name = name;
    // Pictures repeat their parts (six hexagons, equal petals): each is rasterised once.
    std::map<std::string, std::shared_ptr<eng::Sprite>> drawn;
    for (const Layer& l : layers) {
        // A reference into the map, so the sprite assigned below is kept for later layers with the
        // same key. A failure stays null and is tried again if the key comes back.
        std::shared_ptr<eng::Sprite>& s = drawn[eng::ShapeKey(l.def)];
        if (!s) s = eng::RasterizeShape(l.def, 100);
        if (!s || !s->texture) continue;
        const Vec2 content = s->contentSize();
        // The centre is taken from the content without its padding, so that extra room on one side
        // doesn't push the part off its place.
        const float cx = s->rect.x + s->padding.left + content.x / 2;
        const float cy = s->rect.y + s->padding.top + content.y / 2;
        // Layer positions count from the picture's centre with y up, while texture rows count down
        // from the top, hence the minus. In a 256 x 256 picture, (70, 84) lands at (198, 44).
        const float tx = w / 2.0f + l.pos.x, ty = h / 2.0f - l.pos.y;
        Blend(*tex, *s, static_cast<int>(std::lround(tx - cx - s->rect.x)),
              static_cast<int>(std::lround(ty - cy - s->rect.y)));
    }
    auto sprite = eng::Sprite::Create(tex, 100);
    sprite->name = name;
    return sprite;
}

std::shared_ptr<eng::Sprite> MinigameSprite(std::string_view path) {
    // Shared while the home screen shows them, composed again on a later visit: the other
    // screens do not keep them.
    static std::map<std::string, std::weak_ptr<eng::Sprite>, std::less<>> cache;
    // lock() takes a share in the sprite, so it can't be freed between the test and the return.
    // The map holds only weak pointers: a caller has to keep the result, or the next call composes
    // it again.
    if (auto it = cache.find(path); it != cache.end())
        if (auto held = it->second.lock()) return held;
    const std::string name(path);
    std::vector<Layer> layers;
    if (name == "Minigame/Torvix")
        layers = TorvixPicture();
    else if (name == "Minigame/Bubblix")
        layers = BubblixPicture();
    else if (name == "Minigame/Spindar")
        layers = SpindarPicture();
    else if (name == "Minigame/Coloring")
        layers = ColoringPicture();
    else
        layers = {{Card(kPictureWidth, kPictureHeight, Color::Hex(0x8f7bff), Color::Hex(0x5a3fd6)), {}}};
    auto sprite = Compose(name, kPictureWidth, kPictureHeight, layers);
    // Also replaces an entry whose sprite has expired. A path not matched above is cached in the
    // same way, with its plain card.
    cache[name] = sprite;
    return sprite;
}

std::vector<Layer> GearIcon(float s) {
    // Eight points with a high inner ratio make short, blunt teeth instead of a star's long rays.
    ShapeDef teeth = StarShape(s * 0.78f, Color::White(), 8, 0.78f);
    teeth.cornerRadius = s * 0.03f;
    // Layers can only paint over each other, so the hole is a disc in the secondary button colour
    // and blends in only on a face of that fill.
    ShapeDef hole = Circle(s * 0.3f, palette::kSecondary);
    return {{teeth, {}}, {hole, {}}};
}

std::vector<Layer> HeartIcon(float s) {
    std::vector<Vec2> pts;
    const float pi = std::numbers::pi_v<float>, r = s * 0.36f;
    for (int i = 0; i < 48; ++i) {
        const float t = 2 * pi * static_cast<float>(i) / 48;
        // Traces a heart curve in 48 steps. It is 16 wide either side and reaches down to -17 at t
        // = pi; adding 2.5 makes that -14.5, which roughly balances the top, and r / 16.5 scales
        // it to the icon.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({x * r / 16.5f, (y + 2.5f) * r / 16.5f});
    }
    return {{Poly(s * 0.8f, s * 0.8f, pts, Color::White()), {}}};
}

std::vector<Layer> StarIcon(float s) { return {{StarShape(s * 0.8f, Color::White()), {0, 2}}}; }

std::vector<Layer> ShareIcon(float s) {
    const float d = s * 0.24f;
    const Vec2 a{-s * 0.22f, 0}, b{s * 0.2f, s * 0.2f}, c{s * 0.2f, -s * 0.2f};
    // Makes a bar from p to q as a polygon about their midpoint. (nx, ny) is the bar's normal at
    // half its thickness, so the bar is 0.09 s thick. For s = 100, a to b has dx = 42, dy = 20 and
    // a length of about 46.5, giving a normal of about (-1.9, 4.1). The two points must differ,
    // since the length divides.
    auto bar = [&](Vec2 p, Vec2 q) {
        const Vec2 m{(p.x + q.x) / 2, (p.y + q.y) / 2};
        const float dx = q.x - p.x, dy = q.y - p.y, len = std::sqrt(dx * dx + dy * dy);
        const float nx = -dy / len * s * 0.045f, ny = dx / len * s * 0.045f;
        const float hx = dx / 2, hy = dy / 2;
        return Layer{
            Poly(s, s, {{-hx + nx, -hy + ny}, {hx + nx, hy + ny}, {hx - nx, hy - ny}, {-hx - nx, -hy - ny}},
                 Color::White()),
            m};
    };
    // The bars come first so that the discs cover their square ends.
    return {bar(a, b),
            bar(a, c),
            {Circle(d, Color::White()), a},
            {Circle(d, Color::White()), b},
            {Circle(d, Color::White()), c}};
}

std::vector<Layer> NoteIcon(float s) {
    // Two heads joined by a beam.
    const float head = s * 0.26f, stem = s * 0.07f;
    ShapeDef h = Circle(head, Color::White());
    // Widened after Circle has set both sides, which turns the head into an oval.
    h.width = head * 1.2f;
    ShapeDef st = ShapeDef::RoundedRect(stem, s * 0.5f, 2, Color::White());
    ShapeDef beam =
        Poly(s * 0.5f, s * 0.2f,
             {{-s * 0.2f, s * 0.02f}, {s * 0.2f, s * 0.1f}, {s * 0.2f, -s * 0.02f}, {-s * 0.2f, -s * 0.1f}},
             Color::White());
    // The second stem and head repeat the first, shifted by 0.36 s right and 0.04 s up. Each head
    // sits 0.11 s left of its stem, and the beam is centred midway between the stems, so moving
    // one part means moving its partners.
    return {{st, {-s * 0.06f, s * 0.06f}},
            {st, {s * 0.3f, s * 0.1f}},
            {beam, {s * 0.12f, s * 0.3f}},
            {h, {-s * 0.17f, -s * 0.18f}},
            {h, {s * 0.19f, -s * 0.14f}}};
}

std::vector<Layer> HouseIcon(float s) {
    const float r = s * 0.36f;
    ShapeDef roof =
        Poly(s * 0.8f, s * 0.5f, {{0, s * 0.22f}, {r, -s * 0.08f}, {-r, -s * 0.08f}}, Color::White());
    roof.cornerRadius = 3;
    ShapeDef body = ShapeDef::RoundedRect(s * 0.5f, s * 0.36f, 4, Color::White());
    ShapeDef door = ShapeDef::RoundedRect(s * 0.14f, s * 0.2f, 3, palette::kSecondary);
    // The parts meet exactly: the roof's base and the body's top are both at 0.04 s, and the door
    // and the body both end at -0.32 s. A change to one size or offset needs a matching change to
    // the others.
    return {{roof, {0, s * 0.12f}}, {body, {0, -s * 0.14f}}, {door, {0, -s * 0.22f}}};
}

std::vector<Layer> PaletteIcon(float s) {
    ShapeDef board = Circle(s * 0.8f, Color::Hex(0xfff4e0));
    board.width = s * 0.86f;
    board.outlineWidth = 4;
    board.outlineColor = Color::Hex(0x8a5a2b, 0.8f);
    std::vector<Layer> l = {{board, {}}};
    const Color dabs[] = {Color::Hex(0xff4a5a), Color::Hex(0xffc531), Color::Hex(0x34c759),
                          Color::Hex(0x3d7bff)};
    const Vec2 at[] = {
        {-s * 0.2f, s * 0.14f}, {0, s * 0.22f}, {s * 0.2f, s * 0.12f}, {s * 0.18f, -s * 0.12f}};
    // `dabs` and `at` are read in step, so they need the same number of entries as the loop has
    // turns.
    for (int i = 0; i < 4; ++i) l.push_back({Circle(s * 0.16f, dabs[i]), at[i]});
    l.push_back({Circle(s * 0.16f, Color::Hex(0x8a5a2b, 0.35f)), {-s * 0.12f, -s * 0.16f}});
    return l;
}

ShapeDef CrossBar(float s) {
    const float h = s * 0.07f, r = s * 0.42f;
    // A diagonal from bottom left to top right. The 1.4 stands close to the square root of 2,
    // which makes the bar about 2 h thick: s = 100 gives h = 7, corners 9.8 along the edges and a
    // thickness of about 13.9.
    ShapeDef d = Poly(s, s, {{-r, -r + h * 1.4f}, {-r + h * 1.4f, -r}, {r, r - h * 1.4f}, {r - h * 1.4f, r}},
                      Color::Hex(0xff3b4e));
    d.name = "CrossBar";
    d.outlineWidth = 3;
    d.outlineColor = Color::White();
    return d;
}

std::vector<Layer> Padlock(float s) {
    ShapeDef shackle = Circle(s * 0.5f, Color::Hex(0xd8dbe6));
    shackle.kind = ShapeKind::Ring;
    shackle.ringWidth = s * 0.09f;
    shackle.outlineWidth = 2;
    shackle.outlineColor = Color::Hex(0x5a6075);
    ShapeDef body = Glossy(ShapeDef::RoundedRect(s * 0.66f, s * 0.5f, s * 0.1f, Color::Hex(0xffc531)),
                           Color::Hex(0xffc531));
    body.shadowBlur = 8;
    body.shadowOffset = {0, -5};
    ShapeDef hole = ShapeDef::RoundedRect(s * 0.08f, s * 0.18f, s * 0.04f, Color::Hex(0x7a4a00));
    // The ring goes first so that the body hides its lower part and only the arch above 0.13 s
    // shows. The keyhole shares the body's centre.
    return {{shackle, {0, s * 0.16f}}, {body, {0, -s * 0.12f}}, {hole, {0, -s * 0.12f}}};
}

ShapeDef NewBadge(float w, float h) {
    // Uses the same builder as the kit's buttons, with a lip of 6.
    ShapeDef d = frame::ui::ButtonShape(w, h, palette::kGiveUp, 6);
    d.name = "NewBadge";
    return d;
}

// Composes a new sprite on each call and caches nothing, so the caller should keep the result, as
// Home does in `icon`.
std::shared_ptr<eng::Sprite> AppIcon() {
    std::vector<Layer> l = {{Card(256, 256, Color::Hex(0x6a5cff), Color::Hex(0x2b1a8f)), {}}};
    Append(l, Screw({0, 0}, 150, Color::Hex(0xffc531)));
    return Compose("AppIcon", 256, 256, l);
}

// Unlike Compose, this keeps the parts separate: each layer becomes its own child of `parent`,
// added in list order. Positions pass straight through because both sides count from the centre
// with y up.
void AddLayers(eng::Engine& e, eng::GameObject* parent, const std::vector<Layer>& layers) {
    for (const Layer& l : layers) {
        eng::RectTransform* r = frame::ui::Rect(e, l.def.name.empty() ? "Part" : l.def.name, parent,
                                                frame::ui::kCentre, l.pos, {l.def.width, l.def.height});
        // Shape makes images that take no touches, so a button used as `parent` still gets taps
        // that land on its icon.
        frame::ui::Shape(&r->gameObject(), l.def);
    }
}

}  // namespace home::art
