// Where tapped screws go and what the conveyor does with them: box before bar, kinds, the
// leftmost free slot, taps while boxes move, feeding a new box, the full-bar warning, the loss
// test with an arriving box, the buy-slot flag, confetti before the win, and the reload's advert.
#include <gtest/gtest.h>

#include "TorvixScene.h"
#include "platform/Ads.h"
#include "screwsort/GameManager.h"

using namespace torvixtest;
using namespace screwsort;
using namespace screwsort::testing;

namespace {

const std::vector<BinderType> kStarMiddle{BinderType::General, BinderType::StartHead, BinderType::General};

int SlotScrew(const std::vector<json>& slots, std::size_t i) { return slots.at(i)["screw"]; }

// Red box [ordinary, star, ordinary], then green, then blue.
LevelTemplate ChoiceLevel() {
    return LooseLevel(
        {S(0, ColorName::Red), S(0, ColorName::Red), S(0, ColorName::Red, BinderType::StartHead),
         S(0, ColorName::Green), S(0, ColorName::Green), S(0, ColorName::DarkBlue), S(0, ColorName::DarkBlue),
         S(0, ColorName::DarkBlue)},
        {Box(ColorName::Red, kStarMiddle), Box(ColorName::Green, Plain(2)),
         Box(ColorName::DarkBlue, Plain(3))},
        5);
}

}  // namespace

TEST(Torvix_Conveyor, ScrewsTakeTheirKindOfSlotAndTheBarReusesAFreedMiddleSlot) {
    StreamingFolder folder({ChoiceLevel()});
    GameHarness game("Torvix");
    game.Ok("wait 1");
    const std::vector<ScrewView> red = OnBoard(game, "Red", "Genral");
    const ScrewView star = OnBoard(game, "Red", "StartHead").front();
    const std::vector<ScrewView> green = OnBoard(game, "Green");
    const std::vector<ScrewView> blue = OnBoard(game, "DarkBlue");

    Tap(game, star);  // skips the ordinary slot on its left
    Tap(game, red[0]);
    Tap(game, blue[0]);
    Tap(game, green[0]);
    Tap(game, blue[1]);
    ASSERT_TRUE(Settle(game));
    std::vector<json> box = BoxSlots(game, 0);
    EXPECT_EQ(SlotScrew(box, 0), red[0].id);
    EXPECT_EQ(SlotScrew(box, 1), star.id);
    EXPECT_EQ(SlotScrew(box, 2), -1);
    std::vector<json> bar = BarSlots(game);
    EXPECT_EQ(SlotScrew(bar, 0), blue[0].id);
    EXPECT_EQ(SlotScrew(bar, 1), green[0].id);
    EXPECT_EQ(SlotScrew(bar, 2), blue[1].id);

    // The red box closes; the green box comes in and takes the green screw from the middle slot.
    Tap(game, red[1]);
    ASSERT_TRUE(Settle(game));
    EXPECT_EQ(Manager(game)["currentBoxIndex"], 1);
    EXPECT_EQ(SlotScrew(BoxSlots(game, 1), 0), green[0].id);
    bar = BarSlots(game);
    EXPECT_EQ(SlotScrew(bar, 0), blue[0].id) << "screws of other colours stay where they are";
    EXPECT_EQ(SlotScrew(bar, 1), -1);
    EXPECT_EQ(SlotScrew(bar, 2), blue[1].id);
    Tap(game, blue[2]);
    ASSERT_TRUE(Settle(game));
    EXPECT_EQ(SlotScrew(BarSlots(game), 1), blue[2].id) << "the freed middle slot is the leftmost free one";
}

