// The colouring screen as a careless player meets it: the back key while the day's gift shows
// keeps the player on the picture with the gift still to claim.
#include "ColoringSupport.h"

using namespace colouringtest;

TEST(ColoringSweep, BackWhileTheDaysGiftShowsKeepsThePictureAndTheGift) {
    // A player who came yesterday: today's gift is due.
    platform::Services s = testsupport::AnsweredServices();
    s.prefs->SetInt("FirstDay_Reward", 1);
    s.prefs->SetString("PreviousDateTime", "03/31/2027 10:00:00");
    GameHarness g("Demo", 1, std::move(s));
    g.Ok("pref set ShowTutorial int 0");
    g.Ok("clock set 2027-04-01T10:00");
    Open(g, 89, false);
    g.Run("wait 1");
    const json panel = g.Run("dump RewardCanvas/DailyRewardPanel 0");
    ASSERT_TRUE(panel["roots"][0]["activeInHierarchy"].get<bool>());
    g.Run("events");
    g.Ok("key back");
    g.Run("wait 2");
    const json events = g.Ok("events")["events"];
    for (const json& e : events) EXPECT_NE(e.value("event", ""), "change started") << e.dump();
    EXPECT_EQ(g.engine().activeSceneName(), "Coloring");
    EXPECT_TRUE(g.Run("dump RewardCanvas/DailyRewardPanel 0")["roots"][0]["activeInHierarchy"].get<bool>());
    // Claimed, the gift's hint and bucket are there and back leaves as usual.
    g.Ok("click RewardCanvas/DailyRewardPanel/Box/Claim");
    g.Run("wait 3");
    EXPECT_FALSE(g.Run("dump RewardCanvas/DailyRewardPanel 0")["roots"][0]["activeInHierarchy"].get<bool>());
    g.Ok("key back");
    for (int i = 0; i < 400 && g.engine().activeSceneName() != "List"; ++i) g.Run("frames 1");
    EXPECT_EQ(g.engine().activeSceneName(), "List");
}

TEST(ColoringSweep, ATapOnTheColourBarNeverColoursTheZoomedPictureUnderIt) {
    GameHarness g("Demo");
    g.Ok("pref set ShowTutorial int 0");
    Open(g, 17, false);
    g.Run("frames 2");
    g.Ok("pinch 540 900 200 900 0.6");  // zoomed in: the picture now runs under both bars
    g.Run("wait 0.5");
    const json bar = g.Run("dump Canvas/BottomBar 0")["roots"][0];
    const float x = bar["screen"][0], y = bar["screen"][1];
    // The bar's own strip: above its buttons, and right of its scrolling colours.
    for (const auto& [px, py] : {std::pair{x - 300, y - 118}, std::pair{x, y - 118}, std::pair{x + 510, y}}) {
        const json a = g.Ok("tap " + std::to_string(px) + " " + std::to_string(py));
        EXPECT_EQ(a["took"]["path"], "Canvas/BottomBar") << a.dump();
        g.Run("frames 2");
    }
    const json regions = Regions(g)["regions"];
    ASSERT_FALSE(regions.empty());
    for (const json& r : regions) EXPECT_FALSE(r["coloured"].get<bool>()) << r.dump();
}

TEST(ColoringSweep, TheFirstColoursSelectionRingShowsWhole) {
    GameHarness g("Demo");
    g.Ok("pref set ShowTutorial int 0");
    Open(g, 3, false);
    g.Run("wait 1");  // colour 0 is selected and has popped to 1.2
    const json ring = g.Run("dump Canvas/BottomBar/Viewport/ButtonList/0/SelectionOutline 0")["roots"][0];
    ASSERT_TRUE(ring["activeInHierarchy"].get<bool>()) << ring.dump();
    const json view = g.Run("dump Canvas/BottomBar/Viewport 0")["roots"][0];
    const float viewLeft = view["screen"][0].get<float>() - 860.0f / 2;
    const float ringLeft = ring["screen"][0].get<float>() - 156.0f * 1.2f / 2;
    EXPECT_GE(ringLeft, viewLeft) << "the strip's mask cuts the ring";
}
