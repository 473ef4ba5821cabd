// Widgets: number text, toggle, slider, scroll view with a grid, raw image.
#include "engine/media/render/EventSystem.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/GridLayoutGroup.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/NumberFormat.h"
#include "engine/media/ui/RawImage.h"
#include "engine/media/ui/ScrollRect.h"
#include "engine/media/ui/Slider.h"
#include "engine/media/ui/Toggle.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

// Checks number formatting and drives widgets as a player would. FormatN0 is called directly; for
// the toggle, slider and scroll view, presses, moves and releases are queued as raw input, engine
// steps deliver them, and the tests read the resulting values, positions and listener records.
// UI_Widgets holds the canvas and the pointer helpers, and UI_Scroll builds a scrolling grid of 30
// buttons on top of it. A gesture needs steps after it to take effect. The raw image is checked by
// its pixels instead.
TEST(UI_NumberFormat, N0GroupsThousands) {
    const std::pair<int64_t, const char*> ints[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-1000, "-1,000"},
        {-987654321, "-987,654,321"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
    };
    for (auto& [v, s] : ints) EXPECT_EQ(FormatN0(v), s) << v;
    // Halves round away from zero, so 1234.5 gives 1,235 and -1234.5 gives -1,235. A negative that
    // rounds to zero loses its sign: -0.4 is shown as 0.
    const std::pair<double, const char*> reals[] = {
        {1234.5, "1,235"}, {-1234.5, "-1,235"}, {999.4, "999"}, {-0.4, "0"}, {2500000.0, "2,500,000"},
    };
    for (auto& [v, s] : reals) EXPECT_EQ(FormatN0(v), s) << v;
}

class UI_Widgets : public HeadlessScene {
protected:
    UI_Widgets() {
        canvas = AddCanvas();
        // The toggle, slider and scroll tests read values, not pixels, so their many steps can do
        // without drawing; the raw image test gets its picture from Frame().
        render->drawEveryFrame = false;
    }
    void Press(Vec2 p) { engine.input().Queue({RawInput::Down, 0, p}); }
    void MoveTo(Vec2 p) { engine.input().Queue({RawInput::Move, 0, p}); }
    void Release(Vec2 p) { engine.input().Queue({RawInput::Up, 0, p}); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Step(1 / 60.0f);
    }
    // Press and release are queued together; the two steps leave room for the release to be
    // handled on a frame after the press.
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
        Frames(2);
    }
    Canvas* canvas = nullptr;
};

TEST_F(UI_Widgets, ToggleFlipsOnTapAndShowsItsCheckmark) {
    GameObject* go = AddUi(&canvas->gameObject(), "Sound", {540, 960}, {200, 100});
    go->AddComponent<Image>();
    Toggle* t = go->AddComponent<Toggle>();
    Image* check = engine.CreateObject("Check", go)->AddComponent<Image>();
    t->graphic = check;
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Tap({540, 960});
    // A new toggle starts on, so the first tap turns it off and hides the checkmark by disabling
    // its Image.
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(check->enabled());
    Tap({540, 960});
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(check->enabled());
    t->interactable = false;
    Tap({540, 960});
    EXPECT_TRUE(t->isOn());
    t->SetIsOnWithoutNotify(false);
    // Two taps changed the value. The tap while not interactable and the silent setter must leave
    // no entry.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(UI_Widgets, SliderFollowsThePointerAlongItsTrack) {
    GameObject* go = AddUi(&canvas->gameObject(), "Volume", {540, 960}, {800, 60});
    go->AddComponent<Image>();
    Slider* s = go->AddComponent<Slider>();
    GameObject* fill = engine.CreateObject("Fill", go);
    fill->AddComponent<Image>();
    s->fillRect = fill->GetComponent<RectTransform>();
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The track runs from x 140 to 940, so 740 is 600 / 800 = 0.75 of the way.
    Press({540 + 200, 960});  // three quarters along
    Frames();
    EXPECT_NEAR(s->value(), 0.75f, 1e-3);
    // The press is still held, so the slider keeps following outside its rectangle: x 40 would be
    // -0.125 and is clamped to 0.
    MoveTo({540 - 500, 960});  // past the left end
    Frames();
    EXPECT_FLOAT_EQ(s->value(), 0);
    Release({540 - 500, 960});
    Frames();
    s->maxValue = 10;
    s->wholeNumbers = true;
    // x 670 is 530 / 800 = 0.6625 of the track, 6.625 on the new scale, which whole numbers round
    // to 7.
    Press({540 + 130, 960});  // 6.6 of 10
    Release({540 + 130, 960});
    Frames(2);
    EXPECT_FLOAT_EQ(s->value(), 7);
    canvas->Layout();
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->anchorMax().x, 0.7f, 1e-4);
    // The three reports are 0.75, 0 and 7; releasing the pointer and changing the range add none.
    EXPECT_EQ(values.size(), 3u);
}

