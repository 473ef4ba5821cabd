// Image shapes that are plain boxes draw as coloured quads: the same colours on screen, tinted
// and faded as any image, without a texture the size of the box.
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

}  // namespace
}  // namespace testing_render
