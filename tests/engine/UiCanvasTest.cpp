// Canvases: a world-space canvas drawn by its camera and hit through it; overlay stacking.
#include "engine/media/render/EventSystem.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

class UI_Canvas : public HeadlessScene {};

TEST_F(UI_Canvas, WorldSpaceCanvasDrawsAndTakesTouchesWhereItStands) {
    Camera* cam = AddCamera();
    GameObject* go = engine.CreateObject("Sign");
    go->transform().SetLocalPosition({1, 0, 0});
    go->transform().SetLocalScale(0.01f);  // 100 canvas units per world unit
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->worldCamera = cam;
    // 200 canvas units at scale 0.01 make 2 world units, so the button in the middle covers half
    // of each side.
    canvas->SetWorldSize({200, 200});
    GameObject* bgo = engine.CreateObject("Button", go);
    bgo->AddComponent<RectTransform>()->SetSizeDelta({100, 100});  // one world unit square
    bgo->AddComponent<Image>()->color = Color(0, 1, 0);
    int clicks = 0;
    bgo->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    // The sign stands one unit right of the view's centre (540, 960), and one unit is 192 px.
    Vec2 centre{540 + 192, 960};
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, centre), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(*frame, {centre.x + 80, centre.y}), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(*frame, {centre.x + 110, centre.y}), {0, 0, 0, 255}));  // half a unit is 96 px
    Vec2 located = *RenderSystem::ScreenPointOf(*bgo);
    EXPECT_NEAR(located.x, centre.x, 0.01);
    EXPECT_NEAR(located.y, centre.y, 0.01);

    // Down and up in the same frame make a click. 80 px off centre on both axes is still inside
    // the button's half size of 96 px.
    engine.input().Queue({RawInput::Down, 0, {centre.x + 80, centre.y - 80}});
    engine.input().Queue({RawInput::Up, 0, {centre.x + 80, centre.y - 80}});
    engine.Step(1 / 60.0f);
    EXPECT_EQ(clicks, 1);
    // 110 px is off the button but still on the canvas, which reaches 192 px, so hitting the
    // canvas alone must not click.
    engine.input().Queue({RawInput::Down, 0, {centre.x + 110, centre.y}});
    engine.input().Queue({RawInput::Up, 0, {centre.x + 110, centre.y}});
    engine.Step(1 / 60.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UI_Canvas, OverlayCanvasesStackBySortOrderAboveTheWorld) {
    AddCamera();
    AddSquare("world", Color(1, 0, 0), {0, 0}, 4);
    Canvas* top = AddCanvas("Top", 10);
    Canvas* below = AddCanvas("Below", 2);
    AddUi(&top->gameObject(), "Blue", {540, 960}, {100, 100})->AddComponent<Image>()->color = Color(0, 0, 1);
    AddUi(&below->gameObject(), "Green", {540, 960}, {300, 300})->AddComponent<Image>()->color =
        Color(0, 1, 0);
    auto f = Frame();
    // Blue reaches 50 px from the centre and green 150 px, so the samples at 0, 120 and 250 px see
    // blue, green and the red world square.
    EXPECT_TRUE(Near(At(*f, {540, 960}), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(*f, {540 + 120, 960}), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(*f, {540 + 250, 960}), {255, 0, 0, 255}));
    top->sortingOrder = 1;  // now below the green one
    // A newly drawn frame must pick up the changed order: 1 is under Below's 2, so green covers
    // blue.
    EXPECT_TRUE(Near(At(*Frame(), {540, 960}), {0, 255, 0, 255}));
}

}  // namespace
}  // namespace testing_render
