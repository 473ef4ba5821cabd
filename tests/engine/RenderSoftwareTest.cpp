// The software renderer's own paths at full size: turned sprites through the span rasteriser
// (covered once across the seam of their two triangles, clipped to their camera) and sprites
// copied texel for texel (blended exactly, clear texels left alone).
#include <cmath>

#include "RenderFixture.h"
#include "engine/media/render/Mesh2D.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/SpriteResample.h"

using namespace testing_render;

namespace {

struct Render_Software : HeadlessScene {
    Render_Software() : HeadlessScene(1080, 1920) {}  // one pixel per reference pixel
};

constexpr float kPxPerUnit = 192;  // an orthographic size of 5 over 1920 pixels

Vec2 ScreenOf(Vec2 world) { return {540 + world.x * kPxPerUnit, 960 - world.y * kPxPerUnit}; }
Vec2 Turn(Vec2 p, float degrees) {
    float r = degrees * kDeg2Rad;
    return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

}  // namespace

TEST_F(Render_Software, TurnedSpriteCoversItsSquareOnceAcrossTheSeam) {
    AddCamera();
    SpriteRenderer* sr = AddSquare("half red", Color(1, 0, 0, 0.5f), {0, 0});
    for (float angle : {30.0f, 45.0f, 100.0f}) {
        SCOPED_TRACE(angle);
        sr->transform().SetLocalAngle(angle);
        auto frame = Frame();
        // Along both diagonals (one of them is where the two triangles meet): half red everywhere,
        // neither blended twice nor missed.
        for (float t = -0.9f; t <= 0.9f; t += 0.05f) {
            for (Vec2 d : {Vec2{t, t}, Vec2{t, -t}}) {
                Rgb c = At(*frame, ScreenOf(Turn(d, angle)));
                EXPECT_TRUE(Near(c, {128, 0, 0, 255}, 3)) << c << " at " << t;
            }
        }
        // Beyond the turned edges lies the background.
        for (Vec2 out : {Vec2{1.1f, 0}, Vec2{0, -1.1f}, Vec2{-1.05f, 0.5f}})
            EXPECT_TRUE(Near(At(*frame, ScreenOf(Turn(out, angle))), {0, 0, 0, 255}, 3));
    }
}

TEST_F(Render_Software, TurnedSpriteStaysInsideItsCamerasViewport) {
    Camera* cam = AddCamera();
    cam->rect = {0, 0, 0.5f, 1};  // the left half of the screen
    SpriteRenderer* sr = AddSquare("red", Color(1, 0, 0), {1, 0});
    sr->transform().SetLocalAngle(45);  // reaches 1.41 units either side: over the middle line
    auto frame = Frame();
    // The half-wide viewport keeps 192 pixels a unit, centred at x = 270.
    EXPECT_TRUE(Near(At(*frame, {270 + 192 * 1.0f, 960}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(*frame, {530, 960}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(*frame, {550, 960}), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(*frame, {700, 960}), {0, 0, 0, 255}));
}

TEST_F(Render_Software, SpriteDrawnTexelForTexelBlendsExactly) {
    Camera* cam = AddCamera();
    cam->backgroundColor = Color::White();
    // 64 texels at 192 texels a unit: drawn one to one, corners on whole pixels.
    auto tex = Texture::Create(64, 64, Color::Clear());
    for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x) tex->SetPixel(x, y, Color(0.2f, 0.6f, 1.0f, 0.5f));
    GameObject* go = engine.CreateObject("half");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(tex, kPxPerUnit);
    // Texels (51, 153, 255) at alpha 128, tinted per channel (rounded), blended "over" white, rounded.
    const struct {
        const char* name;
        Color tint;
        Rgb expected;
    } cases[] = {
        {"untinted", Color::White(), {153, 204, 255, 255}},
        {"tinted", Color(1, 0.5f, 0.25f), {153, 166, 159, 255}},  // texels (51, 77, 64)
        {"faded", Color(1, 1, 1, 0.5f), {204, 229, 255, 255}},    // alpha 64
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        sr->color = k.tint;
        auto frame = Frame();
        Rgb c = At(*frame, {540 + 16, 960});
        EXPECT_TRUE(Near(c, k.expected, 1)) << c;
        EXPECT_TRUE(Near(At(*frame, {540 + 31, 960 + 31}), k.expected, 1));
        EXPECT_TRUE(Near(At(*frame, {540 + 1, 960 - 32}), k.expected, 1));  // the first column, top row
        // The clear half and the pixels around the sprite keep the background.
        for (Vec2 p :
             {Vec2{540 - 16, 960}, Vec2{540 - 32, 960 - 32}, Vec2{540 + 33, 960}, Vec2{540 + 16, 960 + 33}})
            EXPECT_TRUE(Near(At(*frame, p), {255, 255, 255, 255}, 0)) << p.x << "," << p.y;
    }
}

// Largest difference of any channel between two frames, over the whole frame.
// Pixels where some channel of two frames differs by more than `tolerance`.
static int PixelsDiffering(const Texture& a, const Texture& b, int tolerance) {
    int n = 0;
    for (size_t i = 0; i + 3 < std::min(a.pixels().size(), b.pixels().size()); i += 4) {
        int d = 0;
        for (int c = 0; c < 4; ++c)
            d = std::max(d, std::abs(int(a.pixels()[i + c]) - int(b.pixels()[i + c])));
        n += d > tolerance;
    }
    return n;
}

static int WorstDifference(const Texture& a, const Texture& b) {
    if (a.pixels().size() != b.pixels().size()) return 256;
    int worst = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i)
        worst = std::max(worst, std::abs(int(a.pixels()[i]) - int(b.pixels()[i])));
    return worst;
}

TEST_F(Render_Software, ShapeShownSmallerIsCopiedAtItsScreenSizeOnceItHoldsStill) {
    AddCamera();
    // A long bar, 499.2 x 57.6 texels: its texture rounds the two sides by different fractions.
    ShapeDef def = ShapeDef::RoundedRect(0, 0, 20, Color::Hex(0x3a86ff));
    def.outlineWidth = 6;
    def.bevelWidth = 10;
    def.shadowBlur = 8;
    // Two pieces on a board drawn at three quarters of their size, as a level scaled to fit.
    GameObject* board = engine.CreateObject("board");
    std::vector<SpriteRenderer*> pieces;
    for (float x : {-2.0f, 2.0f}) {
        GameObject* go = engine.CreateObject("piece", board);
        go->transform().SetLocalPosition({x, 0, 0});
        pieces.push_back(go->AddComponent<SpriteRenderer>());
        pieces.back()->SetShape(def, {2.6f, 0.3f});
    }
    const int rasterised = ShapeCache::rasterizations();
    // While the board's scale animates the pieces are stretched.
    for (int i = 0; i < 30; ++i) {
        board->transform().SetLocalScale(0.45f + 0.01f * i);
        render->DrawFrame();
    }
    board->transform().SetLocalScale(0.75f);
    auto stretched = Frame();
    for (int i = 0; i < 12; ++i) render->DrawFrame();
    auto settled = Frame();
    EXPECT_EQ(ShapeCache::rasterizations(), rasterised) << "copies are resampled, not rasterised again";
    EXPECT_EQ(pieces[0]->sprite->contentSize().x, 499) << "the pieces keep their own sprite";
    // The copy filters as the stretch did: the picture stays, but for edges moved by the rounding
    // of where the two are placed (under a pixel), a band of one pixel around each piece.
    const int area = 2 * 374 * 43, edges = 2 * 2 * (374 + 43);
    const int moved = PixelsDiffering(*stretched, *settled, 8);
    EXPECT_LE(moved, edges) << "of " << area;

    // A copy at the drawn size (374.4 x 43.2 pixels), drawn unscaled where the pieces were: the
    // pieces now show exactly that, texel for texel.
    board->SetActive(false);
    for (float x : {-1.5f, 1.5f}) {
        GameObject* go = engine.CreateObject("reference");
        go->transform().SetLocalPosition({x, 0, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = ResampledSprite(pieces[0]->sprite, 374, 43);
        sr->size = {1.95f, 0.225f};
    }
    EXPECT_EQ(WorstDifference(*settled, *Frame()), 0);
    // The picture is there at all: the blue face at a piece's centre.
    EXPECT_TRUE(Near(At(*settled, ScreenOf({1.5f, 0})), {0x3a, 0x86, 0xff, 255}, 40));
}

TEST_F(Render_Software, PixelsCentredOnTheSharedEdgeAreDrawnOnce) {
    AddCamera();
    // A slanted quad whose diagonal runs at 45 degrees between whole pixels, so pixel centres lie
    // exactly on the edge the two triangles share.
    auto mesh = std::make_shared<Mesh2D>();
    const float k = 1 / kPxPerUnit;
    mesh->vertices = {{-150 * k, -150 * k}, {100 * k, -120 * k}, {150 * k, 150 * k}, {-100 * k, 120 * k}};
    mesh->colors.assign(4, Color(1, 0, 0, 0.5f));
    mesh->indices = {0, 1, 2, 0, 2, 3};
    GameObject* go = engine.CreateObject("quad");
    auto* mr = go->AddComponent<Mesh2DRenderer>();
    mr->mesh = mesh;
    mr->antialias = false;
    auto frame = Frame();
    // The diagonal goes from (390, 1110) to (690, 810): pixel (390 + i, 1109 - i) is centred on it.
    for (int i = 5; i < 295; i += 7) {
        Rgb c = At(*frame, {390.0f + i, 1109.0f - i});
        EXPECT_TRUE(Near(c, {128, 0, 0, 255}, 3)) << c << " at " << i;
    }
}
