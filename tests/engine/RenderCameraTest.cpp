// Screen/world conversions: reference pixels, independent of the window or surface size.
#include "RenderFixture.h"

namespace testing_render {
namespace {

class Render_CameraAtSize : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Render_CameraAtSize, ReferenceMappingDoesNotDependOnTheTarget) {
    Log::SetEcho(false);
    Engine engine;
    RendererConfig cfg;
    cfg.width = GetParam().first;
    cfg.height = GetParam().second;
    RenderSystem* rs = RenderSystem::Install(engine, cfg);
    ASSERT_NE(rs, nullptr);
    GameObject* camGo = engine.CreateObject("cam");
    camGo->transform().SetLocalPosition({2, 1, -10});
    Camera* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5;  // 1920 px / 10 units = 192 px per unit
    cam->backgroundColor = Color::Black();

    Vec3 centre = cam->WorldToScreenPoint({2, 1, 0});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-3);
    Vec2 w = cam->ScreenToWorldPoint(Vec2{540 + 192, 960 - 384});  // right 1, up 2 (screen y is down)
    EXPECT_NEAR(w.x, 3, 1e-4);
    EXPECT_NEAR(w.y, 3, 1e-4);
    Vec3 corner = cam->ScreenToWorldPoint(Vec3{0, 1920, 10});
    EXPECT_NEAR(corner.x, 2 - 540 / 192.0f, 1e-4);
    EXPECT_NEAR(corner.y, 1 - 5, 1e-4);
    EXPECT_NEAR(corner.z, 0, 1e-4);
    Vec3 vp = cam->WorldToViewportPoint({2, 6, 0});
    EXPECT_NEAR(vp.x, 0.5f, 1e-4);
    EXPECT_NEAR(vp.y, 1.0f, 1e-4);

    // A sprite at a world point shows at the matching pixel of the target, scaled.
    GameObject* s = engine.CreateObject("s");
    s->transform().SetLocalPosition({3.5f, -1, 0});
    s->AddComponent<SpriteRenderer>()->sprite =
        Sprite::Create(Texture::Create(4, 4, Color(1, 1, 1)), 8);  // half a unit
    Vec3 sp = cam->WorldToScreenPoint({3.5f, -1, 0});
    auto frame = rs->CaptureFrame();
    ASSERT_EQ(frame->width(), cfg.width);
    EXPECT_TRUE(Near(At(*frame, {sp.x, sp.y}), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(*frame, {sp.x + 60, sp.y}), {0, 0, 0, 255}));  // 60 px = 0.31 units: outside
    EXPECT_EQ(RenderSystem::ScreenPointOf(*s)->x, sp.x);
    Log::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Render_CameraAtSize,
                         ::testing::Values(std::make_pair(1080, 1920), std::make_pair(270, 480)));

TEST(Render_Camera, ViewportRectAndPerspective) {
    Engine engine;
    GameObject* go = engine.CreateObject("cam");
    Camera* cam = go->AddComponent<Camera>();
    cam->rect = {0, 0, 0.5f, 0.5f};  // bottom-left quarter
    Rect pr = cam->pixelRect();
    EXPECT_FLOAT_EQ(pr.x, 0);
    EXPECT_FLOAT_EQ(pr.y, 960);
    EXPECT_FLOAT_EQ(pr.w, 540);
    Vec3 c = cam->WorldToScreenPoint({0, 0, 5});
    EXPECT_NEAR(c.x, 270, 1e-3);
    EXPECT_NEAR(c.y, 1440, 1e-3);

    cam->orthographic = false;
    cam->fieldOfView = 90;  // at depth d the half height is d
    cam->rect = {0, 0, 1, 1};
    Vec3 top = cam->WorldToScreenPoint({0, 4, 4});
    EXPECT_NEAR(top.y, 0, 1e-2);
    Vec3 back = cam->ScreenToWorldPoint(Vec3{1080, 960, 8});
    EXPECT_NEAR(back.x, 8 * 540 / 960.0f, 1e-3);
    EXPECT_NEAR(back.z, 8, 1e-4);
}

}  // namespace
}  // namespace testing_render
