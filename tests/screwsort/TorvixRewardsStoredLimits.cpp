// Stored counters at and past the 32-bit limit (an old, damaged or edited store), played
// through the driver: the level shown, the coins of a win, the attempt counter and a bought
// booster all stay in their sane range instead of wrapping.
#include <gtest/gtest.h>

#include "TorvixRewardsSupport.h"

using namespace torvixtest;

namespace {
constexpr const char* kInt32Max = "2147483647";
}  // namespace

TEST(Torvix_StoredLimits, TheLevelReadsWithinItsRangeAndAWinDoesNotWrap) {
    struct Case {
        std::string stored;
        std::string shown;  // the HUD's level number
    };
    for (const Case& c : {Case{kInt32Max, "Level 1000000000"}, Case{"-7", "Level 1"}}) {
        SCOPED_TRACE(c.stored);
        Game game(RescueLevel(), 0, 0, {"currLevel int " + c.stored});
        GameHarness& g = *game;
        EXPECT_EQ(Hud(g)["levelNumberText"], c.shown);
        EXPECT_EQ(Manager(g)["loadError"], "");
    }
    Game game(RescueLevel(), 0, 0, {std::string("currLevel int ") + kInt32Max});
    GameHarness& g = *game;
    WinRescueLevel(g);
    ASSERT_TRUE(WaitSequence(g, "complete"));
    EXPECT_EQ(StoredInt(g, "currLevel"), 999'999'999);
    EXPECT_EQ(Hud(g)["levelNumberText"], "Level 1000000000");
}

TEST(Torvix_StoredLimits, CoinsAtTheLimitStayThereWhenAWinAddsMore) {
    Game game(RescueLevel(), 2, 0, {std::string("TotalCoins int ") + kInt32Max});
    GameHarness& g = *game;
    EXPECT_EQ(CoinsShown(g), "999,999,999");
    WinRescueLevel(g);
    ASSERT_TRUE(WaitFor(
        g, [&] { return Hud(g)["calimBtnShown"] == true; }, 4));
    g.Ok("wait 0.5");
    g.Ok("click Canvas/LevelComplete/Panel/ClaimButton");
    g.Ok("wait 2");
    EXPECT_EQ(StoredInt(g, "TotalCoins"), 999'999'999);
    EXPECT_EQ(CoinsShown(g), "999,999,999");
}

TEST(Torvix_StoredLimits, TheAttemptCounterDoesNotWrap) {
    Game game(RescueLevel(), 2, 0, {std::string("PlayCount int ") + kInt32Max});
    GameHarness& g = *game;
    const std::vector<json> starts = Events(g, "screw_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(Param(starts[0], "play_count"), 999'999'999);
    EXPECT_EQ(StoredInt(g, "PlayCount"), 999'999'999);
}

TEST(Torvix_StoredLimits, ANegativeBoosterCountReadsAsNoneSoABoughtOneIsUsed) {
    // Yellow box first; two yellow screws, two red: a bought magnet pulls one yellow screw.
    const LevelTemplate level = LooseLevel(
        {S(0, ColorName::Red), S(0, ColorName::Yellow), S(0, ColorName::Red), S(0, ColorName::Yellow)},
        {Box(ColorName::Yellow, Plain(2)), Box(ColorName::Red, Plain(2))}, 5);
    Game game(level, 3, 200, {"TotalMagnets int -5"});
    GameHarness& g = *game;
    ASSERT_TRUE(WaitForBoosterBar(g));
    ASSERT_TRUE(Settle(g));
    EXPECT_EQ(PerkOf(g, "Magnet")["quantity"], 0);
    g.Ok("click Canvas/PerkBar/Magnet");
    g.Ok("wait 0.5");
    ASSERT_TRUE(Hud(g)["buyPerksShown"].get<bool>());
    g.Ok("click Canvas/BuyPerks/Box/Buttons/BuyButton");
    g.Ok("wait 2");
    EXPECT_EQ(StoredInt(g, "TotalCoins"), 50);
    EXPECT_EQ(StoredInt(g, "TotalMagnets"), 0);
    EXPECT_EQ(OnBoard(g, "Yellow").size(), 1u);
}
