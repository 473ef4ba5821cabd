// Filled images: horizontal, vertical and radial fills, checked on rendered pixels.
#include "engine/media/ui/Image.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

// Draws one red 400 x 400 image in the middle of the canvas with a series of fill settings and
// samples single pixels to see which part was drawn. The loop writes a row's settings to the same
// image, renders a frame and expects red at the probes marked filled and black at the others. As
// the image is reused, the four fill fields are set again for each row, or a row would inherit
// them from the one before.
class UI_Fill : public HeadlessScene {};

struct Probe {
    Vec2 offset;  // from the image centre, reference pixels (screen y down)
    bool filled;
};

struct FillCase {
    const char* name;
    FillMethod method;
    // The meaning depends on the method: 0 is left and 1 right for horizontal, 0 is bottom for
    // vertical, and the radial rows use 0 for bottom, 1 for right and 2 for top.
    int origin;
    bool clockwise;
    // Share of the image drawn, 0 to 1. At 0.25 from the right the strip is 100 wide, so the probe
    // at 150 is red and the one at 50 is not.
    float amount;
    std::vector<Probe> probes;
};

TEST_F(UI_Fill, FilledPartMatchesMethodOriginAndAmount) {
    Canvas* canvas = AddCanvas();
    GameObject* go = AddUi(&canvas->gameObject(), "Fill", {540, 960}, {400, 400});
    Image* img = go->AddComponent<Image>();
    img->color = Color(1, 0, 0);
    img->type = ImageType::Filled;
    const FillCase cases[] = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         0,
         true,
         0.5f,
         {{{-100, 0}, true}, {{100, 0}, false}}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         1,
         true,
         0.25f,
         {{{150, 0}, true}, {{50, 0}, false}, {{-150, 0}, false}}},
        {"vertical from the bottom",
         FillMethod::Vertical,
         0,
         true,
         0.25f,
         {{{0, 150}, true}, {{0, 0}, false}, {{0, -150}, false}}},
        {"radial quarter clockwise from the top",
         FillMethod::Radial360,
         2,
         true,
         0.25f,
         {{{100, -100}, true}, {{-100, -100}, false}, {{100, 100}, false}, {{-100, 100}, false}}},
        {"radial quarter anticlockwise from the top",
         FillMethod::Radial360,
         2,
         false,
         0.25f,
         {{{-100, -100}, true}, {{100, -100}, false}}},
        {"radial half clockwise from the bottom",
         FillMethod::Radial360,
         0,
         true,
         0.5f,
         {{{-150, 20}, true}, {{-150, -20}, true}, {{150, 20}, false}, {{150, -20}, false}}},
        {"radial three quarters from the right",
         FillMethod::Radial360,
         1,
         true,
         0.75f,
         {{{100, 100}, true}, {{-100, 100}, true}, {{-100, -100}, true}, {{100, -100}, false}}},
        {"full", FillMethod::Radial360, 0, true, 1.0f, {{{190, 190}, true}, {{-190, -190}, true}}},
        {"empty", FillMethod::Horizontal, 0, true, 0.0f, {{{0, 0}, false}}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        auto frame = Frame();
        for (const Probe& p : c.probes) {
            Rgb px = At(*frame, Vec2{540, 960} + p.offset);
            EXPECT_TRUE(Near(px, p.filled ? Rgb{255, 0, 0, 255} : Rgb{0, 0, 0, 255}))
                << "at " << p.offset.x << "," << p.offset.y << ": " << px;
        }
    }
}

}  // namespace
}  // namespace testing_render
