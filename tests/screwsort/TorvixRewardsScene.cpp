// Rewards, rescue, retries and skip played through the driver: the win's coins arriving one by
// one, the doubled reward for an advert, the extra waiting slot that saves a lost level, giving
// up, the skip advert watched or closed early, and the level and booster analytics.
#include <gtest/gtest.h>

#include <set>

#include "TorvixRewardsSupport.h"

using namespace torvixtest;

TEST(Torvix_Rewards, AWinClaimedCreditsOneCoinPerArrivingCoinAndTheNextLevelLoads2_5sLater) {
    Game game(RescueLevel(), 2, 50);
    GameHarness& g = *game;
    WinRescueLevel(g);
    EXPECT_EQ(Hud(g)["coinText"], "+10");
    EXPECT_EQ(CoinsShown(g), "50");
    ASSERT_TRUE(WaitFor(
        g, [&] { return Hud(g)["calimBtnShown"] == true; }, 4));
    g.Ok("wait 0.5");
    g.Ok("click Canvas/LevelComplete/Panel/ClaimButton");
    // Every frame's balance: it climbs through each value, one coin at a time.
    std::set<int> seen;
    for (int frame = 0; frame < 60 * 2; ++frame) {
        seen.insert(std::stoi(CoinsShown(g)));
        g.Run("frames 1");
    }
    EXPECT_EQ(seen, (std::set<int>{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}));
    EXPECT_EQ(StoredInt(g, "TotalCoins"), 60);
    EXPECT_EQ(Manager(g)["levelName"], "3");  // still the won level at 2 s
    g.Ok("wait 0.7");
    EXPECT_EQ(Manager(g)["levelName"], "4");
    EXPECT_EQ(Hud(g)["levelNumberText"], "Level 4");
    EXPECT_EQ(CoinsShown(g), "60");
}

TEST(Torvix_Rewards, TheDoubledRewardNeedsTheAdvertWatchedToItsEnd) {
    struct Case {
        const char* advert;  // how the advert ends, or "none" when none is ready
        int coinsAfter;      // after the doubled attempt, before any claim
        bool reloads;
    };
    for (const Case& c : {Case{"full", 70, true}, Case{"early", 50, false}, Case{"none", 50, false}}) {
        SCOPED_TRACE(c.advert);
        Game game(RescueLevel(), 2, 50);
        GameHarness& g = *game;
        if (std::string(c.advert) == "none") {
            g.Ok("ads set rewarded no");
            g.Ok("ads set rewardedInterstitial no");
        } else {
            g.Ok(std::string("ads next ") + c.advert);
        }
        WinRescueLevel(g);
        g.Ok("click Canvas/LevelComplete/Reward2XButton");
        if (std::string(c.advert) == "none") {
            const json toast = g.Ok("toast");
            EXPECT_EQ(toast["text"], "Ad Not Available");
            EXPECT_TRUE(toast["visible"].get<bool>());
        }
        g.Ok("wait 2.2");
        EXPECT_EQ(StoredInt(g, "TotalCoins"), c.coinsAfter);
        EXPECT_EQ(Hud(g)["coinText"], c.reloads ? "+20" : "+10");
        g.Ok("wait 1.5");
        EXPECT_EQ(Manager(g)["levelName"], c.reloads ? "4" : "3");
        if (c.reloads) continue;
        // The claim still works after a refused or unfinished advert.
        ASSERT_TRUE(WaitFor(
            g, [&] { return Hud(g)["calimBtnShown"] == true; }, 3));
        g.Ok("click Canvas/LevelComplete/Panel/ClaimButton");
        g.Ok("wait 3");
        EXPECT_EQ(Manager(g)["levelName"], "4");
        EXPECT_EQ(StoredInt(g, "TotalCoins"), 60);
    }
}

