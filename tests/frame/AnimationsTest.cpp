// Panel and icon animations as a player sees them: sizes, fades, order and timing.
#include <gtest/gtest.h>

#include "tests/frame/StubScreens.h"

using framestub::Field;
using framestub::Node;

namespace {

// Every test gets a game of its own, already on the stub home screen. The helpers ask for the tree
// on each call and keep nothing, so their answers belong to the moment after the last command.
class Frame_Animations : public ::testing::Test {
protected:
    Frame_Animations() : game("Demo") {
        framestub::RegisterStubScreens(game.engine());
        game.Ok("scene StubHome");
    }
    bool PanelShown() { return Node(game, "Canvas/Panel")["active"]; }
    double BoxScale() { return Node(game, "Canvas/Panel/Box")["scale"][0]; }
    double PanelAlpha() { return Field(game, "Canvas/Panel", "CanvasGroup", "alpha"); }
    double IconScale(int i) { return Node(game, "Canvas/Icons/Icon" + std::to_string(i))["scale"][0]; }
    testsupport::GameHarness game;
};

TEST_F(Frame_Animations, OpenPanelPopsToFullSizeAndFadesIn) {
    game.Ok("click Canvas/OpenPanel");
    EXPECT_TRUE(PanelShown());
    // Right after the click the box must still be small; a panel that jumped straight to full size
    // would fail here.
    EXPECT_LT(BoxScale(), 0.75);
    game.Ok("wait 0.5");
    EXPECT_NEAR(BoxScale(), 1.0, 1e-4);
    EXPECT_NEAR(PanelAlpha(), 1.0, 1e-4);
}

TEST_F(Frame_Animations, AColourPickerStopsAtEightyFivePercent) {
    game.Ok("click Canvas/OpenPicker");
    game.Ok("wait 0.5");
    EXPECT_NEAR(BoxScale(), 0.85, 1e-4);
}

TEST_F(Frame_Animations, ClosingWhileOpeningEndsHidden) {
    game.Ok("click Canvas/OpenPanel");
    // Three frames leave the opening unfinished. The close must then win: an opening that ran on
    // would bring the scale and alpha back up after the panel was hidden.
    game.Ok("frames 3");
    game.Ok("click Canvas/ClosePanel");
    game.Ok("wait 0.6");
    EXPECT_FALSE(PanelShown());
    EXPECT_NEAR(PanelAlpha(), 0.0, 1e-4);
}

TEST_F(Frame_Animations, OpeningWhileClosingEndsShown) {
    game.Ok("click Canvas/OpenPanel");
    game.Ok("wait 0.5");
    game.Ok("click Canvas/ClosePanel");
    // The reverse case: a close that still finished after the new opening would hide a panel the
    // player has just asked for.
    game.Ok("frames 3");
    game.Ok("click Canvas/OpenPanel");
    game.Ok("wait 0.6");
    EXPECT_TRUE(PanelShown());
    EXPECT_NEAR(BoxScale(), 1.0, 1e-4);
    EXPECT_NEAR(PanelAlpha(), 1.0, 1e-4);
}

TEST_F(Frame_Animations, ShowIconsStartsEachIconPointThreeSecondsAfterThePrevious) {
    game.Ok("click Canvas/ShowIcons");
    // The click lands on the second frame; icon i starts 0.3 i s after it.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(IconScale(i), i == 0 ? IconScale(0) : 0.0) << i;
    game.Ok("frames 1");
    EXPECT_GT(IconScale(0), 0.0);
    // Icons 2, 3 and 4 start at 0.6, 0.9 and 1.2 s. Each check falls between two of these: 0.85 s
    // has icon 2 but not 3, and 1.12 s has icon 3 but not 4.
    game.Ok("wait 0.83");  // 0.85 s after the click
    EXPECT_GT(IconScale(2), 0.0);
    EXPECT_EQ(IconScale(3), 0.0);
    game.Ok("wait 0.27");  // 1.12 s
    EXPECT_GT(IconScale(3), 0.0);
    EXPECT_EQ(IconScale(4), 0.0);
    game.Ok("wait 0.1");  // 1.22 s: the last one has started
    EXPECT_GT(IconScale(4), 0.0);
    game.Ok("wait 1");
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(IconScale(i), 1.0, 1e-4) << i;
}

TEST_F(Frame_Animations, AFloatingDecorationHiddenMidAirComesBackFromItsStart) {
    // Relies on the first component being the one with anchoredPosition; index 1 is its y.
    double start = Node(game, "Canvas/Floater")["components"][0]["fields"]["anchoredPosition"][1];
    game.Ok("wait 1");
    auto y = [&] {
        return Node(game, "Canvas/Floater")["components"][0]["fields"]["anchoredPosition"][1].get<double>();
    };
    // Makes sure the floater really has left its start, since otherwise the check after hiding
    // would prove nothing.
    ASSERT_GT(y(), start + 10);
    game.Ok("click Canvas/ToggleFloater");  // hide mid-air
    // Hiding puts it back at once. If it stayed where it was, each hide and show would shift the
    // path it floats along.
    EXPECT_NEAR(y(), start, 0.05);
    game.Ok("click Canvas/ToggleFloater");  // show again
    game.Ok("wait 2");                      // the top of the float
    // Two seconds take it 50 up and two more bring it back down. The tolerance of 1 allows for
    // frames that miss the exact turning points.
    EXPECT_NEAR(y(), start + 50, 1.0);
    game.Ok("wait 2");
    EXPECT_NEAR(y(), start, 1.0);
}

}  // namespace
