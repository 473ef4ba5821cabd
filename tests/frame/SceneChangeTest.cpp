// Scene changes behind the loading overlay: one change at a time, the back key locked out until
// the overlay has faded, the colouring screen's longer cover, the loading art's states.
#include <gtest/gtest.h>

#include <set>

#include "frame/LoadingScript.h"
#include "tests/frame/StubScreens.h"

using framestub::Field;
using nlohmann::json;

namespace {

const char* kOverlay = "DontDestroyPanels/LoadingOverlay";

class Frame_SceneChange : public ::testing::Test {
protected:
    Frame_SceneChange() : game("Demo") {
        framestub::RegisterStubScreens(game.engine());
        game.Ok("scene StubHome");
    }
    double Alpha() { return Field(game, kOverlay, "CanvasGroup", "alpha").get<double>(); }
    std::string Scene() { return game.Ok("time")["scene"]; }
    std::string Status() { return Field(game, "Canvas/Status", "Text", "text"); }
    testsupport::GameHarness game;
};

TEST_F(Frame_SceneChange, TwoRequestsInOneFrameLoadOnlyTheFirst) {
    game.Ok("click Canvas/GoTwice");
    game.Ok("wait 2");
    EXPECT_EQ(Scene(), "List");
    EXPECT_EQ(framestub::BuildCount("List"), 1);
    EXPECT_EQ(framestub::BuildCount("Coloring"), 0);
    EXPECT_DOUBLE_EQ(Alpha(), 0);
    // Once idle, the next change goes through.
    game.Ok("click Canvas/GoColoring");
    game.Ok("wait 3");
    EXPECT_EQ(Scene(), "Coloring");
}

TEST_F(Frame_SceneChange, BackKeyDuringTheFadeOutIsIgnoredAndReachesTheNewScreenAfter) {
    game.Ok("click Canvas/GoList");
    // Past the fade-in (0.5 s) and the load: the overlay is fading out over the list.
    game.Ok("wait 0.75");
    ASSERT_EQ(Scene(), "List");
    double a = Alpha();
    ASSERT_GT(a, 0.0);
    ASSERT_LT(a, 1.0);
    EXPECT_EQ(Field(game, kOverlay, "LoadingScript", "changing"), true);
    game.Ok("key back");
    EXPECT_EQ(Field(game, "Canvas", "BackCounter", "presses"), 0);
    EXPECT_EQ(Status(), "List");

    game.Ok("wait 0.5");
    EXPECT_EQ(Field(game, kOverlay, "LoadingScript", "changing"), false);
    game.Ok("key back");
    EXPECT_EQ(Status(), "List back 1");
}

TEST_F(Frame_SceneChange, TheOverlayBlocksTapsFromTheStartOfAChange) {
    game.Ok("click Canvas/GoList");
    EXPECT_EQ(Field(game, kOverlay, "CanvasGroup", "blocksRaycasts"), true);
    EXPECT_EQ(Field(game, kOverlay, "CanvasGroup", "interactable"), true);
    game.Ok("wait 2");
    EXPECT_EQ(Field(game, kOverlay, "CanvasGroup", "blocksRaycasts"), false);
    EXPECT_EQ(Field(game, kOverlay, "AnimationPlayer", "isPlaying"), false);
}

// Seconds the overlay stays fully opaque during a change to `scene`.
double OpaqueSeconds(testsupport::GameHarness& game, const std::string& button) {
    game.Ok("click Canvas/" + button);
    int opaqueFrames = 0;
    for (int i = 0; i < 240; ++i) {
        game.Ok("frames 1");
        if (Field(game, kOverlay, "CanvasGroup", "alpha").get<double>() >= 1.0) ++opaqueFrames;
    }
    return opaqueFrames / 60.0;
}

TEST_F(Frame_SceneChange, ColoringKeepsTheOverlayOneSecondLongerThanList) {
    double list = OpaqueSeconds(game, "GoList");
    ASSERT_EQ(Scene(), "List");
    game.Ok("click Canvas/GoHome");
    game.Ok("wait 2");
    ASSERT_EQ(Scene(), "StubHome");
    double coloring = OpaqueSeconds(game, "GoColoring");
    ASSERT_EQ(Scene(), "Coloring");
    EXPECT_NEAR(coloring - list, 1.0, 2.5 / 60);
    EXPECT_LT(list, 0.2);  // the list is uncovered as soon as it has loaded
}

TEST_F(Frame_SceneChange, LoadingArtPlaysOneOfItsNumberedStatesMirroredByDirection) {
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        bool deeper = i % 2 == 0;
        game.Ok(deeper ? "click Canvas/GoList" : "click Canvas/GoHome");
        game.Ok("wait 0.3");
        std::string state = Field(game, kOverlay, "AnimationPlayer", "currentState");
        EXPECT_TRUE(state == "0" || state == "1" || state == "2") << state;
        seen.insert(state);
        json art = framestub::Node(game, std::string(kOverlay) + "/LoadingArt");
        EXPECT_EQ(art["scale"][0].get<double>(), deeper ? -1.0 : 1.0);
        game.Ok("wait 1.5");
    }
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(Frame_SceneChange, BackKeyReachesEveryHandlerOfTheVisibleScreenOnly) {
    game.Ok("key back");
    EXPECT_EQ(Status(), "StubHome back 1");
    game.Ok("click Canvas/GoList");
    game.Ok("wait 2");
    game.Ok("key back");
    game.Ok("key back");
    // The home screen's handler went with its screen; the list's counts both presses.
    EXPECT_EQ(Status(), "List back 2");
    EXPECT_EQ(Field(game, kOverlay, "LoadingScript", "escapeHandlers"), 1);
}

}  // namespace