class UI_Scroll : public UI_Widgets {
protected:
    UI_Scroll() {
        // A 1000 x 800 view over 30 cells in 3 columns: 10 rows of 200 with 20 between.
        view = AddUi(&canvas->gameObject(), "Levels", {540, 960}, {1000, 800});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* c = engine.CreateObject("Content", view);
        content = c->AddComponent<RectTransform>();
        // Anchors and pivot are both at the top, so the content grows downwards as rows are added,
        // y 0 means the start of the list, and a positive y has moved the content up by that much.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        content->SetAnchoredPosition({0, 0});
        grid = c->AddComponent<GridLayoutGroup>();
        grid->cellSize = {300, 200};
        grid->spacing = {20, 20};
        grid->columns = 3;
        // The grid sets the content's height from its rows, since the size delta above is 0;
        // scrolling is limited by that height.
        grid->fitHeight = true;
        for (int i = 0; i < 30; ++i) {
            GameObject* cell = engine.CreateObject("Level" + std::to_string(i + 1), c);
            cell->AddComponent<RectTransform>();
            cell->AddComponent<Image>();
            // i is captured by value because the click arrives long after the loop has ended.
            // Numbers start at 1, so 0 means that no cell was clicked.
            cell->AddComponent<Button>()->onClick.AddListener([this, i] { clicked = i + 1; });
        }
        scroll->content = content;
        canvas->Layout();
    }
    Vec2 ScreenOf(const std::string& name) {
        // The name must be that of an existing cell, such as Level5, because both results are
        // dereferenced.
        return *RenderSystem::ScreenPointOf(*engine.Find("Canvas/Levels/Content/" + name));
    }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    GridLayoutGroup* grid = nullptr;
    int clicked = 0;
};

TEST_F(UI_Scroll, GridPlacesCellsInRowsAndFitsTheContent) {
    EXPECT_FLOAT_EQ(content->size().y, 10 * 200 + 9 * 20);
    // The view's top edge is at 960 - 400 = 560 on screen; the grid is centred horizontally.
    Vec2 first = ScreenOf("Level1"), second = ScreenOf("Level2"), fourth = ScreenOf("Level4");
    // Three cells of 300 and two gaps of 20 make 940, so the middle column sits at 540 and the
    // first is a cell and a gap, 320, to its left.
    EXPECT_NEAR(first.x, 540 - 320, 0.01);
    EXPECT_NEAR(first.y, 560 + 100, 0.01);
    EXPECT_NEAR(second.x - first.x, 320, 0.01);
    EXPECT_NEAR(fourth.y - first.y, 220, 0.01);
    EXPECT_NEAR(fourth.x, first.x, 0.01);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Tap(first);
    EXPECT_EQ(clicked, 1);
}

TEST_F(UI_Scroll, DragScrollsGlidesAndDoesNotClick) {
    Vec2 start = ScreenOf("Level5");
    Press(start);
    Frames();
    for (int i = 1; i <= 10; ++i) {  // the finger moves up 400 px in a sixth of a second
        MoveTo({start.x, start.y - 40 * i});
        Frames();
    }
    float dragged = content->anchoredPosition().y;
    EXPECT_GT(dragged, 350);  // all but the drag threshold
    EXPECT_LE(dragged, 400);
    Release({start.x, start.y - 400});
    Frames();
    EXPECT_EQ(clicked, 0);  // a drag is not a click
    // The finger moved 40 px a frame, about 2400 px a second, so 500 is a loose lower limit.
    EXPECT_GT(scroll->velocity().y, 500);
    Frames(10);
    float glided = content->anchoredPosition().y;
    EXPECT_GT(glided, dragged + 50);  // it keeps moving after the finger is gone
    Frames(240);
    EXPECT_EQ(scroll->velocity().y, 0);  // and comes to rest
    float rest = content->anchoredPosition().y;
    // The furthest resting offset is the content's height less the view's: 2180 - 800 = 1380.
    EXPECT_LE(rest, 2180 - 800 + 0.5f);  // within the end
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(UI_Scroll, PullingPastTheTopStretchesThenSpringsBack) {
    Vec2 start = ScreenOf("Level2");
    Press(start);
    Frames();
    for (int i = 1; i <= 10; ++i) {  // pull down 500 px at the top of the list
        MoveTo({start.x, start.y + 50 * i});
        Frames();
    }
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, -50);   // it moved down past the start...
    EXPECT_GT(pulled, -400);  // ...but less than the finger
    Release({start.x, start.y + 500});
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1.0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);

    // The same pull again, from the same start now that the content has sprung back; with Clamped
    // it must not move at all.
    scroll->movementType = ScrollMovement::Clamped;
    Press(start);
    Frames();
    for (int i = 1; i <= 10; ++i) {
        MoveTo({start.x, start.y + 50 * i});
        Frames();
    }
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01);
    Release({start.x, start.y + 500});
    Frames();
}

TEST_F(UI_Widgets, RawImageShowsTheChosenPartOfItsTexture) {
    auto tex = Texture::Create(2, 2);
    tex->SetPixel(0, 0, Color(1, 0, 0));  // bottom left
    tex->SetPixel(1, 0, Color(0, 1, 0));
    tex->SetPixel(0, 1, Color(0, 0, 1));  // top left
    tex->SetPixel(1, 1, Color(1, 1, 0));
    // Point filtering keeps the four colours from blending, so a sample shows one pure texel.
    tex->filterMode = FilterMode::Point;
    RawImage* img = AddUi(&canvas->gameObject(), "Photo", {540, 960}, {400, 400})->AddComponent<RawImage>();
    img->texture = tex;
    img->uvRect = {0.5f, 0.5f, 0.5f, 0.5f};  // the top-right texel only
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, {400, 820}), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(*f, {680, 1100}), {255, 255, 0, 255}));
    img->uvRect = {0, 0, 1, 1};
    f = Frame();
    // The image covers x 340 to 740 and y 760 to 1160, so this point is in its lower left quarter,
    // texel (0, 0), and the next one in its upper left, texel (0, 1).
    EXPECT_TRUE(Near(At(*f, {400, 1100}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(*f, {400, 820}), {0, 0, 255, 255}));
}

}  // namespace
}  // namespace testing_render
