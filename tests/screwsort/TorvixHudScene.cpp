// The HUD and result screens played through the driver: the coin counter's grouping, the
// complete screen's booster progress over the first wins and the random booster later on (kept
// across a restart), the booster handed out at the next level's start, and the failed sequence
// running while the game is frozen.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "TorvixRewardsSupport.h"

using namespace torvixtest;

namespace {
// Wins the level and waits until the progress bar has filled (it starts 3.4 s after the screen).
json WinAndFillProgress(GameHarness& g) {
    WinRescueLevel(g);
    g.Ok("wait 4.3");
    return Hud(g);
}
std::string TempDir() {
    std::random_device rd;
    return (std::filesystem::temp_directory_path() /
            ("torvix-hud-" + std::to_string(rd()) + std::to_string(rd())))
        .string();
}
}  // namespace

TEST(Torvix_Hud, CoinsShowWithGroupSeparators) {
    for (const auto& [coins, shown] :
         {std::pair{0, "0"}, std::pair{999, "999"}, std::pair{1234567, "1,234,567"}}) {
        Game game(RescueLevel(), 1, coins);
        EXPECT_EQ(CoinsShown(*game), shown);
    }
}

TEST(Torvix_Hud, TheFirstThreeWinsEarnDrillMagnetAndToolBox) {
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE("c = " + std::to_string(c));
        Game game(RescueLevel(), c - 1, 0);
        GameHarness& g = *game;
        const json hud = WinAndFillProgress(g);
        EXPECT_EQ(hud["spinBarText"], std::to_string(c) + " / " + std::to_string(c));
        EXPECT_FLOAT_EQ(hud["spinBarFill"].get<float>(), 1.0f);
        EXPECT_EQ(hud["progressImage"], c);
        EXPECT_TRUE(hud["rewardEarned"].get<bool>());
        EXPECT_EQ(StoredInt(g, "CurrentReward"), c);
        EXPECT_EQ(StoredInt(g, "AlreadyProgressAssigined"), 0);
        if (c == 1) Shot(g, "level-complete");
    }
}

TEST(Torvix_Hud, LaterWinsDrawABoosterKeptAcrossARestartUntilItsTarget) {
    const std::string dir = TempDir();
    int drawn = 0;
    {
        // c = 4: a booster is drawn and aims at level index 6.
        Game game(RescueLevel(), 3, 0, {}, dir);
        const json hud = WinAndFillProgress(*game);
        drawn = StoredInt(*game, "AlreadyProgressAssigined");
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, 3);
        EXPECT_EQ(StoredInt(*game, "AlreadyProgressAssiginedLevelNumber"), 6);
        EXPECT_EQ(hud["spinBarText"], "4 / 6");
        EXPECT_NEAR(hud["spinBarFill"].get<float>(), 4.0f / 6.0f, 1e-4);
        EXPECT_EQ(hud["progressImage"], drawn);
        EXPECT_FALSE(hud["rewardEarned"].get<bool>());
        EXPECT_EQ(StoredInt(*game, "CurrentReward"), 0);
    }
    {
        // The app closed and opened again: c = 5 keeps the drawn booster.
        Game game(RescueLevel(), 4, 0, {}, dir);
        const json hud = WinAndFillProgress(*game);
        EXPECT_EQ(hud["spinBarText"], "5 / 6");
        EXPECT_EQ(hud["progressImage"], drawn);
        EXPECT_EQ(StoredInt(*game, "AlreadyProgressAssigined"), drawn);
    }
    {
        // c = 6 reaches the target: the booster becomes the pending reward and the keys clear.
        Game game(RescueLevel(), 5, 0, {}, dir);
        const json hud = WinAndFillProgress(*game);
        EXPECT_EQ(hud["spinBarText"], "6 / 6");
        EXPECT_TRUE(hud["rewardEarned"].get<bool>());
        EXPECT_EQ(StoredInt(*game, "CurrentReward"), drawn);
        EXPECT_EQ(StoredInt(*game, "AlreadyProgressAssigined"), 0);
        EXPECT_EQ(StoredInt(*game, "AlreadyProgressAssiginedLevelNumber"), 0);
    }
    {
        // c = 7 starts again towards 9.
        Game game(RescueLevel(), 6, 0, {"CurrentReward int 0"}, dir);
        const json hud = WinAndFillProgress(*game);
        EXPECT_EQ(hud["spinBarText"], "7 / 9");
        EXPECT_EQ(StoredInt(*game, "AlreadyProgressAssiginedLevelNumber"), 9);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST(Torvix_Hud, TheEarnedBoosterArrivesAtTheNextLevelsStart) {
    // The Magnet was earned; the next level is its unlock level and the player has none.
    Game game(RescueLevel(), 2, 0, {"CurrentReward int 2", "TotalMagnets int 0"});
    GameHarness& g = *game;
    ASSERT_TRUE(WaitFor(
        g, [&] { return StoredInt(g, "CurrentReward") == 0; }, 6));
    g.Ok("wait 0.2");
    EXPECT_EQ(StoredInt(g, "TotalMagnets"), 2);  // the first one for unlocking, one earned
    EXPECT_EQ(PerkOf(g, "Magnet")["qunatityText"], "2");
    EXPECT_EQ(StoredInt(g, "TotalDrills"), 0);
}

TEST(Torvix_Hud, TheFailedSequencePlaysWhileTheGameIsFrozen) {
    Game game(RescueLevel(), 2, 40);
    GameHarness& g = *game;
    LoseRescueLevel(g);
    ASSERT_TRUE(WaitFor(
        g, [&] { return g.Ok("time")["timeScale"] == 0.0; }, 3));
    const double frozenAt = g.Ok("time")["time"];
    // The banner drops in and holds at 264, then leaves.
    ASSERT_TRUE(WaitFor(
        g, [&] { return std::abs(Hud(g)["outOfSpaceY"].get<float>() - 264.0f) < 1.0f; }, 2, 1));
    Shot(g, "level-failed-banner");
    ASSERT_TRUE(WaitSequence(g, "buySlots", 4));
    g.Ok("wait 1.2");
    Shot(g, "level-failed-offer");
    EXPECT_EQ(g.Ok("time")["time"], frozenAt);  // game time has not moved
    g.Ok("click Canvas/LevelFail/BuySlots/CloseButton");
    ASSERT_TRUE(WaitSequence(g, "failed", 2));
    g.Ok("wait 0.5");
    Shot(g, "level-failed-dialog");
    EXPECT_TRUE(Hud(g)["failedDialogShown"].get<bool>());
    EXPECT_FALSE(Hud(g)["buyslotsShown"].get<bool>());
}
