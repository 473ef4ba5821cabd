// Dialogs as a player meets them: a tap anywhere outside a dialog's own buttons changes nothing
// under it, and every dialog keeps its buttons inside its panel and the level title in view.
#include <gtest/gtest.h>

#include <functional>

#include "TorvixRewardsSupport.h"

using namespace torvixtest;

namespace {

// A screen rectangle (reference pixels, y down) of a dumped UI node, from its centre and size.
struct ScreenRect {
    // The zero defaults matter: ScreenBox returns an empty rectangle at the origin when it cannot
    // read a node.
    float left = 0, top = 0, right = 0, bottom = 0;
    // Half a pixel of slack on each side absorbs float rounding: against a right edge of 400, a
    // box ending at 400.4 is inside and one ending at 400.6 is not.
    bool Inside(const ScreenRect& o) const {
        return left >= o.left - 0.5f && right <= o.right + 0.5f && top >= o.top - 0.5f &&
               bottom <= o.bottom + 0.5f;
    }
    // The comparisons are strict and have no slack, so rectangles that merely share an edge, such
    // as a bottom of 200 against a top of 200, do not overlap.
    bool Overlaps(const ScreenRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

std::ostream& operator<<(std::ostream& os, const ScreenRect& b) {
    return os << "[" << b.left << ", " << b.top << " .. " << b.right << ", " << b.bottom << "]";
}

// The size is scaled before it is halved around the centre: a 40 by 20 node at scale 2 centred on
// (100, 50) gives 60, 30 .. 140, 70. A missing node or one without a screen position yields the
// zero rectangle; a missing one also records a failure, but a non-fatal one, so the calling test
// goes on.
ScreenRect ScreenBox(GameHarness& g, const std::string& path) {
    const json node = Node(g, path);
    EXPECT_TRUE(node.is_object()) << path;
    if (!node.is_object() || !node["screen"].is_array()) return {};
    const json rect = FieldsOf(node, "RectTransform");
    const float w = rect["size"][0].get<float>() * node["scale"][0].get<float>();
    const float h = rect["size"][1].get<float>() * node["scale"][1].get<float>();
    const float x = node["screen"][0], y = node["screen"][1];
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

// Reads the state in the hierarchy, so a node under a hidden parent counts as inactive. A missing
// node gives false without failing the test.
bool ActiveNode(GameHarness& g, const std::string& path) {
    const json node = Node(g, path);
    return node.is_object() && node["activeInHierarchy"] == true;
}

// Taps by coordinates instead of by path, so that whatever lies over the node at that point can
// take the tap. The assertion ends only this helper, not the test that called it.
void TapAt(GameHarness& g, const std::string& path) {
    const json node = Node(g, path);
    ASSERT_TRUE(node.is_object() && node["screen"].is_array()) << path;
    g.Ok("tap " + std::to_string(node["screen"][0].get<float>()) + " " +
         std::to_string(node["screen"][1].get<float>()));
}

// Pops and drops have settled: the panel at `path` is at full size.
bool Popped(GameHarness& g, const std::string& path) {
    // The node is fetched again on each poll, and a missing or hidden one just keeps the wait
    // going. Only the x scale is compared, to within a thousandth of 1.
    return WaitFor(
        g,
        [&] {
            const json n = Node(g, path);
            return n.is_object() && n["activeInHierarchy"] == true &&
                   std::abs(n["scale"][0].get<float>() - 1.0f) < 1e-3f;
        },
        6);
}

}  // namespace

// Each case opens a dialog, taps something beneath it and then checks that the game state has not
// moved.
TEST(Torvix_Dialogs, ATapOutsideADialogsButtonsChangesNothingUnderIt) {
    // Two drills make a spent one visible as a count of 1, while having no magnets makes a click
    // on Magnet open the purchase dialog.
    const std::vector<std::string> stock = {"TotalDrills int 2", "TotalMagnets int 0"};
    struct Case {
        const char* name;
        std::function<void(GameHarness&)> open;  // opens the dialog
        std::function<void(GameHarness&)> tapUnder;
        std::function<void(GameHarness&)> expectUnchanged;
    };
    // The steps are void lambdas because ASSERT macros return from the function they stand in; a
    // failure here leaves only the lambda, and the loop below has to notice it.
    const auto openOffer = [](GameHarness& g) {
        LoseRescueLevel(g);
        ASSERT_TRUE(WaitSequence(g, "buySlots", 6));
        g.Ok("wait 1");
    };
    const auto openBuyMagnet = [](GameHarness& g) {
        ASSERT_TRUE(WaitForBoosterBar(g));
        ASSERT_TRUE(Settle(g));
        g.Ok("click Canvas/PerkBar/Magnet");
        g.Ok("wait 0.6");
        ASSERT_TRUE(Hud(g)["buyPerksShown"].get<bool>());
    };
    // The one-second wait gives a tap that got through time to take effect. A drill count still at
    // 2 means none was spent, and 5 waiting slots mean the bar was not extended.
    const auto drillsKept = [](GameHarness& g) {
        g.Ok("wait 1");
        EXPECT_EQ(StoredInt(g, "TotalDrills"), 2);
        EXPECT_EQ(Manager(g)["waitingSlots"], 5);
    };
    const std::vector<Case> cases = {
        {"the Drill under the buy-slots offer", openOffer,
         [](GameHarness& g) { TapAt(g, "Canvas/PerkBar/Drill"); }, drillsKept},
        {"the Drill under the win screen",
         [](GameHarness& g) {
             WinRescueLevel(g);
             g.Ok("wait 1");
         },
         [](GameHarness& g) { TapAt(g, "Canvas/PerkBar/Drill"); },
         [](GameHarness& g) {
             g.Ok("wait 1");
             EXPECT_EQ(StoredInt(g, "TotalDrills"), 2);
         }},
        {"a screw under the buy-booster dialog", openBuyMagnet,
         [](GameHarness& g) {
             const std::vector<ScrewView> board = OnBoard(g);
             // Guards the front() call below, which is undefined on an empty vector.
             ASSERT_FALSE(board.empty());
             Tap(g, board.front());
         },
         [](GameHarness& g) {
             g.Ok("wait 1");
             EXPECT_EQ(OnBoard(g).size(), 8u) << "no screw left the board";
             // Together with the full count of 8 on the board, this rules out a screw that is
             // already on its way.
             EXPECT_EQ(Manager(g)["flyingScrews"], 0);
         }},
        {"another booster under the buy-booster dialog", openBuyMagnet,
         [](GameHarness& g) { TapAt(g, "Canvas/PerkBar/ToolBox"); },
         [](GameHarness& g) {
             g.Ok("wait 0.6");
             // A tap reaching the ToolBox could have switched the dialog to that booster, so the
             // header and price must still be the Magnet's.
             EXPECT_EQ(Hud(g)["headerText"], "Magnet");
             EXPECT_EQ(Hud(g)["perkPriceText"], "150");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fourth level: drill, magnet and tool box are unlocked.
        Game game(RescueLevel(), 3, 500, stock);
        GameHarness& g = *game;
        c.open(g);
        // Without its dialog open, a case would tap the bare board and report misleading failures,
        // so the whole test stops here.
        if (::testing::Test::HasFatalFailure()) return;
        c.tapUnder(g);
        c.expectUnchanged(g);
    }
}

// One game is carried through losing, the slot offer, the failed dialog, a retry and a win, so
// each stage depends on the one before it having been reached.
TEST(Torvix_Dialogs, ButtonsStayInsideTheirPanelsAndTheTitleStaysInView) {
    // Level 10 is hard: its Skip button is up while the level is played.
    Game game(RescueLevel(), 9, 500);
    GameHarness& g = *game;
    LoseRescueLevel(g);
    ASSERT_TRUE(WaitSequence(g, "buySlots", 6));
    g.Ok("wait 1.2");  // the offer slides in
    Shot(g, "dialog-buy-slots");
    const ScreenRect offer = ScreenBox(g, "Canvas/LevelFail/BuySlots");
    for (const char* b : {"BuyButton", "WatchAdButton", "CloseButton"}) {
        // The close button may sit on the corner, but its centre is on the panel.
        const ScreenRect box = ScreenBox(g, std::string("Canvas/LevelFail/BuySlots/") + b);
        const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
        // A rectangle of no size lets Inside test a single point: a button spanning 380 to 420 on
        // a panel ending at 400 has its centre at 400 and passes, though its right edge would not.
        const ScreenRect centre{cx, cy, cx, cy};
        if (std::string(b) == "CloseButton")
            EXPECT_TRUE(centre.Inside(offer)) << b << " " << box << " off " << offer;
        else
            EXPECT_TRUE(box.Inside(offer)) << b << " " << box << " outside " << offer;
    }

    g.Ok("click Canvas/LevelFail/BuySlots/CloseButton");
    ASSERT_TRUE(WaitSequence(g, "failed", 3));
    ASSERT_TRUE(Popped(g, "Canvas/LevelFail/FailedDialog"));
    Shot(g, "dialog-failed");
    const ScreenRect failed = ScreenBox(g, "Canvas/LevelFail/FailedDialog");
    for (const char* b : {"TryAgainButton", "GiveUpButton"}) {
        const ScreenRect box = ScreenBox(g, std::string("Canvas/LevelFail/FailedDialog/") + b);
        EXPECT_TRUE(box.Inside(failed)) << b << " " << box << " outside " << failed;
    }

    g.Ok("click Canvas/LevelFail/FailedDialog/TryAgainButton");
    // The retried level must have replaced the fail screen and come to rest before the winning
    // moves are played on it.
    ASSERT_TRUE(WaitFor(
        g, [&] { return Hud(g)["levelFailShown"] == false && Settled(Manager(g)); }, 8));
    WinRescueLevel(g);
    ASSERT_TRUE(Popped(g, "Canvas/LevelComplete/Panel"));
    // The claim button and the doubled reward arrive last.
    ASSERT_TRUE(WaitFor(
        g, [&] { return Hud(g)["calimBtnShown"] == true; }, 8));
    ASSERT_TRUE(Popped(g, "Canvas/LevelComplete/Panel/ClaimButton"));
    Shot(g, "dialog-complete-hard");
    const ScreenRect title = ScreenBox(g, "Canvas/LevelTitle");
    const std::vector<std::string> parts = {
        "Canvas/LevelComplete/Panel", "Canvas/LevelComplete/Panel/Ribbon", "Canvas/LevelComplete/Progress",
        "Canvas/LevelComplete/CoinReward", "Canvas/LevelComplete/Reward2XButton"};
    for (const std::string& p : parts) {
        const ScreenRect box = ScreenBox(g, p);
        EXPECT_FALSE(box.Overlaps(title)) << p << " " << box << " hides the level title " << title;
        // The Skip button counts only while it is showing, since a hidden one cannot be covered.
        if (ActiveNode(g, "Canvas/SkipLevel/SkipLevelBtn")) {
            const ScreenRect skip = ScreenBox(g, "Canvas/SkipLevel/SkipLevelBtn");
            EXPECT_FALSE(box.Overlaps(skip)) << p << " " << box << " under the Skip button " << skip;
        }
    }
    const ScreenRect panel = ScreenBox(g, "Canvas/LevelComplete/Panel");
    const ScreenRect claim = ScreenBox(g, "Canvas/LevelComplete/Panel/ClaimButton");
    EXPECT_TRUE(claim.Inside(panel)) << claim << " outside " << panel;
    // Everything on the complete screen stays above the booster bar's top edge.
    const ScreenRect bar = ScreenBox(g, "Canvas/PerkBar");
    // With y running down, a part is above the bar when its bottom is at most the bar's top;
    // touching is allowed.
    for (const std::string& p : parts) EXPECT_LE(ScreenBox(g, p).bottom, bar.top) << p;
}

// The empty magnet stock is what turns the click into a purchase offer.
TEST(Torvix_Dialogs, TheBuyBoosterDialogKeepsItsButtonsInside) {
    Game game(RescueLevel(), 3, 500, {"TotalMagnets int 0"});
    GameHarness& g = *game;
    ASSERT_TRUE(WaitForBoosterBar(g));
    g.Ok("click Canvas/PerkBar/Magnet");
    ASSERT_TRUE(Popped(g, "Canvas/BuyPerks/Box"));
    Shot(g, "dialog-buy-booster");
    const ScreenRect box = ScreenBox(g, "Canvas/BuyPerks/Box");
    // The buttons sit under an intermediate Buttons node, but they are measured against the whole
    // Box.
    for (const char* b : {"Buttons/BuyButton", "Buttons/WatchAdButton"}) {
        const ScreenRect button = ScreenBox(g, std::string("Canvas/BuyPerks/Box/") + b);
        EXPECT_TRUE(button.Inside(box)) << b << " " << button << " outside " << box;
    }
}
