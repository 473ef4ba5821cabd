// Self-running decorations on a screen: they loop without end, stop when hidden and restart
// from their rest state when shown.
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/media/ui/RawImage.h"
#include "frame/DecorAnimations.h"
#include "frame/LoopAnimations.h"
#include "tests/frame/StubScreens.h"

using framestub::Node;

namespace {

// Exercises looping decoration components on objects placed under the stub home screen's canvas
// and checks where they stand after set waits. The constructor registers the stub scenes before
// loading StubHome, because Decoration parents its objects to that scene's Canvas. A test adds a
// component, sets its fields, lets game time run with "wait" and reads back the transform or the
// texture rectangle.
class Frame_Decorations : public ::testing::Test {
protected:
    Frame_Decorations() : game("Demo") {
        framestub::RegisterStubScreens(game.engine());
        game.Ok("scene StubHome");
    }
    eng::GameObject* Decoration(const char* name) {
        eng::GameObject* go = game.engine().CreateObject(name, game.engine().Find("Canvas"));
        go->AddComponent<eng::RectTransform>();
        return go;
    }
    testsupport::GameHarness game;
};

TEST_F(Frame_Decorations, RotateSelfKeepsTurningPastAFullCircleAndStopsWhenHidden) {
    eng::GameObject* go = Decoration("Sun");
    auto* r = go->AddComponent<frame::RotateSelf>();
    r->timePerCircle = 2;
    go->SetActive(false);
    go->SetActive(true);  // shown again, now with its settings
    game.Ok("wait 2.5");  // a turn and a quarter
    double a = Node(game, "Canvas/Sun")["rotation"];
    // 2.5 s at 2 s per circle is 450 degrees, so 90 past a full turn. fmod keeps the sign of its
    // input, so 720 is added first: an angle of -270 becomes 450 and then 90 as well.
    EXPECT_NEAR(std::fmod(a + 720.0, 360.0), 90.0, 3.0);
    go->SetActive(false);
    double still = go->transform().angle();
    game.Ok("wait 0.5");
    EXPECT_DOUBLE_EQ(go->transform().angle(), still);
}

TEST_F(Frame_Decorations, ScaleAnimationBreathesFromItsOwnScaleAgainAfterBeingHidden) {
    eng::GameObject* go = Decoration("Badge");
    go->transform().SetLocalScale(2.0f);
    go->AddComponent<frame::scaleAnimation>();
    game.Ok("wait 1.1");
    EXPECT_NEAR(go->transform().localScale().x, 2.1, 1e-3);
    game.Ok("wait 1.1");
    EXPECT_NEAR(go->transform().localScale().x, 2.0, 1e-3);
    game.Ok("wait 0.5");
    go->SetActive(false);
    go->SetActive(true);
    // The hide came 0.5 s into a new rise, away from the rest scale. No frame runs between showing
    // and this check, so the restart itself has to put back 2.
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 2.0f);
}

TEST_F(Frame_Decorations, ScrollingBackgroundMovesItsTextureWindowAndWraps) {
    eng::GameObject* go = Decoration("Sky");
    auto* raw = go->AddComponent<eng::RawImage>();
    raw->uvRect = {0, 0, 0.5f, 1};
    auto* s = go->AddComponent<frame::ScrollingBackground>();
    s->_x = 0.4f;
    s->_y = -0.1f;
    // The two fields act as speeds per second: 3 s at 0.4 gives 1.2, and at -0.1 gives -0.3. Only
    // the window's position may move; its size stays as set.
    game.Ok("wait 3");
    EXPECT_NEAR(raw->uvRect.x, 0.2, 0.02);  // 1.2 wrapped
    EXPECT_NEAR(raw->uvRect.y, 0.7, 0.02);  // -0.3 wrapped
    EXPECT_FLOAT_EQ(raw->uvRect.w, 0.5f);
    EXPECT_FLOAT_EQ(raw->uvRect.h, 1.0f);
}

TEST_F(Frame_Decorations, ScaleUpGrowsOnlyItsAxisAfterItsDelay) {
    eng::GameObject* go = Decoration("Bar");
    go->transform().SetLocalScale(eng::Vec3{0, 0, 1});
    auto* up = go->AddComponent<frame::ScaleUpAnimation>();
    up->axis = 'y';
    up->delay = 0.5f;
    up->time = 0.5f;
    game.Ok("wait 0.4");
    EXPECT_FLOAT_EQ(go->transform().localScale().y, 0.0f);
    // Growth runs from 0.5 s to 1.0 s, so the first check at 0.4 s falls inside the delay and this
    // wait ends at 1.1 s, past the end.
    game.Ok("wait 0.7");
    EXPECT_NEAR(go->transform().localScale().y, 1.0, 1e-4);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.0f);
}

}  // namespace
