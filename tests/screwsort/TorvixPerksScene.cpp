// The booster buttons played through the driver: the Drill's slot and cool-down, the per-level
// limit, locked buttons, the magnet's pull and its failure, the tool box's two boxes filled side
// by side and leaving together, and buying a booster with coins or for an advert.
#include <gtest/gtest.h>

#include <cmath>

#include "screwsort/Screw.h"
#include "TorvixRewardsSupport.h"

using namespace torvixtest;

namespace {
// A yellow box first with the given slots, then a red one; two ordinary yellow screws, two red.
LevelTemplate MagnetLevel(std::vector<BinderType> yellowSlots) {
    // A red screw is listed before each yellow one, so a pull of a yellow screw shows that the
    // box's colour was matched and not just the first screw taken. The two yellow screws match a
    // yellow box of two slots.
    return LooseLevel(
        {S(0, ColorName::Red), S(0, ColorName::Yellow), S(0, ColorName::Red), S(0, ColorName::Yellow)},
        {Box(ColorName::Yellow, std::move(yellowSlots)), Box(ColorName::Red, Plain(2))}, 5);
}
// Three boxes: red, blue, red; two screws each.
LevelTemplate ToolBoxLevel() {
    // Four red and two blue screws exactly fill the three boxes of two slots. The third box
    // matters too: it leaves a last box on which a further tool box must be refused.
    return LooseLevel(
        {S(0, ColorName::Red), S(0, ColorName::DarkBlue), S(0, ColorName::Red), S(0, ColorName::DarkBlue),
         S(0, ColorName::Red), S(0, ColorName::Red)},
        {Box(ColorName::Red, Plain(2)), Box(ColorName::DarkBlue, Plain(2)), Box(ColorName::Red, Plain(2))},
        5);
}
int BoosterEvents(GameHarness& g) { return static_cast<int>(Events(g, "gameplay_booster").size()); }
}  // namespace

TEST(Torvix_Perks, TheDrillAddsASlotAndCoolsDownForASecond) {
    // Level index 3 is shown as level 4, hence the id_level of 4 expected below. The 0 is the coin
    // balance, and the list seeds stored counts before the scene is read.
    Game game(RescueLevel(), 3, 0, {"TotalDrills int 2"});
    GameHarness& g = *game;
    ASSERT_TRUE(WaitForBoosterBar(g));
    EXPECT_EQ(PerkOf(g, "Drill")["qunatityText"], "2");
    EXPECT_EQ(PerkOf(g, "Drill")["perkUseLimit"], 4);  // 9 - 5 slots
    g.Ok("click Canvas/PerkBar/Drill");
    // Half a second falls inside the one-second cool-down, yet the slot and the stored count must
    // already have changed. The later 0.6 s brings the total to 1.1 s, just past its end.
    g.Ok("wait 0.5");
    json drill = PerkOf(g, "Drill");
    EXPECT_EQ(drill["qunatityText"], "1");
    EXPECT_TRUE(drill["coolingDown"].get<bool>());
    EXPECT_FALSE(drill["interactable"].get<bool>());
    EXPECT_EQ(BarSlots(g).size(), 6u);
    EXPECT_EQ(StoredInt(g, "TotalDrills"), 1);
    g.Ok("wait 0.6");
    drill = PerkOf(g, "Drill");
    EXPECT_FALSE(drill["coolingDown"].get<bool>());
    EXPECT_TRUE(drill["interactable"].get<bool>());
    const std::vector<json> used = Events(g, "gameplay_booster");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(Param(used[0], "id_booster"), 1);  // the Drill, sent 1-based
    EXPECT_EQ(Param(used[0], "id_level"), 4);
}

TEST(Torvix_Perks, AFifthDrillInOneLevelIsRefused) {
    Game game(RescueLevel(), 3, 0, {"TotalDrills int 9"});
    GameHarness& g = *game;
    ASSERT_TRUE(WaitForBoosterBar(g));
    // Each pause of 1.1 s outlasts the cool-down, so all four clicks count: 5 slots become 9 and 9
    // stored Drills become 5. The fifth click is therefore refused by the limit, not by an empty
    // stock or a button still cooling.
    for (int i = 0; i < 4; ++i) {
        g.Ok("click Canvas/PerkBar/Drill");
        g.Ok("wait 1.1");
    }
    EXPECT_EQ(BarSlots(g).size(), 9u);
    g.Ok("click Canvas/PerkBar/Drill");
    EXPECT_EQ(g.Ok("toast")["text"], "Already Maximum Used");
    // The pause gives a slot added late time to show up before the bar is counted again.
    g.Ok("wait 1");
    EXPECT_EQ(BarSlots(g).size(), 9u);
    EXPECT_EQ(StoredInt(g, "TotalDrills"), 5);
}

