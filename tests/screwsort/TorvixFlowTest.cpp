// The level flow played through the driver: winning and losing, the conveyor, feeding, the
// warning, the loss test's relief by an arriving box, the confetti and the reload's advert.
#include <gtest/gtest.h>

#include "TestLevels.h"
#include "TorvixScene.h"
#include "platform/Ads.h"
#include "screwsort/rules/BoardSim.h"
#include "screwsort/rules/LevelBundle.h"

using namespace torvixtest;
using namespace screwsort;
using namespace screwsort::testing;

TEST(Torvix_LevelFlow, FirstLevelIsWonFromAFreshDataFolder) {
    GameHarness game("Torvix");
    json hud = Hud(game);
    EXPECT_EQ(hud["levelNumberText"], "Level 1");
    EXPECT_EQ(hud["screwBarText"], "0/6");
    EXPECT_EQ(Manager(game)["levelName"], "1");
    game.Ok("wait 1");
    // The solver's order, played by the screws' colours as a player reads the board.
    const BundleOpen open = LevelBundle::OpenFile(SCREWSORT_BUNDLE_PATH);
    ASSERT_TRUE(open.ok());
    const LevelTemplate level = *open.bundle->Load("1").level;
    rules::Board board(level);
    while (board.Status() == rules::LevelStatus::Playing) {
        const std::vector<int> free = board.TappableScrews();
        ASSERT_FALSE(free.empty());
        int pick = free.front();
        for (int id : free)
            if (board.FitsCurrentBox(id)) pick = id;
        board.Tap(pick);
        Tap(game, Screws(game).at(pick));
        ASSERT_TRUE(Settle(game));
    }
    ASSERT_TRUE(WaitFor(
        game, [&] { return Hud(game)["sequence"] == "complete"; }, 6));
    EXPECT_EQ(game.Ok("pref get currLevel")["value"], 1);
    EXPECT_EQ(Hud(game)["screwBarText"], "6/6");
    EXPECT_EQ(Hud(game)["totalScrewText"], "6");
    ASSERT_TRUE(WaitFor(
        game, [&] { return Hud(game)["calimBtnShown"] == true; }, 3));
    game.Ok("wait 0.5");  // the button pops in
    game.Ok("click Canvas/LevelComplete/Panel/ClaimButton");
    game.Ok("wait 3");
    EXPECT_EQ(Manager(game)["levelName"], "2");
    EXPECT_EQ(Hud(game)["levelNumberText"], "Level 2");
}

TEST(Torvix_LevelFlow, FillingTheWaitingBarLosesFreezesTimeAndRefusesTaps) {
    // Red box first; five blue screws can only wait; the sixth tap finds no room.
    StreamingFolder folder(
        {LooseLevel({S(0, ColorName::DarkBlue), S(0, ColorName::DarkBlue), S(0, ColorName::DarkBlue),
                     S(0, ColorName::DarkBlue), S(0, ColorName::DarkBlue), S(0, ColorName::DarkBlue),
                     S(0, ColorName::Red), S(0, ColorName::Red)},
                    {Box(ColorName::Red, Plain(2)), Box(ColorName::DarkBlue, Plain(3)),
                     Box(ColorName::DarkBlue, Plain(3))},
                    5)});
    GameHarness game("Torvix");
    game.Ok("wait 1");
    std::vector<ScrewView> blue = OnBoard(game, "DarkBlue");
    ASSERT_EQ(blue.size(), 6u);
    for (int i = 0; i < 5; ++i) Tap(game, blue[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(WaitFor(
        game, [&] { return Hud(game)["sequence"] == "buySlots"; }, 6));
    EXPECT_EQ(Manager(game)["canInteract"], false);
    EXPECT_EQ(game.Ok("time")["timeScale"], 0.0);
    for (const json& slot : BarSlots(game)) EXPECT_TRUE(slot["glowShown"].get<bool>());
    EXPECT_TRUE(BarSlots(game).back()["warningShown"].get<bool>());
    EXPECT_FALSE(Hud(game)["canShowBuySlots"].get<bool>());
    // Taps are refused now: the red screw stays where it is.
    const ScrewView red = OnBoard(game, "Red").front();
    Tap(game, red);
    game.Ok("wait 1");
    EXPECT_TRUE(Screws(game).at(red.id).onBoard);
    EXPECT_EQ(Manager(game)["allScrews"], 8);
    // Declining the extra slot leads to the failed dialog; try again replays the same level and the
    // button's tap does not reach the new board under it.
    game.Ok("wait 0.5");
    game.Ok("click Canvas/LevelFail/BuySlots/CloseButton");
    ASSERT_TRUE(WaitFor(
        game, [&] { return Hud(game)["sequence"] == "failed"; }, 2));
    game.Ok("wait 0.5");
    game.Ok("click Canvas/LevelFail/FailedDialog/TryAgainButton");
    game.Ok("wait 1");
    EXPECT_EQ(Manager(game)["levelName"], "1");
    EXPECT_EQ(OnBoard(game).size(), 8u);
    EXPECT_EQ(game.Ok("time")["timeScale"], 1.0);
}
