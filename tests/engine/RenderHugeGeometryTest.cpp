// Geometry far bigger than the screen (a full-screen dim scaled up twentyfold while it opens)
// draws as the part on screen would: SDL's software rasteriser overflowed on it at full size.
#include "engine/media/render/ClipGeometry.h"
#include "engine/media/ui/Image.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

class Render_HugeGeometry : public HeadlessScene {
protected:
    Render_HugeGeometry() : HeadlessScene(1080, 1920) {}
};

TEST_F(Render_HugeGeometry, AnImageTensOfThousandsOfPixelsWideDrawsItsVisiblePart) {
    AddCamera();
    Canvas* canvas = AddCanvas();
    // One flat colour 40000 px wide centred on the screen: the whole screen shows it.
    GameObject* go = AddUi(&canvas->gameObject(), "Huge", {540, 960}, {40000, 40000});
    auto* img = go->AddComponent<Image>();
    img->sprite = Sprite::Create(Texture::Create(2, 2, Color::Hex(0x3070ff)), 100);
    engine.Step(1.0f / 60);
    auto frame = Frame();
    for (Vec2 p : {Vec2{4, 4}, Vec2{540, 960}, Vec2{1076, 1916}})
        EXPECT_TRUE(Near(At(*frame, p), {0x30, 0x70, 0xff, 255}))
            << p.x << "," << p.y << " " << At(*frame, p);
}

TEST(Render_ClipGeometry, CutsTrianglesToTheRectangleAndInterpolatesAlongCuts) {
    // One triangle from far left to far right: its cut keeps the inside and the texture
    // coordinates and colours where the cut edges cross the rectangle.
    const Vertex tri[3] = {{{-1000, 0}, {0, 0, 0, 255}, {0, 0}},
                           {{1100, 0}, {210, 0, 0, 255}, {1, 0}},
                           {{-1000, 100}, {0, 0, 0, 255}, {0, 1}}};
    const int idx[3] = {0, 1, 2};
    std::vector<Vertex> v;
    std::vector<int> out;
    ClipTriangles(tri, idx, 3, {0, 0, 100, 100}, v, out);
    ASSERT_FALSE(out.empty());
    ASSERT_EQ(out.size() % 3, 0u);
    for (const Vertex& p : v) {
        EXPECT_GE(p.position.x, -1e-3f);
        EXPECT_LE(p.position.x, 100 + 1e-3f);
        // Along the top edge u, red and x move together (x = -1000 + 2100 u).
        if (std::abs(p.position.y) < 1e-3f) {
            EXPECT_NEAR(p.uv.x, (p.position.x + 1000) / 2100, 1e-4f);
            EXPECT_NEAR(p.color.r, 210 * (p.position.x + 1000) / 2100, 1.0f);
        }
    }
    // Fully outside: nothing.
    v.clear();
    out.clear();
    const Vertex away[3] = {{{-500, 0}, {}, {}}, {{-400, 0}, {}, {}}, {{-450, 50}, {}, {}}};
    ClipTriangles(away, idx, 3, {0, 0, 100, 100}, v, out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(ReachesFar(tri, 3, {0, 0, 100, 100}, 2000));
    EXPECT_TRUE(ReachesFar(tri, 3, {0, 0, 100, 100}, 500));
}

}  // namespace
}  // namespace testing_render