TEST(Torvix_Rewards, ALostLevelRescuedWithABoughtSlotIsThenWon) {
    Game game(RescueLevel(), 2, 200);
    GameHarness& g = *game;
    LoseRescueLevel(g);
    ASSERT_TRUE(WaitSequence(g, "buySlots"));
    EXPECT_EQ(g.Ok("time")["timeScale"], 0.0);
    g.Ok("wait 1.2");  // the offer slides in on unscaled time
    EXPECT_NEAR(Hud(g)["buyslotsY"].get<float>(), 10.0f, 0.5f);
    g.Ok("click Canvas/LevelFail/BuySlots/BuyButton");
    EXPECT_EQ(StoredInt(g, "TotalCoins"), 100);
    EXPECT_EQ(CoinsShown(g), "100");
    const json hud = Hud(g);
    EXPECT_FALSE(hud["levelFailShown"].get<bool>());
    EXPECT_EQ(g.Ok("time")["timeScale"], 1.0);
    EXPECT_TRUE(Manager(g)["canInteract"].get<bool>());
    // Parked again for a later failure.
    EXPECT_EQ(hud["outOfSpaceY"], 2200.0);
    EXPECT_EQ(hud["buyslotsY"], 1820.0);
    g.Ok("wait 0.6");
    EXPECT_EQ(BarSlots(g).size(), 6u);
    for (const json& slot : BarSlots(g)) EXPECT_FALSE(slot["glowShown"].get<bool>());
    WinRescueLevel(g);
    EXPECT_EQ(StoredInt(g, "currLevel"), 3);
}

TEST(Torvix_Rewards, TooFewCoinsForASlotKeepTheOfferThenTheFailedDialogGivesUp) {
    Game game(RescueLevel(), 2, 60);
    GameHarness& g = *game;
    LoseRescueLevel(g);
    ASSERT_TRUE(WaitSequence(g, "buySlots"));
    g.Ok("wait 1.2");
    g.Ok("click Canvas/LevelFail/BuySlots/BuyButton");
    EXPECT_EQ(g.Ok("toast")["text"], "Not Enough Coins");
    EXPECT_EQ(StoredInt(g, "TotalCoins"), 60);
    EXPECT_TRUE(Hud(g)["buyslotsShown"].get<bool>());
    // An advert closed early grants nothing either.
    g.Ok("ads next early");
    g.Ok("click Canvas/LevelFail/BuySlots/WatchAdButton");
    g.Ok("wait 2");
    EXPECT_TRUE(Hud(g)["buyslotsShown"].get<bool>());
    EXPECT_EQ(BarSlots(g).size(), 5u);
    g.Ok("click Canvas/LevelFail/BuySlots/CloseButton");
    ASSERT_TRUE(WaitSequence(g, "failed"));
    g.Ok("wait 0.5");
    g.Ok("click Canvas/LevelFail/FailedDialog/GiveUpButton");
    g.Ok("wait 1");
    EXPECT_EQ(Manager(g)["levelName"], "3");  // the same level again
    EXPECT_EQ(StoredInt(g, "currLevel"), 2);
    EXPECT_EQ(g.Ok("time")["timeScale"], 1.0);
}

TEST(Torvix_Rewards, AWatchedAdvertRescuesAndASecondLossOffersTheSlotAgain) {
    Game game(RescueLevel(), 2, 0);
    GameHarness& g = *game;
    LoseRescueLevel(g);
    ASSERT_TRUE(WaitSequence(g, "buySlots"));
    g.Ok("wait 1.2");
    g.Ok("ads next full");
    g.Ok("click Canvas/LevelFail/BuySlots/WatchAdButton");
    ASSERT_TRUE(WaitSequence(g, "none", 4));
    EXPECT_EQ(BarSlots(g).size(), 6u);
    // The sixth slot takes the sixth blue screw: lost again, and the banner comes from the top.
    TapEach(g, "DarkBlue", 1);
    ASSERT_TRUE(WaitFor(
        g, [&] { return Hud(g)["levelFailShown"] == true; }, 6));
    EXPECT_GT(Hud(g)["outOfSpaceY"].get<float>(), 264.0f);
    ASSERT_TRUE(WaitSequence(g, "buySlots"));
}

