// The board model: covered screws, plates that swing and fall, the conveyor, losing, solving.
#include <gtest/gtest.h>

#include "TestLevels.h"
#include "screwsort/rules/BoardSim.h"
#include "screwsort/rules/Solver.h"

using namespace screwsort;
using namespace screwsort::rules;
using namespace screwsort::testing;

// Creation order: A's screws are 0 and 1, B's are 2 and 3.
TEST(ScrewRules_Board, CoveredScrewWaitsUntilThePlateAboveHasFallen) {
    Board board(CoveredLevel());
    EXPECT_EQ(board.Tap(0), TapResult::Blocked);
    EXPECT_TRUE(board.OnBoard(0));
    EXPECT_EQ(board.Tap(2), TapResult::IntoBox);
    EXPECT_EQ(board.PlateState(1), PlateHold::Swinging);
    EXPECT_TRUE(board.IsBlocked(0));  // B hangs from screw 3 and may swing over it
    EXPECT_EQ(board.Tap(3), TapResult::IntoBox);
    EXPECT_EQ(board.PlateState(1), PlateHold::Falling);
    EXPECT_EQ(board.CurrentBoxIndex(), 1);  // the first box filled and left
    EXPECT_EQ(board.Tap(0), TapResult::IntoBox);
    EXPECT_EQ(board.Tap(0), TapResult::NotOnBoard);
    EXPECT_EQ(board.Tap(1), TapResult::IntoBox);
    EXPECT_EQ(board.Status(), LevelStatus::Won);
    EXPECT_EQ(board.Tap(1), TapResult::LevelOver);
}

TEST(ScrewRules_Board, PlateWithThreeScrewsStaysFixedAfterOne) {
    LayerDef low{8,
                 {SquarePlate("P", {0, 0}, 1.5, {{-1, 0}, {0, 0}, {1, 0}},
                              {S(0, ColorName::Red), S(1, ColorName::Red), S(2, ColorName::Red)})}};
    Board board(MakeLevel({low}, {Box(ColorName::Red, Plain(3))}, 3));
    board.Tap(0);
    EXPECT_EQ(board.PlateState(0), PlateHold::Fixed);
    board.Tap(1);
    EXPECT_EQ(board.PlateState(0), PlateHold::Swinging);
}

TEST(ScrewRules_Board, WaitingScrewsFeedTheNextBoxAndAFullBarLoses) {
    Board winnable(DigLevel(3));  // Low: 0, 1 (red); High: 2, 3 (green)
    EXPECT_EQ(winnable.Tap(0), TapResult::Blocked);
    EXPECT_EQ(winnable.Tap(2), TapResult::IntoWaitingBar);
    EXPECT_EQ(winnable.Tap(3), TapResult::IntoWaitingBar);
    EXPECT_EQ(winnable.FreeWaitingSlots(), 1);
    EXPECT_EQ(winnable.Tap(0), TapResult::IntoBox);
    EXPECT_EQ(winnable.Tap(1), TapResult::IntoBox);
    // The red box left, the green one came and took both waiting greens, and it was the last.
    EXPECT_EQ(winnable.Status(), LevelStatus::Won);
    EXPECT_EQ(winnable.FreeWaitingSlots(), 3);

    Board tight(DigLevel(2));
    tight.Tap(2);
    EXPECT_EQ(tight.Status(), LevelStatus::Playing);
    tight.Tap(3);
    EXPECT_EQ(tight.Status(), LevelStatus::Lost);  // full bar, the box still wants red
    EXPECT_EQ(tight.Tap(0), TapResult::LevelOver);
}

TEST(ScrewRules_Board, StateKeyIgnoresWhichWaitingSlotHoldsWhat) {
    // Two orders that leave the same screws on the board and the same colours waiting.
    LayerDef low{8,
                 {SquarePlate("P", {0, 0}, 2.0, {{-1, 0}, {0, 0}, {1, 0}},
                              {S(0, ColorName::Green), S(1, ColorName::Yellow), S(2, ColorName::Red)})}};
    const LevelTemplate level = MakeLevel(
        {low},
        {Box(ColorName::Red, Plain(3)), Box(ColorName::Green, Plain(2)), Box(ColorName::Yellow, Plain(2))},
        4);
    Board a(level), b(level);
    a.Tap(0);
    a.Tap(1);
    b.Tap(1);
    b.Tap(0);
    EXPECT_NE(a.WaitingSlots()[0].screw->id, b.WaitingSlots()[0].screw->id);
    EXPECT_EQ(a.StateKey(), b.StateKey());
    a.Tap(2);
    EXPECT_NE(a.StateKey(), b.StateKey());
}

TEST(ScrewRules_Solver, FindsTheRouteThroughTheBarOrProvesThereIsNone) {
    const SolveResult won = Solve(DigLevel(3));
    ASSERT_TRUE(won.won);
    EXPECT_TRUE(ReplayWins(DigLevel(3), won.taps));
    EXPECT_EQ(won.taps.size(), 4u);

    const SolveResult lost = Solve(DigLevel(2));
    EXPECT_FALSE(lost.won);
    EXPECT_FALSE(lost.gaveUp);  // searched everything
    EXPECT_TRUE(lost.taps.empty());
}

TEST(ScrewRules_Solver, ReplayRefusesABlockedTap) {
    EXPECT_FALSE(ReplayWins(CoveredLevel(), {0, 2, 3, 1}));
    EXPECT_TRUE(ReplayWins(CoveredLevel(), {2, 3, 0, 1}));
}