namespace {

TEST_F(Frame_SceneChange, BriefOverlayRisesHoldsAndClearsWithoutChangingScene) {
    frame::LoadingScript::instance->Loading(0.6f);
    game.Ok("wait 0.55");
    EXPECT_NEAR(Alpha(), 0.6, 1e-3);
    EXPECT_EQ(Field(game, kOverlay, "CanvasGroup", "blocksRaycasts"), true);
    game.Ok("wait 0.9");
    EXPECT_NEAR(Alpha(), 0.6, 1e-3);
    game.Ok("wait 0.65");
    EXPECT_DOUBLE_EQ(Alpha(), 0);
    EXPECT_EQ(Field(game, kOverlay, "CanvasGroup", "blocksRaycasts"), false);
    EXPECT_EQ(Scene(), "StubHome");
    game.Ok("key back");  // it never held the lock
    EXPECT_EQ(Status(), "StubHome back 1");
}

TEST_F(Frame_SceneChange, AChangeDuringABriefOverlayKeepsTheScreenCoveredUntilTheLoad) {
    frame::LoadingScript::instance->Loading(0.6f);
    game.Ok("wait 0.3");
    const std::string refused = game.Run("click Canvas/GoList").value("error", "");
    EXPECT_NE(refused.find("covered by DontDestroyPanels/LoadingOverlay"), std::string::npos) << refused;
    game.Ok("tap 200 200");  // where the button shows
    EXPECT_EQ(Field(game, kOverlay, "LoadingScript", "changing"), false) << "the overlay takes the tap";
    frame::LoadingScript::instance->ChangeScene("List", true, 0);  // a screen's own code asks
    // The brief overlay's own fade-out would have begun here; the change holds the cover instead.
    for (int i = 0; i < 40; ++i) {
        game.Ok("frames 1");
        if (Scene() == "List") break;
        EXPECT_GT(Alpha(), 0.3) << "frame " << i;
    }
    game.Ok("wait 2");
    EXPECT_EQ(Scene(), "List");
    EXPECT_DOUBLE_EQ(Alpha(), 0);
}

}  // namespace
