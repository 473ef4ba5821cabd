// [Spindar][Bot] Shipped levels won through the driver by a bot that reads the board from the
// dump and taps nuts as a player would.
#include "SpindarScene.h"

using namespace spindartest;

class SpindarBot : public ::testing::TestWithParam<int> {};

TEST_P(SpindarBot, WinsTheShippedLevel) {
    auto g = StartAt(GetParam());
    EXPECT_EQ(Controller(*g)["pictureNumber"], GetParam());
    ASSERT_TRUE(PlayToWin(*g));
    EXPECT_TRUE(WaitFor(
        *g, [&] { return FieldsOf(Node(*g, "GamePlayUI"), "GamePlayUI")["currentPanel"] == "WinPanel"; },
        30));
    EXPECT_EQ(Controller(*g)["unSolvedNuts"], 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, SpindarBot, ::testing::Values(0, 10, 50, 200));
