// Lines and trails: width in world units, colour along the length, soft edges, fading trails.
#include "engine/media/render/LineRenderer.h"
#include "engine/media/render/TrailRenderer.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

class Render_Lines : public HeadlessScene {
protected:
    Render_Lines() : HeadlessScene(1080, 1920) {}
};

TEST_F(Render_Lines, WidthColourAndSoftEdges) {
    AddCamera();
    GameObject* go = engine.CreateObject("line");
    auto* line = go->AddComponent<LineRenderer>();
    line->positions = {{-2, 0, 0}, {2, 0, 0}};
    line->startWidth = line->endWidth = 0.5f;  // 96 px
    line->startColor = Color(1, 0, 0);
    line->endColor = Color(0, 0, 1);
    auto frame = Frame();
    Rgb left = At(*frame, {540 - 1.8f * 192, 960}), right = At(*frame, {540 + 1.8f * 192, 960});
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 50);
    EXPECT_GT(right.b, 200);
    EXPECT_TRUE(Near(At(*frame, {540, 960 - 40}), At(*frame, {540, 960})));  // solid across the width
    EXPECT_TRUE(Near(At(*frame, {540, 960 - 60}), {0, 0, 0, 255}));          // nothing beyond it
    // Exactly on the edge the pixel is blended, neither line nor background.
    int partial = 0;
    for (float y = 960 - 52; y < 960 - 44; y += 1) {
        Rgb c = At(*frame, {540, y});
        if (c.r + c.b > 40 && c.r + c.b < 215) ++partial;
    }
    EXPECT_GE(partial, 1);
}

TEST_F(Render_Lines, TrailKeepsOnlyRecentPointsAndFades) {
    AddCamera();
    GameObject* go = engine.CreateObject("comet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = 0.3f;
    trail->startColor = Color(1, 1, 1);
    trail->endColor = Color(1, 1, 1, 0);
    trail->minVertexDistance = 0.01f;
    render->drawEveryFrame = false;  // only the last frame is looked at
    for (int i = 0; i < 60; ++i) {   // one second at 3 units a second to the right
        go->transform().SetLocalPosition({-1.5f + 3 * i / 60.0f, 0, 0});
        engine.Step(1 / 60.0f);
    }
    EXPECT_LE(trail->positionCount(), 17);  // a quarter second of points
    EXPECT_GE(trail->positionCount(), 12);
    auto frame = Frame();
    Vec2 head{540 + 1.45f * 192, 960};
    Rgb atHead = At(*frame, {head.x - 10, head.y});
    Rgb older = At(*frame, {head.x - 0.5f * 192, head.y});
    Rgb gone = At(*frame, {head.x - 1.2f * 192, head.y});
    EXPECT_GT(atHead.r, 180);
    EXPECT_LT(older.r, atHead.r);
    EXPECT_LT(gone.r, 10);
}

}  // namespace
}  // namespace testing_render