TEST(Torvix_Perks, LockedButtonsNameTheLevelToComplete) {
    // Index 1 is past the Drill's limit of 0 but not far enough for the other two boosters, so one
    // run shows both states. The magnets are seeded to prove that a locked button leaves them
    // alone.
    Game game(RescueLevel(), 1, 0, {"TotalMagnets int 3"});
    GameHarness& g = *game;
    ASSERT_TRUE(WaitForBoosterBar(g));
    EXPECT_FALSE(PerkOf(g, "Drill")["isLocked"].get<bool>());
    struct Case {
        const char* kind;
        const char* toast;
        const char* label;
    };
    for (const Case& c :
         {Case{"Magnet", "First Complete 3 Level", "3"}, Case{"ToolBox", "First Complete 4 Level", "4"}}) {
        const json perk = PerkOf(g, c.kind);
        EXPECT_TRUE(perk["isLocked"].get<bool>());
        EXPECT_TRUE(perk["lockShown"].get<bool>());
        EXPECT_EQ(perk["levellimitText"], c.label);
        EXPECT_EQ(perk["quantity"], 0);  // a locked button does not read its count
        g.Ok(std::string("click Canvas/PerkBar/") + c.kind);
        EXPECT_EQ(g.Ok("toast")["text"], c.toast);
    }
    // The button showed 0 while the store still holds 3, so neither the display nor the refused
    // click wrote the count back.
    EXPECT_EQ(StoredInt(g, "TotalMagnets"), 3);
}

TEST(Torvix_Perks, TheMagnetPullsTheFirstFittingScrewInCreationOrder) {
    Game game(MagnetLevel(Plain(2)), 3, 0, {"TotalMagnets int 1"});
    GameHarness& g = *game;
    ASSERT_TRUE(WaitForBoosterBar(g));
    // The magnet does nothing while the conveyor moves, so the board has to settle before the
    // click.
    ASSERT_TRUE(Settle(g));
    // The checks below take entry 0 as the first created yellow screw, so they depend on this list
    // being in creation order.
    const std::vector<ScrewView> yellow = OnBoard(g, "Yellow");
    ASSERT_EQ(yellow.size(), 2u);
    g.Ok("click Canvas/PerkBar/Magnet");
    g.Ok("wait 1.2");
    const std::map<int, ScrewView> now = Screws(g);
    EXPECT_FALSE(now.at(yellow[0].id).onBoard);
    EXPECT_EQ(now.at(yellow[0].id).parentName, "Slot");
    EXPECT_TRUE(now.at(yellow[1].id).onBoard);
    EXPECT_EQ(StoredInt(g, "TotalMagnets"), 0);
    const std::vector<json> used = Events(g, "gameplay_booster");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(Param(used[0], "id_booster"), 2);
}

TEST(Torvix_Perks, TheMagnetFailsWhenTheRightmostFreeSlotFindsNoScrew) {
    // A yellow box with an ordinary and a star slot, and no star-headed yellow screw left to find:
    // the shipped levels never leave such a board, so the fixture takes that screw away.
    Game game(LooseLevel({S(0, ColorName::Red), S(0, ColorName::Yellow), S(0, ColorName::Red),
                          S(0, ColorName::Yellow, BinderType::StartHead)},
                         {Box(ColorName::Yellow, {BinderType::General, BinderType::StartHead}),
                          Box(ColorName::Red, Plain(2))},
                         5),
              3, 0, {"TotalMagnets int 1"});
    GameHarness& g = *game;
    ASSERT_TRUE(WaitForBoosterBar(g));
    // Settling first also keeps the conveyor from being the reason for the failure tested here.
    ASSERT_TRUE(Settle(g));
    for (auto* screw : g.engine().FindObjectsOfType<screwsort::scene::Screw>())
        if (screw->binderType == BinderType::StartHead) g.engine().Destroy(&screw->gameObject());
    g.Ok("frames 1");
    const std::vector<ScrewView> yellow = OnBoard(g, "Yellow");
    ASSERT_EQ(yellow.size(), 1u);
    g.Ok("click Canvas/PerkBar/Magnet");
    g.Ok("wait 1.2");
    // The star slot is the rightmost free one and alone decides the outcome; the magnet does not
    // fall back to the ordinary slot, although this screw would fit it.
    EXPECT_TRUE(Screws(g).at(yellow[0].id).onBoard) << "the ordinary yellow screw is not pulled";
    EXPECT_EQ(StoredInt(g, "TotalMagnets"), 1) << "a failed magnet is not used up";
    EXPECT_EQ(BoosterEvents(g), 1) << "the use is logged even when it fails";
}

