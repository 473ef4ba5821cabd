// The back key and the hard level's Skip as a player meets them on the puzzle screen: the back key
// acts when released and closes the open offer or booster dialog as its close button would; Skip
// leaves with the end of the level, so it cannot move the stored level on from a result screen.
#include <gtest/gtest.h>

#include "TorvixRewardsSupport.h"

using namespace torvixtest;

namespace {

bool SkipShowing(GameHarness& g) {
    const json n = Node(g, "Canvas/SkipLevel");
    return n.is_object() && n["activeInHierarchy"] == true;
}

std::string TapAt(GameHarness& g, const json& screen) {
    const json took = g.Ok("tap " + std::to_string(screen[0].get<float>()) + " " +
                           std::to_string(screen[1].get<float>()))["took"];
    return took.is_object() ? took["path"].get<std::string>() : std::string();
}

TEST(Torvix_Skip, GoneFromTheWinAndFailedScreensOfAHardLevel) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        Game game(RescueLevel(), 9, 0);  // displayed level 10: hard
        GameHarness& g = *game;
        ASSERT_TRUE(WaitFor(
            g, [&] { return SkipShowing(g); }, 15));
        g.Ok("wait 1.2");  // slid in
        const json where = Node(g, "Canvas/SkipLevel/SkipLevelBtn")["screen"];
        ASSERT_TRUE(where.is_array());
        if (win) {
            WinRescueLevel(g);
        } else {
            LoseRescueLevel(g);
            ASSERT_TRUE(WaitSequence(g, "buySlots"));
        }
        g.Ok("wait 1.5");
        Shot(g, win ? "hard-level-won" : "hard-level-lost");
        const int stored = StoredInt(g, "currLevel");
        EXPECT_EQ(stored, win ? 10 : 9);
        EXPECT_FALSE(SkipShowing(g));
        const json click = g.Run("click Canvas/SkipLevel/SkipLevelBtn");
        EXPECT_FALSE(click["ok"].get<bool>()) << click.dump();
        EXPECT_NE(TapAt(g, where), "Canvas/SkipLevel/SkipLevelBtn");
        g.Ok("wait 3");
        EXPECT_EQ(StoredInt(g, "currLevel"), stored) << "no level skipped from the result screen";
        const json feed = g.Ok("events");
        for (const json& e : feed["events"])
            EXPECT_NE(e.value("ad", ""), "rewarded") << "no skip advert offered: " << e.dump();
    }
}

TEST(Torvix_Skip, ALevelLostBeforeItShowedAndRescuedGoesOnWithoutIt) {
    Game game(RescueLevel(), 9, 100);
    GameHarness& g = *game;
    ASSERT_FALSE(SkipShowing(g));
    LoseRescueLevel(g);
    ASSERT_TRUE(WaitSequence(g, "buySlots"));
    g.Ok("wait 1.2");
    g.Ok("click Canvas/LevelFail/BuySlots/BuyButton");
    ASSERT_TRUE(WaitSequence(g, "none", 3)) << "rescued: the level goes on";
    g.Ok("wait 12");
    EXPECT_FALSE(SkipShowing(g));
}

TEST(Torvix_Skip, TheNextHardLevelBringsItBack) {
    Game game(RescueLevel(), 9, 0);
    GameHarness& g = *game;
    ASSERT_TRUE(WaitFor(
        g, [&] { return SkipShowing(g); }, 15));
    WinRescueLevel(g);
    g.Ok("wait 2.5");
    g.Ok("click Canvas/LevelComplete/Panel/ClaimButton");
    g.Ok("wait 3");  // the next level loads (11: not hard)
    g.Ok("pref set currLevel int 14");
    g.Ok("scene Torvix");  // displayed level 15: hard again
    EXPECT_FALSE(SkipShowing(g));
    ASSERT_TRUE(WaitFor(
        g, [&] { return SkipShowing(g); }, 15));
}

TEST(Torvix_BackKey, ClosesTheBoosterDialogOnReleaseAsItsCloseButtonWould) {
    Game game(RescueLevel(), 3, 100);
    GameHarness& g = *game;
    ASSERT_TRUE(WaitForBoosterBar(g));
    g.Ok("click Canvas/PerkBar/Magnet");
    g.Ok("wait 0.6");
    ASSERT_TRUE(Hud(g)["buyPerksShown"].get<bool>());
    g.Ok("key back down");
    g.Ok("wait 0.6");
    EXPECT_TRUE(Hud(g)["buyPerksShown"].get<bool>()) << "a press alone does nothing";
    Shot(g, "booster-dialog-before-back");
    g.Ok("key back up");
    g.Ok("wait 0.6");
    Shot(g, "booster-dialog-after-back");
    EXPECT_FALSE(Hud(g)["buyPerksShown"].get<bool>());
    EXPECT_EQ(StoredInt(g, "TotalCoins"), 100) << "closed, nothing bought";
    // Nothing open now: the puzzle screen itself does not take the back key.
    g.Ok("events");
    g.Ok("key back");
    g.Ok("wait 1");
    const json feed = g.Ok("events");
    for (const json& e : feed["events"]) EXPECT_NE(e["type"], "scene") << e.dump();
    EXPECT_EQ(g.Ok("time")["scene"], "Torvix");
    EXPECT_EQ(Hud(g)["sequence"], "none");
}

TEST(Torvix_BackKey, DeclinesTheExtraSlotOfferThenLeavesTheFailedDialogAlone) {
    Game game(RescueLevel(), 3, 0);
    GameHarness& g = *game;
    LoseRescueLevel(g);
    ASSERT_TRUE(WaitSequence(g, "buySlots"));
    g.Ok("wait 1.2");
    g.Ok("key back");
    ASSERT_TRUE(WaitSequence(g, "failed", 2)) << "as its close button: on to the failed dialog";
    g.Ok("wait 0.5");
    // The failed dialog has no close button: trying again or giving up is the player's choice.
    g.Ok("key back");
    g.Ok("wait 1");
    EXPECT_EQ(Hud(g)["sequence"], "failed");
    EXPECT_EQ(StoredInt(g, "currLevel"), 3);
}

}  // namespace
