// The colouring screen with the app's adverts and gifts, played through the driver: the video card
// 2 s after a finished picture and from the done button, closed by back; the daily gift's hint and
// bucket; the finished bar's home and mini-game buttons leaving through the capture.
#include <filesystem>

#include "ColoringSupport.h"

using namespace colouringtest;

namespace {

namespace fs = std::filesystem;
constexpr int kSmall = 89;  // 20 regions in 7 colours

// Uses Run, so a path that does not exist gives null for the caller to judge and not a failed
// test.
json Node(GameHarness& g, const std::string& path) {
    json a = g.Run("dump \"" + path + "\" 0");
    return a.contains("roots") ? a["roots"][0] : json(nullptr);
}
// Looks at the state within the hierarchy, so an object under a hidden parent counts as hidden. So
// does a missing one.
bool Shown(GameHarness& g, const std::string& path) {
    json n = Node(g, path);
    return !n.is_null() && n.value("activeInHierarchy", false);
}
// Gives null both for a missing object and for an object without such a component.
json Component(GameHarness& g, const std::string& path, const std::string& type) {
    json n = Node(g, path);
    if (n.is_null()) return nullptr;
    for (const json& c : n["components"])
        if (c["type"] == type) return c["fields"];
    return nullptr;
}
// Needs the flag and the visible object together. False can therefore mean that only one of them
// is gone, which is why tests check Shown on its own after closing.
bool VideoOpen(GameHarness& g) {
    json v = Component(g, "Ads/VideoAd", "VideoAds");
    return !v.is_null() && v.value("open", false) && Shown(g, "Ads/VideoAd");
}
// A missing badge reads as empty text, which never equals a number.
std::string BadgeText(GameHarness& g, const std::string& button) {
    json t = Component(g, "Canvas/TopBar/" + button + "/Count/Text", "Text");
    return t.is_null() ? "" : t.value("text", "");
}

// The tutorial is switched off before the picture opens, so its steps do not gate the taps.
void Start(GameHarness& g, int n) {
    g.Ok("pref set ShowTutorial int 0");
    Open(g, n, false);
    g.Run("frames 2");
}
// Works from one listing taken at the start and skips regions that were coloured by then.
void ColourAll(GameHarness& g) {
    const json r = Regions(g);
    for (const json& x : r["regions"])
        if (!x["coloured"].get<bool>()) Colour(g, x["group"], x["label"]);
}
// Steps a frame at a time and gives up after 600, so a change that never comes fails and does not
// hang. The assertion leaves only this helper; the calling test runs on.
void AwaitScene(GameHarness& g, const std::string& scene) {
    for (int i = 0; i < 600 && g.engine().activeSceneName() != scene; ++i) g.Run("frames 1");
    ASSERT_EQ(g.engine().activeSceneName(), scene);
    g.Ok("wait 1.5");
}

TEST(ColoringAdverts, VideoCardTwoSecondsAfterAFinishedPictureThenBackClosesItFirst) {
    GameHarness g("Demo");
    Start(g, kSmall);
    ColourAll(g);
    ASSERT_EQ(Regions(g)["totalLayers"], 0);
    // The two waits bracket the 2 s: 1.5 is too early, and 1 more makes 2.5.
    g.Ok("wait 1.5");
    EXPECT_FALSE(VideoOpen(g)) << "not before 2 s";
    g.Ok("wait 1");
    EXPECT_TRUE(VideoOpen(g));
    // Pictures are written only when the variable names a folder.
    if (const char* dir = std::getenv("SHOTS_DIR"))
        g.Ok("screenshot " + std::string(dir) + "/coloring-video.png");
    // The back key takes the card away and leaves the player on the finished picture.
    g.Ok("key back");
    g.Ok("wait 0.6");
    EXPECT_FALSE(VideoOpen(g));
    EXPECT_FALSE(Shown(g, "Ads/VideoAd"));
    EXPECT_EQ(g.engine().activeSceneName(), "Coloring");
    EXPECT_TRUE(Shown(g, "Canvas/FinishedBar"));
}

TEST(ColoringAdverts, TheDoneButtonOpensTheCardAndBackClosesItWithReview) {
    GameHarness g("Demo");
    Start(g, kSmall);
    // One region of twenty leaves the picture unfinished, so the card can only come from the
    // button.
    Colour(g, 0, 0);
    g.Ok("click Canvas/TopBar/DoneButton");
    g.Ok("wait 0.5");
    EXPECT_TRUE(VideoOpen(g));
    EXPECT_EQ(Controller(g)["isDone"], true);
    // One press ends both the card and the review, unlike on a finished picture, where the
    // finished bar stays.
    g.Ok("key back");
    g.Ok("wait 0.6");
    EXPECT_FALSE(VideoOpen(g));
    EXPECT_FALSE(Shown(g, "Ads/VideoAd"));
    EXPECT_EQ(Controller(g)["isDone"], false);
    EXPECT_TRUE(Shown(g, "Canvas/TopBar"));
    EXPECT_EQ(g.engine().activeSceneName(), "Coloring");
}

TEST(ColoringAdverts, TheDailyGiftBringsAHintAndABucketOnce) {
    // The preferences are filled in before the services move into the game, so it starts with them
    // in place.
    platform::Services s = testsupport::AnsweredServices();
    s.prefs->SetInt("FirstDay_Reward", 1);
    s.prefs->SetString("PreviousDateTime", "03/09/2027 10:00:00");
    GameHarness g("Demo", 1, std::move(s));
    // One day after the stored visit; it must be set before the picture opens for the gift to be
    // due.
    g.Ok("clock set 2027-03-10T08:00");
    Start(g, kSmall);
    g.Ok("wait 1");
    ASSERT_TRUE(Shown(g, "RewardCanvas/DailyRewardPanel"));
    if (const char* dir = std::getenv("SHOTS_DIR"))
        g.Ok("screenshot " + std::string(dir) + "/coloring-daily.png");
    g.Ok("click RewardCanvas/DailyRewardPanel/Box/Claim");
    EXPECT_FALSE(g.Run("click RewardCanvas/DailyRewardPanel/Box/Claim").value("ok", true)) << "one claim";
    g.Ok("wait 4");
    EXPECT_FALSE(Shown(g, "RewardCanvas/DailyRewardPanel"));
    // One is added to the 4 a new player has, and the badges have to follow the stored numbers.
    EXPECT_EQ(PrefInt(g, "AvailableHints"), 5);
    EXPECT_EQ(PrefInt(g, "AvailableBuckets"), 5);
    EXPECT_EQ(BadgeText(g, "HintButton"), "5");
    EXPECT_EQ(BadgeText(g, "BucketButton"), "5");
    // The same day again: no gift.
    Start(g, kSmall);
    // Opened a second time with the clock on the same day, the screen must leave the panel hidden
    // and the hints at 5.
    g.Ok("wait 1");
    EXPECT_FALSE(Shown(g, "RewardCanvas/DailyRewardPanel"));
    EXPECT_EQ(PrefInt(g, "AvailableHints"), 5);
}

// Home (identifier 2) and Mini Games (identifier 4) both write the thumbnail and go home.
class ColoringFinishedBar : public ::testing::TestWithParam<const char*> {};

TEST_P(ColoringFinishedBar, LeavesHomeWithTheThumbnail) {
    GameHarness g("Demo");
    Start(g, kSmall);
    // Two regions are enough for a percentage above 0 without finishing the picture.
    Colour(g, 0, 0);
    Colour(g, 1, 0);
    g.Ok("click Canvas/TopBar/DoneButton");
    g.Ok("wait 0.5");
    g.Ok("key back");  // the card first, with review
    g.Ok("wait 0.6");
    // The first round ended with back, which also left the review. This one closes the card by its
    // own button, so the review stays and its buttons can be clicked.
    g.Ok("click Canvas/TopBar/DoneButton");
    g.Ok("wait 0.6");
    g.Ok("click Ads/VideoAd/Card/Close");
    g.Ok("wait 0.6");
    g.Ok(std::string("click ") + GetParam());
    AwaitScene(g, "Home");
    // The thumbnail is named by the picture's number, here 89.png.
    EXPECT_TRUE(fs::exists(fs::path(g.dataDir()) / "Screenshots" / (std::to_string(kSmall) + ".png")));
    EXPECT_GT(Pref(g, "Image_Percentage" + std::to_string(kSmall)).value("value", 0.0), 0.0);
}

// Each path runs as a test of its own with a new game.
INSTANTIATE_TEST_SUITE_P(Buttons, ColoringFinishedBar,
                         ::testing::Values("Canvas/FinishedBar/Home", "Canvas/MiniGameButton"));

}  // namespace