TEST(Torvix_Conveyor, TapsWhileBoxesMoveWaitInTheBarUntilTheNextChange) {
    StreamingFolder folder(
        {LooseLevel({S(0, ColorName::Red), S(0, ColorName::Red), S(0, ColorName::Red), S(0, ColorName::Red)},
                    {Box(ColorName::Red, Plain(2)), Box(ColorName::Red, Plain(2))}, 5)});
    GameHarness game("Torvix");
    // The plates pop in from 0.5 s, growing out of the board's centre; the first box arrives at
    // 0.7 s. The screw at the centre stands still meanwhile: it is the one tapped first.
    game.Ok("wait 0.6");
    std::vector<ScrewView> red = OnBoard(game, "Red");
    std::swap(red[0], red[2]);
    Tap(game, red[0]);  // the first box is still on its way in
    ASSERT_EQ(Manager(game)["boxState"], "Moving");
    ASSERT_TRUE(Settle(game));
    EXPECT_EQ(SlotScrew(BarSlots(game), 0), red[0].id);
    EXPECT_EQ(SlotScrew(BoxSlots(game, 0), 0), -1) << "the box arriving does not take waiting screws";
    for (ScrewView& s : red) s = Screws(game).at(s.id);  // where the grown plates hold them
    Tap(game, red[1]);
    Tap(game, red[2]);
    // The box closes and leaves 0.7 s later; a tap during the exchange waits in the bar too.
    ASSERT_TRUE(WaitFor(
        game, [&] { return Manager(game)["boxState"] == "Moving"; }, 2, 1));
    Tap(game, red[3]);
    game.Ok("frames 2");
    EXPECT_EQ(SlotScrew(BarSlots(game), 1), red[3].id);
    ASSERT_TRUE(WaitFor(
        game, [&] { return Hud(game)["sequence"] == "complete"; }, 8));
    // Both waiting screws went into the second box when it took over, left to right.
    const std::vector<json> second = BoxSlots(game, 1);
    EXPECT_EQ(SlotScrew(second, 0), red[0].id);
    EXPECT_EQ(SlotScrew(second, 1), red[3].id);
}

// The bar fills while the next box is on its way: only a box that takes a waiting screw saves
// the level; the warning shows on the last slot while the bar is full and goes when it feeds.
struct ReliefCase {
    ColorName second;  // colour of the box that comes in after the red one
    bool lost;
};

class Torvix_Relief : public ::testing::TestWithParam<ReliefCase> {};