TEST(Torvix_Perks, MagnetAndToolBoxWaitWhileTheConveyorMoves) {
    Game game(MagnetLevel(Plain(2)), 3, 0, {"TotalMagnets int 1", "TotalToolBox int 1"});
    GameHarness& g = *game;
    ASSERT_TRUE(WaitForBoosterBar(g));
    ASSERT_TRUE(Settle(g));
    // Two taps fill the yellow box's two slots, which sends it off and sets the conveyor moving.
    for (const ScrewView& s : OnBoard(g, "Yellow")) Tap(g, s);
    // The clicks must land during the move, so the test waits for the state itself and not for a
    // fixed time.
    ASSERT_TRUE(WaitFor(
        g, [&] { return Manager(g)["boxState"] == "Moving"; }, 3, 1));
    g.Ok("click Canvas/PerkBar/Magnet");
    g.Ok("click Canvas/PerkBar/ToolBox");
    ASSERT_TRUE(Settle(g));
    EXPECT_EQ(StoredInt(g, "TotalMagnets"), 1);
    EXPECT_EQ(StoredInt(g, "TotalToolBox"), 1);
    // After the move the red box is current, so a magnet click that was merely postponed would
    // have pulled one of these two screws.
    EXPECT_EQ(OnBoard(g, "Red").size(), 2u);
    EXPECT_EQ(Manager(g)["currentBoxCount"], 1);
    // A click during the move is turned away before it is logged, unlike a magnet that runs and
    // finds no screw, which does log its use.
    EXPECT_EQ(BoosterEvents(g), 0);
}

TEST(Torvix_Perks, TheToolBoxFillsTwoBoxesThatLeaveTogether) {
    Game game(ToolBoxLevel(), 3, 0, {"TotalToolBox int 2"});
    GameHarness& g = *game;
    ASSERT_TRUE(WaitForBoosterBar(g));
    ASSERT_TRUE(Settle(g));
    g.Ok("click Canvas/PerkBar/ToolBox");
    // Read straight after the click, with no frame run in between, so the hold must be set by the
    // click itself.
    EXPECT_EQ(Hud(g)["canBoxComplete"], false);  // held back while the logo flies
    g.Ok("wait 2.5");
    Shot(g, "toolbox-two-boxes");
    json gm = Manager(g);
    EXPECT_EQ(gm["currentBoxCount"], 2);
    EXPECT_EQ(Hud(g)["canBoxComplete"], true);
    const float sx = gm["screenSize"][0].get<float>();
    // The boxes stand mirrored about the centre, the first on the positive side: a width of 7
    // would put them at 3 and -3.
    EXPECT_NEAR(Node(g, "Boxes/Box 0")["localPosition"][0].get<float>(), 3.0f / 7.0f * sx, 0.02f);
    EXPECT_NEAR(Node(g, "Boxes/Box 1")["localPosition"][0].get<float>(), -3.0f / 7.0f * sx, 0.02f);
    EXPECT_EQ(StoredInt(g, "TotalToolBox"), 1);
    // Screws of either colour go to their own box; once both are full they go together.
    TapEach(g, "DarkBlue", 1);
    TapEach(g, "Red", 1);
    TapEach(g, "DarkBlue", 1);
    TapEach(g, "Red", 1);
    ASSERT_TRUE(Settle(g));
    g.Ok("wait 1");
    gm = Manager(g);
    // The index goes from 0 straight to 2 because both boxes left as one step, and the single box
    // that follows is centred again.
    EXPECT_EQ(gm["currentBoxIndex"], 2);
    EXPECT_EQ(gm["currentBoxCount"], 1);
    EXPECT_FALSE(Node(g, "Boxes/Box 0")["active"].get<bool>());
    EXPECT_FALSE(Node(g, "Boxes/Box 1")["active"].get<bool>());
    EXPECT_NEAR(Node(g, "Boxes/Box 2")["localPosition"][0].get<float>(), 0.0f, 0.02f);
    // The last box has no next one: the tool box does nothing and costs nothing.
    g.Ok("click Canvas/PerkBar/ToolBox");  // the cool-down has long ended
    g.Ok("wait 2");
    EXPECT_EQ(Manager(g)["currentBoxCount"], 1);
    EXPECT_EQ(StoredInt(g, "TotalToolBox"), 1);
    // Two of the four red screws went into the first box, so these are the last two and they
    // finish the level.
    TapEach(g, "Red", 2);
    ASSERT_TRUE(WaitSequence(g, "complete"));
}