TEST(Torvix_Rewards, ANineSlotBarGoesStraightToTheFailedDialog) {
    // Eight slots and a Drill make nine; nine blue screws while the red box stands fill them, and
    // the bar cannot grow any further.
    std::vector<ScrewDef> screws(9, S(0, ColorName::DarkBlue));
    screws.push_back(S(0, ColorName::Red));
    screws.push_back(S(0, ColorName::Red));
    const LevelTemplate level =
        LooseLevel(screws,
                   {Box(ColorName::Red, Plain(2)), Box(ColorName::DarkBlue, Plain(3)),
                    Box(ColorName::DarkBlue, Plain(3)), Box(ColorName::DarkBlue, Plain(3))},
                   8);
    Game game(level, 1, 500, {"TotalDrills int 1"});
    GameHarness& g = *game;
    g.Ok("click Canvas/PerkBar/Drill");
    g.Ok("wait 1");
    ASSERT_EQ(BarSlots(g).size(), 9u);
    for (const ScrewView& s : OnBoard(g, "DarkBlue")) Tap(g, s);
    ASSERT_TRUE(WaitSequence(g, "failed"));
    EXPECT_FALSE(Hud(g)["buyslotsShown"].get<bool>());
    EXPECT_TRUE(Hud(g)["failedDialogShown"].get<bool>());
}

TEST(Torvix_Rewards, TheSkipAdvertMovesOnWhenWatchedAndBackWhenClosedEarly) {
    struct Case {
        int currLevel;
        const char* advert;
        int storedAfter;
    };
    // Displayed level 10 goes to 11 or back to 9 (the skip button shows on hard levels).
    for (const Case& c : {Case{9, "full", 10}, Case{9, "early", 8}, Case{4, "early", 3}}) {
        SCOPED_TRACE(std::to_string(c.currLevel) + " " + c.advert);
        Game game(RescueLevel(), c.currLevel, 0);
        GameHarness& g = *game;
        g.Ok(std::string("ads next ") + c.advert);
        ASSERT_TRUE(WaitFor(
            g,
            [&] {
                const json n = Node(g, "Canvas/SkipLevel");
                return n.is_object() && n["activeInHierarchy"] == true;
            },
            15));
        g.Ok("wait 1");  // it slides in
        g.Ok("click Canvas/SkipLevel/SkipLevelBtn");
        g.Ok("wait 3");
        EXPECT_EQ(StoredInt(g, "currLevel"), c.storedAfter);
        EXPECT_EQ(Hud(g)["levelNumberText"], "Level " + std::to_string(c.storedAfter + 1));
    }
}

TEST(Torvix_Rewards, ThreeLossesAndAWinCountTheAttempts) {
    Game game(RescueLevel(), 2, 0);
    GameHarness& g = *game;
    for (int loss = 0; loss < 3; ++loss) {
        LoseRescueLevel(g);
        ASSERT_TRUE(WaitSequence(g, "buySlots"));
        g.Ok("wait 1.2");
        g.Ok("click Canvas/LevelFail/BuySlots/CloseButton");
        ASSERT_TRUE(WaitSequence(g, "failed"));
        g.Ok("wait 0.5");
        g.Ok("click Canvas/LevelFail/FailedDialog/TryAgainButton");
        g.Ok("wait 1.5");
    }
    WinRescueLevel(g);
    ASSERT_TRUE(WaitFor(
        g, [&] { return Hud(g)["calimBtnShown"] == true; }, 4));
    g.Ok("wait 0.5");
    g.Ok("click Canvas/LevelComplete/Panel/ClaimButton");
    g.Ok("wait 3");

    const std::vector<json> starts = Events(g, "screw_start");
    ASSERT_EQ(starts.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Param(starts[static_cast<std::size_t>(i)], "id_level"), 3);
        EXPECT_EQ(Param(starts[static_cast<std::size_t>(i)], "play_count"), i + 1);
    }
    EXPECT_EQ(Param(starts[4], "id_level"), 4);
    EXPECT_EQ(Param(starts[4], "play_count"), 1);
    const std::vector<json> fails = Events(g, "screw_fail");
    ASSERT_EQ(fails.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Param(fails[i], "play_count"), static_cast<int>(i) + 1);
        EXPECT_EQ(Param(fails[i], "level_action"), 5);  // screws taken from the board
    }
    const std::vector<json> wins = Events(g, "screw_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(Param(wins[0], "play_count"), 4);
    EXPECT_EQ(Param(wins[0], "id_level"), 3);
    EXPECT_EQ(StoredInt(g, "PlayCount"), 1);
}
