// Shapes that are plain boxes draw as coloured quads: the same colours on screen, tinted and
// faded as any image or sprite, without a texture the size of the box.
#include "engine/media/render/SpriteRenderer.h"
#include "engine/media/ui/Image.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

class UI_PlainBox : public HeadlessScene {};

TEST_F(UI_PlainBox, DrawsItsColourTintedWithoutRasterising) {
    AddCamera()->backgroundColor = Color::Black();
    Canvas* canvas = AddCanvas();
    GameObject* go = AddUi(&canvas->gameObject(), "Dim", {540, 960}, {1080, 1920});
    Image* img = go->AddComponent<Image>();
    img->SetShape(ShapeDef::RoundedRect(1080, 1920, 0, Color(1, 1, 1, 0.5f)));
    img->color = Color(1, 0.5f, 0, 1);  // tint
    const int before = ShapeCache::rasterizations();
    engine.Step(1.0f / 60);
    EXPECT_EQ(ShapeCache::rasterizations(), before);
    auto frame = Frame();
    ASSERT_TRUE(frame);
    for (Vec2 p : {Vec2{2, 2}, Vec2{540, 960}, Vec2{1077, 1917}})
        EXPECT_TRUE(Near(At(*frame, p), {128, 64, 0, 255}, 2)) << At(*frame, p);

    // Faded out by its colour: nothing shows.
    img->color.a = 0;
    engine.Step(1.0f / 60);
    EXPECT_TRUE(Near(At(*Frame(), {540, 960}), {0, 0, 0, 255}, 0));

    // Anything more than a sharp box of one colour is still a rasterised shape.
    ShapeDef rounded = ShapeDef::RoundedRect(1080, 1920, 40, Color::White());
    ShapeDef outlined = ShapeDef::RoundedRect(1080, 1920, 0, Color::White());
    outlined.outlineWidth = 6;
    ShapeDef gradient = ShapeDef::RoundedRect(1080, 1920, 0, Color::White());
    gradient.fill = ShapeFill::VerticalGradient;
    gradient.color2 = Color::Black();
    img->color = Color::White();
    for (const ShapeDef& d : {rounded, outlined, gradient}) {
        img->SetShape(d);
        const int n = ShapeCache::rasterizations();
        engine.Step(1.0f / 60);
        EXPECT_EQ(ShapeCache::rasterizations(), n + 1);
    }
}

// A world backdrop: a sharp up-down gradient, partly transparent at the bottom, tinted by the
// sprite's colour. It shows the ramp from edge to edge with no texture behind it.
TEST_F(UI_PlainBox, AGradientBackdropSpriteShowsItsRampWithoutRasterising) {
    AddCamera()->backgroundColor = Color::Black();
    ShapeDef ramp = ShapeDef::RoundedRect(400, 800, 0, Color::White());
    ramp.fill = ShapeFill::VerticalGradient;
    ramp.color = Color(1, 0, 0, 1);
    ramp.color2 = Color(0, 0, 1, 0.5f);
    auto* sr = engine.CreateObject("Backdrop")->AddComponent<SpriteRenderer>();
    const int before = ShapeCache::rasterizations();
    sr->SetShape(ramp, {4, 8});  // 4 x 8 units of the camera's 10-unit-high view: y 192..1728
    engine.Step(1.0f / 60);
    EXPECT_EQ(ShapeCache::rasterizations(), before);
    EXPECT_EQ(sr->sprite, nullptr);
    auto frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Near(At(*frame, {540, 196}), {254, 0, 0}, 3)) << At(*frame, {540, 196});
    EXPECT_TRUE(Near(At(*frame, {540, 960}), {96, 0, 96}, 4)) << At(*frame, {540, 960});
    EXPECT_TRUE(Near(At(*frame, {540, 1724}), {0, 0, 128}, 3)) << At(*frame, {540, 1724});
    EXPECT_TRUE(Near(At(*frame, {540, 150}), {0, 0, 0}, 0)) << "nothing above the box";
    EXPECT_TRUE(Near(At(*frame, {120, 960}), {0, 0, 0}, 0)) << "nothing beside it";

    sr->color = Color(1, 1, 1, 0.5f);  // faded by its colour
    engine.Step(1.0f / 60);
    EXPECT_TRUE(Near(At(*Frame(), {540, 196}), {127, 0, 0}, 3)) << At(*Frame(), {540, 196});

    ShapeDef rounded = ramp;
    rounded.cornerRadius = 30;
    sr->SetShape(rounded, {4, 8});
    EXPECT_NE(sr->sprite, nullptr) << "a rounded box is still rasterised";
}

}  // namespace
}  // namespace testing_render