TEST(Torvix_Perks, ABoosterBoughtWithCoinsOrAnAdvertIsUsedAtOnce) {
    struct Case {
        const char* how;  // "coins", "full", "early"
        // Each case starts with 200 coins: buying at 150 leaves 50, while an advert costs nothing
        // however it ends.
        int coinsAfter;
        // True when the booster is granted and spent at once, which takes one of the two yellow
        // screws and closes the dialog.
        bool pulls;
    };
    for (const Case& c : {Case{"coins", 50, true}, Case{"full", 200, true}, Case{"early", 200, false}}) {
        SCOPED_TRACE(c.how);
        Game game(MagnetLevel(Plain(2)), 3, 200);
        GameHarness& g = *game;
        ASSERT_TRUE(WaitForBoosterBar(g));
        ASSERT_TRUE(Settle(g));
        EXPECT_TRUE(PerkOf(g, "Magnet")["counter0Shown"].get<bool>());
        g.Ok("click Canvas/PerkBar/Magnet");
        g.Ok("wait 0.5");
        json hud = Hud(g);
        EXPECT_TRUE(hud["buyPerksShown"].get<bool>());
        EXPECT_EQ(hud["headerText"], "Magnet");
        EXPECT_EQ(hud["perkPriceText"], "150");
        if (std::string(c.how) == "coins") {
            Shot(g, "buy-booster-dialog");
            g.Ok("click Canvas/BuyPerks/Box/Buttons/BuyButton");
        } else {
            // This sets how the next advert ends, so it must come before the click that starts it.
            g.Ok(std::string("ads next ") + c.how);
            g.Ok("click Canvas/BuyPerks/Box/Buttons/WatchAdButton");
        }
        g.Ok("wait 2");
        EXPECT_EQ(StoredInt(g, "TotalCoins"), c.coinsAfter);
        EXPECT_EQ(StoredInt(g, "TotalMagnets"), 0);  // granted and used, or never granted
        EXPECT_EQ(OnBoard(g, "Yellow").size(), c.pulls ? 1u : 2u);
        EXPECT_EQ(Hud(g)["buyPerksShown"], !c.pulls);
    }
}

TEST(Torvix_Perks, TooFewCoinsForABoosterKeepTheDialog) {
    // A balance of 100 is below the price of 150, so the purchase must fail without taking any
    // coins.
    Game game(MagnetLevel(Plain(2)), 3, 100);
    GameHarness& g = *game;
    ASSERT_TRUE(WaitForBoosterBar(g));
    g.Ok("click Canvas/PerkBar/Magnet");
    g.Ok("wait 0.5");
    g.Ok("click Canvas/BuyPerks/Box/Buttons/BuyButton");
    EXPECT_EQ(g.Ok("toast")["text"], "Not Enough Coins");
    EXPECT_EQ(StoredInt(g, "TotalCoins"), 100);
    EXPECT_TRUE(Hud(g)["buyPerksShown"].get<bool>());
    g.Ok("click Canvas/BuyPerks/Box/CloseButton");
    g.Ok("wait 0.6");
    EXPECT_FALSE(Hud(g)["buyPerksShown"].get<bool>());
}

TEST(Torvix_Perks, TheLockedSlotSellsADrillThatIsUsedAtOnce) {
    Game game(RescueLevel(), 2, 200);
    GameHarness& g = *game;
    ASSERT_TRUE(Settle(g));
    // The locked slot is an object in the scene and not a canvas button, so it is tapped at its
    // screen position.
    const json locked = Node(g, "WaitingBarParent/WaitingBar/ExtraSlot");
    ASSERT_TRUE(locked.is_object());
    g.Ok("tap " + std::to_string(locked["screen"][0].get<float>()) + " " +
         std::to_string(locked["screen"][1].get<float>()));
    g.Ok("wait 0.5");
    ASSERT_TRUE(Hud(g)["buyExtraSlotShown"].get<bool>());
    EXPECT_EQ(OnBoard(g).size(), 8u);  // the tap took no screw
    g.Ok("click Canvas/BuyExtraSlot/Box/BuyButton");
    g.Ok("wait 1");
    EXPECT_FALSE(Hud(g)["buyExtraSlotShown"].get<bool>());
    // The slot costs 100 of the 200 coins. The Drill it grants is spent at once, so the stored
    // count stays 0 while the bar grows from 5 slots to 6.
    EXPECT_EQ(StoredInt(g, "TotalCoins"), 100);
    EXPECT_EQ(StoredInt(g, "TotalDrills"), 0);
    EXPECT_EQ(BarSlots(g).size(), 6u);
}
