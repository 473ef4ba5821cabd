// The tutorial spotlight drawn over a white screen: dim outside, clear inside, and a soft edge that
// ramps smoothly at the wide scales the tutorials tween it to.
#include <gtest/gtest.h>

#include "frame/ui/Kit.h"
#include "tests/engine/RenderFixture.h"

namespace {

using namespace testing_render;
namespace ui = frame::ui;

class Spotlight : public HeadlessScene {
protected:
    // A white screen, the spotlight in the middle at `scale`.
    void Show(float scale) {
        AddCamera()->backgroundColor = Color::White();
        GameObject* canvas = &AddCanvas()->gameObject();
        canvas->AddComponent<RectTransform>();
        RectTransform* s = ui::MakeSpotlight(engine, canvas, {.holeSize = 120, .coverSize = 2400});
        s->gameObject().transform().SetLocalScale({scale, scale, 1});
        engine.Step(1.0f / 60);
    }
};

TEST_F(Spotlight, DimsAroundAClearHoleWithASmoothEdge) {
    // Lit ten times wide, as the colouring tutorial's first step: the hole is 1200 units, its
    // soft edge 140 units (35 screenshot pixels) across the top at y = 360.
    Show(10);
    auto frame = Frame();
    ASSERT_TRUE(frame);
    const ui::SpotlightDef def;
    const auto over = [&](float c) { return int(std::lround(255 * (1 - def.dim.a) + c * 255 * def.dim.a)); };
    const Rgb dimmed{over(def.dim.r), over(def.dim.g), over(def.dim.b), 255};
    EXPECT_TRUE(Near(At(*frame, {540, 960}), {255, 255, 255, 255}, 2)) << At(*frame, {540, 960});
    EXPECT_TRUE(Near(At(*frame, {540, 100}), dimmed, 6)) << At(*frame, {540, 100});
    // Down the middle column through the edge: brighter step by step, never a flat band with a jump.
    int last = At(*frame, {540, 250}).r, biggestJump = 0, rising = 0;
    for (float y = 252; y <= 470; y += 2) {
        const int v = At(*frame, {540, y}).r;
        EXPECT_GE(v, last - 1) << "darker again at y " << y;
        biggestJump = std::max(biggestJump, v - last);
        rising += v > last;
        last = v;
    }
    EXPECT_LE(biggestJump, 16);
    EXPECT_GE(rising, 20);  // the ramp spreads over many pixels
    EXPECT_TRUE(Near(At(*frame, {540, 470}), {255, 255, 255, 255}, 2));
}

}  // namespace
