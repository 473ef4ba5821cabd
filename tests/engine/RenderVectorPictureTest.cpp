// Vector pictures: fills drawn in layer order in one geometry call, the checkerboard on grey
// shapes, textured fills through their transform, and changes shown only on hand-over.
#include "RenderFixture.h"
#include "engine/media/render/VectorPicture.h"

using namespace testing_render;

namespace {

VectorShape Square(float x, float y, float s, Rgba8 c) {
    VectorShape sh;
    sh.vertices = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
    sh.indices = {0, 1, 2, 0, 2, 3};
    sh.bounds = {x, y, s, s};
    sh.fill.color = c;
    return sh;
}

// A 32-texel tile of 4-texel squares, light and dark, translucent.
std::shared_ptr<Texture> CheckerTile() {
    auto checker = Texture::Create(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            checker->SetPixel(
                x, y,
                ((x / 4 + y / 4) % 2 == 0) ? Color::RGB8(250, 250, 250, 250) : Color::RGB8(50, 50, 50, 50));
    return checker;
}

// World point to reference pixel for the fixture's camera (size 5: 192 px per unit).
Vec2 Px(float x, float y) { return {540 + 192 * x, 960 - 192 * y}; }

class Render_VectorPicture : public HeadlessScene {
protected:
    Render_VectorPicture() {
        AddCamera(5);
        auto a = std::make_shared<VectorAsset>();
        a->bounds = {-2, -2, 4, 4};
        a->layers.push_back({"base", {Square(-2, -2, 4, {220, 30, 30, 255})}});
        VectorShape grey = Square(0, 0, 1.5f, {20, 200, 20, 255});
        grey.fill.grey = true;
        a->layers.push_back({"candidate", {grey}});
        VectorShape tex = Square(-1.5f, -1.5f, 1, {255, 255, 255, 255});
        tex.fill.type = VectorFillType::Texture;
        tex.fill.transform = {1, 0, 0, 1, 1.5f, 1.5f};  // the square onto one texture width
        a->layers.push_back({"textured", {tex}});
        a->layers.push_back({"outline", {Square(0.6f, 0.6f, 0.3f, {0, 0, 0, 255})}});
        asset = a;
        GameObject* go = engine.CreateObject("Picture");
        pic = go->AddComponent<VectorPictureRenderer>();
        pic->SetCheckerTexture(CheckerTile(), 4);
        auto halves = Texture::Create(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) halves->SetPixel(x, y, x < 8 ? Color(0, 1, 0) : Color(0, 0, 1));
        pic->SetOverlayTexture(halves);
        pic->ReplaceAsset(asset);
    }
    std::shared_ptr<VectorAsset> asset;
    VectorPictureRenderer* pic = nullptr;
};

}  // namespace

TEST_F(Render_VectorPicture, LayersInOrderInOneCall) {
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, Px(-1.8f, 1.8f)), {220, 30, 30, 255})) << At(*f, Px(-1.8f, 1.8f));
    // The outline above the highlighted shape stays on top of it.
    EXPECT_TRUE(Near(At(*f, Px(0.75f, 0.75f)), {0, 0, 0, 255})) << At(*f, Px(0.75f, 0.75f));
    // The textured square shows the texture's halves, tinted white.
    EXPECT_TRUE(Near(At(*f, Px(-1.3f, -1.0f)), {0, 255, 0, 255}, 30)) << At(*f, Px(-1.3f, -1.0f));
    EXPECT_TRUE(Near(At(*f, Px(-0.7f, -1.0f)), {0, 0, 255, 255}, 30)) << At(*f, Px(-0.7f, -1.0f));
    Frame();  // stats are for the frame before
    EXPECT_EQ(render->renderer().stats().geometryCalls, 1);
}

TEST_F(Render_VectorPicture, GreyShapesShowTheCheckerboard) {
    auto f = Frame();
    // Along a row of the highlighted square both the light and the dark squares appear (blended
    // over the red base by their alpha).
    int light = 0, dark = 0;
    for (float x = 0.05f; x < 0.55f; x += 0.01f) {
        Rgb c = At(*f, Px(x, 0.3f));
        if (c.g > 200) ++light;
        if (c.g < 60) ++dark;
        EXPECT_FALSE(Near(c, {20, 200, 20, 255})) << "the fill colour shows through the highlight";
    }
    EXPECT_GT(light, 5);
    EXPECT_GT(dark, 5);
}

TEST_F(Render_VectorPicture, FillChangesShowOnHandOver) {
    Frame();
    asset->layers[0].shapes[0].fill.color = {250, 220, 0, 255};
    asset->layers[1].shapes[0].fill.grey = false;
    auto before = Frame();
    EXPECT_TRUE(Near(At(*before, Px(-1.8f, 1.8f)), {220, 30, 30, 255}));
    pic->ReplaceAsset(asset);
    auto after = Frame();
    EXPECT_TRUE(Near(At(*after, Px(-1.8f, 1.8f)), {250, 220, 0, 255})) << At(*after, Px(-1.8f, 1.8f));
    EXPECT_TRUE(Near(At(*after, Px(0.3f, 0.3f)), {20, 200, 20, 255})) << At(*after, Px(0.3f, 0.3f));
    EXPECT_EQ(pic->rebuilds(), 2);
}