TEST_P(Torvix_Relief, AnArrivingBoxOfAWaitingColourPreventsTheLoss) {
    const ReliefCase& c = GetParam();
    const ColorName third = c.second == ColorName::DarkBlue ? ColorName::Green : ColorName::DarkBlue;
    StreamingFolder folder(
        {LooseLevel({S(0, ColorName::Red), S(0, ColorName::Red), S(0, ColorName::DarkBlue),
                     S(0, ColorName::DarkBlue), S(0, ColorName::Green), S(0, ColorName::Green)},
                    {Box(ColorName::Red, Plain(2)), Box(c.second, Plain(2)), Box(third, Plain(2))}, 2)});
    GameHarness game("Torvix");
    game.Ok("wait 1");
    const std::vector<ScrewView> red = OnBoard(game, "Red");
    const std::vector<ScrewView> blue = OnBoard(game, "DarkBlue");
    ASSERT_EQ(red.size(), 2u);
    ASSERT_EQ(blue.size(), 2u);
    Tap(game, blue[0]);
    Tap(game, red[0]);
    Tap(game, red[1]);  // closes the red box when it lands
    game.Ok("frames 1");
    Tap(game, blue[1]);  // lands in the last waiting slot while the boxes move
    ASSERT_TRUE(WaitFor(
        game, [&] { return BarSlots(game).back()["screwLanded"] == true; }, 2, 1));
    EXPECT_EQ(Manager(game)["boxState"], "Moving");
    EXPECT_TRUE(BarSlots(game).back()["warningShown"].get<bool>());
    if (c.lost) {
        // A short bar can still grow: the loss offers one more slot first.
        EXPECT_TRUE(WaitFor(
            game, [&] { return Hud(game)["sequence"] == "buySlots"; }, 6));
        return;
    }
    game.Ok("wait 3");
    EXPECT_EQ(Hud(game)["sequence"], "none");
    EXPECT_EQ(Manager(game)["canInteract"], true);
    for (const json& slot : BarSlots(game)) {
        EXPECT_EQ(slot["screw"], -1) << "the blue box took both waiting screws";
        EXPECT_FALSE(slot["warningShown"].get<bool>());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Torvix_Relief,
                         ::testing::Values(ReliefCase{ColorName::DarkBlue, false},
                                           ReliefCase{ColorName::Green, true}));

class Torvix_BuySlots : public ::testing::TestWithParam<int> {};

TEST_P(Torvix_BuySlots, ALossWithMoreThanEightSlotsSkipsTheBuySlotOffer) {
    const int slots = GetParam();
    std::vector<ScrewDef> screws{S(0, ColorName::Red), S(0, ColorName::Red)};
    for (int i = 0; i < 9; ++i) screws.push_back(S(0, ColorName::DarkBlue));
    StreamingFolder folder(
        {LooseLevel(screws,
                    {Box(ColorName::Red, Plain(2)), Box(ColorName::DarkBlue, Plain(3)),
                     Box(ColorName::DarkBlue, Plain(3)), Box(ColorName::DarkBlue, Plain(3))},
                    8)});
    GameHarness game("Torvix");
    game.Ok("wait 1");
    // The ninth slot comes from the Drill or the rescue of a lost level.
    for (int i = 8; i < slots; ++i) scene::GameManager::instance()->AddWaitingSlotPerk();
    const std::vector<ScrewView> blue = OnBoard(game, "DarkBlue");
    for (int i = 0; i < slots; ++i) Tap(game, blue[static_cast<std::size_t>(i)]);
    const char* reached = slots > 8 ? "failed" : "buySlots";
    ASSERT_TRUE(WaitFor(
        game, [&] { return Hud(game)["sequence"] == reached; }, 8));
    EXPECT_EQ(Hud(game)["canShowBuySlots"], slots > 8);
}

INSTANTIATE_TEST_SUITE_P(Cases, Torvix_BuySlots, ::testing::Values(8, 9));

TEST(Torvix_Conveyor, ConfettiAtTheLastLidAndTheWinOnlyOnceThatBoxHasLeft) {
    StreamingFolder folder({LooseLevel(
        {S(0, ColorName::Red), S(0, ColorName::Red), S(0, ColorName::DarkBlue), S(0, ColorName::DarkBlue)},
        {Box(ColorName::Red, Plain(2)), Box(ColorName::DarkBlue, Plain(2))}, 5)});
    GameHarness game("Torvix");
    game.Ok("wait 1");
    for (const ScrewView& s : OnBoard(game, "Red")) Tap(game, s);
    ASSERT_TRUE(Settle(game));
    EXPECT_FALSE(Hud(game)["confattiOn"].get<bool>()) << "only the last box brings confetti";
    for (const ScrewView& s : OnBoard(game, "DarkBlue")) Tap(game, s);
    ASSERT_TRUE(WaitFor(
        game, [&] { return Hud(game)["confattiOn"] == true; }, 2, 1));
    const json atConfetti = Manager(game);
    EXPECT_FALSE(atConfetti["isGameComplete"].get<bool>());
    const json lastBox = Node(game, "Boxes/Box 1");
    EXPECT_TRUE(lastBox["active"].get<bool>());
    EXPECT_LT(lastBox["position"][0].get<float>(), 1.0f) << "the box has not left yet";
    ASSERT_TRUE(WaitFor(
        game, [&] { return Manager(game)["isGameComplete"] == true; }, 2, 1));
    EXPECT_FALSE(Node(game, "Boxes/Box 1")["active"].get<bool>()) << "won once the box is off screen";
    ASSERT_TRUE(WaitFor(
        game, [&] { return Hud(game)["sequence"] == "complete"; }, 3));
}

// Reloading shows an interstitial, except when the level index has become 1.
struct ReloadCase {
    int startLevel;
    bool advert;
};

class Torvix_Reload : public ::testing::TestWithParam<ReloadCase> {};

TEST_P(Torvix_Reload, InterstitialUnlessTheLevelIndexIsOne) {
    const ReloadCase& c = GetParam();
    StreamingFolder folder(Repeated(
        LooseLevel({S(0, ColorName::Red), S(0, ColorName::Red)}, {Box(ColorName::Red, Plain(2))}, 5), 3));
    auto game = StartAt(c.startLevel);
    game->Ok("wait 1");
    for (const ScrewView& s : OnBoard(*game, "Red")) Tap(*game, s);
    ASSERT_TRUE(WaitFor(
        *game, [&] { return Hud(*game)["calimBtnShown"] == true; }, 6));
    game->Ok("wait 0.5");
    game->Ok("click Canvas/LevelComplete/Panel/ClaimButton");
    game->Ok("wait 3");
    EXPECT_EQ(Manager(*game)["levelName"], std::to_string(c.startLevel + 2));
    int interstitials = 0;
    for (const json& e : game->services().scriptedAds->LogEntries())
        if (e["ad"] == "interstitial" && e["event"] == "requested") ++interstitials;
    EXPECT_EQ(interstitials, c.advert ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Torvix_Reload, ::testing::Values(ReloadCase{0, false}, ReloadCase{1, true}));