// The software renderer shows the picture through a copy of its pixels; whatever happened to the
// picture, the copy must show what drawing its triangles straight onto the screen shows. The picture
// is turned a little: drawn straight, upright rectangles would go to SDL's stretching blit, which
// samples textures a few pixels off where the triangles (and the copy) sample them.
TEST_F(Render_VectorPicture, CopyShowsWhatTheTrianglesDrawStraight) {
    pic->transform().SetLocalAngle(3);
    auto largestDifference = [&] {
        auto copied = Frame();
        pic->keepCopy = false;
        auto straight = Frame();
        pic->keepCopy = true;
        int most = 0;
        const auto &a = copied->pixels(), &b = straight->pixels();
        for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
        return most;
    };
    // The highlight's squares are translucent, so layers blend in the copy as on the screen; a
    // division back to straight alpha may round one step.
    EXPECT_LE(largestDifference(), 1) << "new";
    const int made = pic->copyRedraws();
    EXPECT_EQ(made, 1);
    Frame();
    EXPECT_EQ(pic->copyRedraws(), made) << "a still picture shows its copy as it is";

    // A small shape over the highlight and the base: only its box is drawn again, every layer in it.
    asset->layers[3].shapes[0].fill.color = {250, 250, 0, 255};
    asset->layers[1].shapes[0].fill.grey = false;  // and one under it
    pic->ReplaceAsset(asset);
    EXPECT_LE(largestDifference(), 1) << "fills changed";
    EXPECT_EQ(pic->copyRedraws(), made + 1);
    EXPECT_TRUE(Near(At(*Frame(), Px(0.75f, 0.75f)), {250, 250, 0, 255}));

    // Moved by a fraction of a pixel and turned: drawn whole again at the new place.
    pic->transform().SetLocalPosition({0.013f, -0.4f, 0});
    pic->transform().SetLocalAngle(17);
    EXPECT_LE(largestDifference(), 1) << "moved";
    EXPECT_EQ(pic->copyRedraws(), made + 2);
}

// Repeating fills over many repeats: the atlas holds each pattern's tile once, and every triangle,
// cut along the tiles' grid, samples the tile at its place inside its repeat.
TEST_F(Render_VectorPicture, RepeatingFillsSampleTheirTileAcrossManyRepeats) {
    pic->SetCheckerTexture(CheckerTile(), 14);
    auto a = std::make_shared<VectorAsset>();
    a->bounds = {-2, -2, 4, 4};
    a->layers.push_back({"base", {Square(-2, -2, 4, {220, 30, 30, 255})}});
    VectorShape grey = Square(-2, 0, 4, {20, 200, 20, 255});  // the upper half, highlighted
    grey.vertices = {{-2, 0}, {2, 0}, {2, 2}, {-2, 2}};
    grey.fill.grey = true;
    VectorShape tex = Square(-2, -2, 4, {255, 255, 255, 255});  // the lower half, 5 x 1.25 repeats
    tex.vertices = {{-2, -2}, {2, -2}, {2, -0.2f}, {-2, -0.2f}};
    tex.fill.type = VectorFillType::Texture;
    tex.fill.transform = {1.25f, 0, 0, 1.25f, 0.1f, 0.3f};
    a->layers.push_back({"fills", {grey, tex}});
    pic->ReplaceAsset(a);
    for (bool copy : {true, false}) {
        pic->keepCopy = copy;
        auto f = Frame();
        int checked = 0;
        // Square centres of the checkerboard: 14 tiles across 4 units, 8 squares a tile.
        const float square = 4.0f / 14 / 8;
        for (int sy = 1; sy < 56; sy += 3)
            for (int sx = 1; sx < 112; sx += 5) {
                const float x = -2 + (float(sx) + 0.5f) * square, y = 2 - (float(sy) + 0.5f) * square;
                // SetPixel counts rows from the bottom: the tile's top row of squares is dark.
                const bool light = (sx + sy) % 2 == 1;
                const Rgb c = At(*f, Px(x, y));
                EXPECT_EQ(c.g > 200, light) << "checker at " << x << "," << y << " copy " << copy << " " << c;
                EXPECT_EQ(c.g < 60, !light) << "checker at " << x << "," << y << " copy " << copy << " " << c;
                ++checked;
            }
        // The texture's halves, away from their edges: green where the repeat's x is in its first half.
        for (float y = -1.9f; y < -0.3f; y += 0.17f)
            for (float x = -1.9f; x < 1.9f; x += 0.05f) {
                const float t = 1.25f * x + 0.1f, frac = t - std::floor(t);
                if (std::abs(frac - 0.5f) < 0.1f || frac < 0.1f || frac > 0.9f) continue;
                const Rgb c = At(*f, Px(x, y));
                const Rgb want = frac < 0.5f ? Rgb{0, 255, 0, 255} : Rgb{0, 0, 255, 255};
                EXPECT_TRUE(Near(c, want, 30))
                    << "texture at " << x << "," << y << " copy " << copy << " " << c;
                ++checked;
            }
        EXPECT_GT(checked, 400);
    }
    // One tile of each pattern, not the tiling across the picture (14 repeats of a 96-texel tile).
    bool found = false;
    for (const auto& t : render->renderer().UploadedTextures())
        if (t.name == "VectorPictureAtlas") {
            found = true;
            EXPECT_LE(t.width, 4 + 98 + 18);
            EXPECT_LE(t.height, 98);
        }
    EXPECT_TRUE(found) << "the picture drawn straight uploads its atlas";
}
