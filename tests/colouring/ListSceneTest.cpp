// The picture list played as a player: cells and locks, unlocking by advert, like and share,
// the resume panel, and the whole loop through a picture and back with its thumbnail, the
// interstitial rule, sharing and the gallery save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "colouring/list/ListManager.h"
#include "colouring/share/ShareUpdated.h"
#include "frame/GlobalValues.h"
#include "platform/Device.h"
#include "tests/colouring/ColoringSupport.h"

namespace colouringtest {
namespace {

namespace fs = std::filesystem;
using colouring::ListManager;

constexpr const char* kContent = "Canvas/Viewport/Content/";

// The width in a PNG's header.
uint32_t PngWidth(const std::vector<uint8_t>& png) {
    return (uint32_t(png[16]) << 24) | (uint32_t(png[17]) << 16) | (uint32_t(png[18]) << 8) | png[19];
}

class ListTest : public ::testing::Test {
protected:
    // A player past the first picture's tutorial (it holds the screen's buttons while it runs).
    static platform::Services Played() {
        platform::Services s = testsupport::AnsweredServices();
        s.prefs->SetInt("ShowTutorial", 0);
        return s;
    }
    void SetUp() override { frame::GlobalValues::Country = "Default"; }
    void TearDown() override { frame::GlobalValues::Country.clear(); }

    static void AwaitList(GameHarness& g) {
        for (int i = 0; i < 600 && !(ListManager::instance && ListManager::instance->ready()); ++i)
            g.Run("frames 1");
        ASSERT_TRUE(ListManager::instance && ListManager::instance->ready());
        g.Ok("frames 2");
    }
    static json Cell(GameHarness& g, int n) {
        json a = g.Run("dump " + std::string(kContent) + std::to_string(n) + " 1");
        return a["roots"][0];
    }
    static std::string Tag(GameHarness& g, int n) { return Cell(g, n).value("tag", ""); }
    static bool ChildActive(GameHarness& g, int n, int child) {
        return Cell(g, n)["children"][child].value("active", false);
    }
    static bool Active(GameHarness& g, const std::string& path) {
        json a = g.Run("dump " + path + " 0");
        return a.value("ok", false) && a["roots"][0].value("activeInHierarchy", false);
    }
    static int ColouredCount(GameHarness& g) {
        const json r = Regions(g);
        int n = 0;
        for (const json& x : r["regions"]) n += x["coloured"].get<bool>();
        return n;
    }
    static std::string Scene(GameHarness& g) { return g.engine().activeSceneName(); }
    static int Count(const json& events, const std::string& type, const std::string& key,
                     const std::string& v) {
        int n = 0;
        for (const json& e : events["events"])
            if (e.value("type", "") == type && e.value(key, "") == v &&
                e.value("event", "shown") != "hidden" && e.value("event", "requested") != "ended")
                ++n;
        return n;
    }
    // Waits for a scene change through the overlay to finish.
    static void AwaitScene(GameHarness& g, const std::string& scene) {
        for (int i = 0; i < 600 && Scene(g) != scene; ++i) g.Run("frames 1");
        ASSERT_EQ(Scene(g), scene);
        g.Ok("wait 1.5");
    }
};

TEST_F(ListTest, CellsFollowTheOrderWithLocksByPosition) {
    GameHarness g("List", 1, Played());
    AwaitList(g);
    // Order "Default": 1, 14, 27, 40, 53, 66, 79, 91, ...; positions 2 and 3 unlock by like and
    // share, 6 and 7 by an advert; the mini-game cell sits in the second row.
    EXPECT_EQ(Tag(g, 1), "Unlock");
    EXPECT_EQ(Tag(g, 14), "Unlock");
    EXPECT_EQ(Tag(g, 27), "Like");
    EXPECT_EQ(Tag(g, 40), "Share");
    EXPECT_EQ(Tag(g, 53), "Unlock");
    EXPECT_EQ(Tag(g, 79), "Lock");
    EXPECT_EQ(Tag(g, 91), "Lock");
    EXPECT_TRUE(ChildActive(g, 79, 1) && ChildActive(g, 79, 2));
    EXPECT_FALSE(ChildActive(g, 27, 1));
    EXPECT_TRUE(ChildActive(g, 27, 2));
    EXPECT_EQ(Cell(g, 1)["children"].size(), 3u);
    json game = g.Run(std::string("dump ") + kContent + "Game 0");
    EXPECT_EQ(game["roots"][0].value("tag", ""), "Game");
    int pictures = 0;
    for (const auto& c : ListManager::instance->cells()) pictures += c.kind == colouring::CellKind::Picture;
    EXPECT_EQ(pictures, 102);
    // Only the cells near the view have their pictures yet.
    EXPECT_GT(ListManager::instance->thumbnailsLoaded(), 5);
    EXPECT_LT(ListManager::instance->thumbnailsLoaded(), 60);
}

// Scrolling the whole list and back: the cells far from the view let their pictures go (a list
// of 102 pictures keeps a few screens of them), and the cells come back with their pictures.
TEST_F(ListTest, ScrollingKeepsOnlyThePicturesNearTheView) {
    GameHarness g("List", 1, Played());
    AwaitList(g);
    auto picture = [&](int n) {
        const json image = g.Run("dump " + std::string(kContent) + std::to_string(n) + "/Image 0")["roots"][0];
        for (const json& c : image["components"])
            if (c.value("type", "") == "Image") return c["fields"].value("sprite", "");
        return std::string();
    };
    auto drag = [&](float fromY, float toY) {
        g.Ok("down 540 " + std::to_string(fromY));
        for (int k = 1; k <= 6; ++k) {
            g.Ok("frames 1");
            g.Ok("move 540 " + std::to_string(fromY + (toY - fromY) * float(k) / 6));
        }
        g.Ok("up 540 " + std::to_string(toY));
        g.Ok("wait 0.6");
    };
    g.Ok("wait 1");
    EXPECT_EQ(picture(1), "Preview 1");
    int mostHeld = 0;
    for (int i = 0; i < 30; ++i) {
        drag(1500, 500);
        mostHeld = std::max(mostHeld, ListManager::instance->thumbnailsHeld());
    }
    g.Ok("wait 1");
    EXPECT_NE(picture(1), "Preview 1") << "the top row's picture is let go far from the view";
    EXPECT_GT(ListManager::instance->thumbnailsLoaded(), 90) << "scrolled to the end";
    EXPECT_LT(mostHeld, 60);
    for (int i = 0; i < 30; ++i) drag(500, 1500);
    g.Ok("wait 1");
    EXPECT_EQ(picture(1), "Preview 1") << "back at the top, the picture shows again";
    EXPECT_EQ(picture(14), "Preview 14");
}

TEST_F(ListTest, UnlocksChangeOnlyTheCellAndSurviveARestart) {
    GameHarness g("List", 1, Played());
    AwaitList(g);
    g.Ok("ads set rewarded no");
    g.Ok("ads set rewardedInterstitial no");
    g.Run("events");
    g.Ok(std::string("click ") + kContent + "79");
    g.Ok("wait 0.5");
    EXPECT_TRUE(Active(g, "Panels/UnlockPanel"));
    g.Ok("click Panels/UnlockPanel/Panel/Watch");
    g.Ok("wait 0.5");
    EXPECT_EQ(Count(g.Run("events"), "toast", "text", "Ad Not Available"), 1);
    EXPECT_EQ(Tag(g, 79), "Lock");
    EXPECT_FALSE(Active(g, "Panels/UnlockPanel"));

    g.Ok("ads set rewarded yes");
    g.Ok(std::string("click ") + kContent + "79");
    g.Ok("wait 0.5");
    g.Ok("click Panels/UnlockPanel/Panel/Watch");
    g.Ok("wait 1");
    EXPECT_EQ(Tag(g, 79), "Unlock");
    EXPECT_FALSE(ChildActive(g, 79, 1));
    EXPECT_FALSE(ChildActive(g, 79, 2));
    EXPECT_EQ(PrefInt(g, "Image_Unlocked_79"), 1);
    EXPECT_EQ(Scene(g), "List");  // unlocking does not open the picture

    // Like and share: the link and the share go out, the cell opens, the picture does not.
    auto& device = static_cast<platform::ScriptedDevice&>(*g.services().device);
    g.Ok(std::string("click ") + kContent + "27");
    g.Ok(std::string("click ") + kContent + "40");
    g.Ok("wait 0.5");
    json rec = device.Recorded();
    ASSERT_EQ(rec.size(), 2u) << rec.dump();
    EXPECT_EQ(rec[0]["type"], "link");
    EXPECT_EQ(rec[1]["type"], "share");
    EXPECT_EQ(rec[1]["path"].get<std::string>().substr(rec[1]["path"].get<std::string>().size() - 14),
              "screenshot.png");
    EXPECT_EQ(Tag(g, 27), "Unlock");
    EXPECT_EQ(Tag(g, 40), "Unlock");
    EXPECT_TRUE(ChildActive(g, 27, 1) == false && ChildActive(g, 27, 2) == false);
    EXPECT_EQ(PrefInt(g, "Image_Unlocked_27"), 1);
    EXPECT_EQ(Scene(g), "List");

    // A fresh visit reads the unlocks back.
    g.Ok("scene List");
    AwaitList(g);
    EXPECT_EQ(Tag(g, 79), "Unlock");
    EXPECT_EQ(Tag(g, 27), "Unlock");
    EXPECT_EQ(Tag(g, 91), "Lock");
}

TEST_F(ListTest, WholeLoopThroughAPictureAndBack) {
    GameHarness g("Home", 1, Played());
    g.Ok("wait 1");
    g.Ok("goto List");
    AwaitList(g);
    // A fresh picture opens at once.
    g.Ok(std::string("click ") + kContent + "1");
    AwaitScene(g, "Coloring");
    json r = Regions(g);
    ASSERT_TRUE(r.value("loaded", false));
    for (int k = 0; k < 3; ++k) Colour(g, 0, k);
    g.Ok("click Canvas/TopBar/BackButton");
    AwaitScene(g, "List");
    AwaitList(g);
    const fs::path thumb = fs::path(g.dataDir()) / "Screenshots" / "1.png";
    EXPECT_TRUE(fs::exists(thumb));
    json pct = Pref(g, "Image_Percentage1");
    EXPECT_GT(pct.value("value", 0.0), 0.0);
    // The cell shows the thumbnail, not the drawn preview.
    json image = g.Run(std::string("dump ") + kContent + "1/Image 0")["roots"][0]["components"][1]["fields"];
    EXPECT_EQ(image.value("sprite", ""), thumb.string());

    // Resume keeps the coloured regions.
    g.Ok(std::string("click ") + kContent + "1");
    g.Ok("wait 0.5");
    EXPECT_TRUE(Active(g, "Panels/ResumePanel"));
    EXPECT_EQ(Scene(g), "List");
    g.Ok("click Panels/ResumePanel/Panel/Continue");
    AwaitScene(g, "Coloring");
    int coloured = ColouredCount(g);
    EXPECT_EQ(coloured, 3);

    // Back to the list, then start over: all white.
    g.Ok("click Canvas/TopBar/BackButton");
    AwaitScene(g, "List");
    AwaitList(g);
    g.Ok(std::string("click ") + kContent + "1");
    g.Ok("wait 0.5");
    g.Ok("click Panels/ResumePanel/Panel/StartOver");
    AwaitScene(g, "Coloring");
    coloured = ColouredCount(g);
    EXPECT_EQ(coloured, 0);

    // The list's back key goes home.
    g.Ok("click Canvas/TopBar/BackButton");
    AwaitScene(g, "List");
    g.Ok("key back");
    AwaitScene(g, "Home");
}

TEST_F(ListTest, LeavingAFreshPictureWritesNoThumbnail) {
    GameHarness g("List", 1, Played());
    AwaitList(g);
    g.Ok(std::string("click ") + kContent + "14");
    AwaitScene(g, "Coloring");
    g.Ok("click Canvas/TopBar/BackButton");
    AwaitScene(g, "List");
    EXPECT_FALSE(fs::exists(fs::path(g.dataDir()) / "Screenshots" / "14.png"));
    EXPECT_EQ(Pref(g, "Image_Percentage14").value("value", -1.0), 0.0);
}

TEST_F(ListTest, InterstitialFromTheSixthTapColouredRegion) {
    GameHarness g("List", 1, Played());
    AwaitList(g);
    g.Ok("ads set interstitial yes");
    // Five regions over the app's life: leaving brings no advert.
    g.Ok(std::string("click ") + kContent + "1");
    AwaitScene(g, "Coloring");
    for (int k = 0; k < 5; ++k) Colour(g, 0, k);
    EXPECT_EQ(PrefInt(g, "WantToShowAds"), 5);
    g.Run("events");
    g.Ok("click Canvas/TopBar/BackButton");
    AwaitScene(g, "List");
    EXPECT_EQ(Count(g.Run("events"), "ad", "ad", "interstitial"), 0);
    // The sixth: every later leaving shows one.
    g.Ok(std::string("click ") + kContent + "1");
    g.Ok("wait 0.5");
    g.Ok("click Panels/ResumePanel/Panel/Continue");
    AwaitScene(g, "Coloring");
    Colour(g, 0, 5);
    g.Run("events");
    g.Ok("click Canvas/TopBar/BackButton");
    AwaitScene(g, "List");
    EXPECT_GE(Count(g.Run("events"), "ad", "ad", "interstitial"), 1);
}

TEST_F(ListTest, ShareTwiceReusesOneFileAndGallerySaveToasts) {
    GameHarness g("List", 1, Played());
    AwaitList(g);
    g.Ok(std::string("click ") + kContent + "1");
    AwaitScene(g, "Coloring");
    auto& device = static_cast<platform::ScriptedDevice&>(*g.services().device);
    // Share and Save are on the finished bar: the done button shows it (and the video card,
    // closed first).
    auto finishedBar = [&g] {
        g.Ok("click Canvas/TopBar/DoneButton");
        g.Ok("wait 0.6");
        g.Ok("click Ads/VideoAd/Card/Close");
        g.Ok("wait 0.6");
    };
    finishedBar();
    g.Ok("click Canvas/FinishedBar/Share");
    g.Ok("wait 1");
    const auto first = device.LastImage();
    g.Ok("key back");  // back to colouring
    Colour(g, 0, 0);
    finishedBar();
    g.Ok("click Canvas/FinishedBar/Share");
    g.Ok("wait 1");
    const auto second = device.LastImage();
    json rec = device.Recorded();
    ASSERT_EQ(rec.size(), 2u) << rec.dump();
    EXPECT_EQ(rec[0]["path"], rec[1]["path"]);
    EXPECT_NE(rec[0]["text"].get<std::string>().find("Color, Relax and release your inner artist using "),
              std::string::npos);
    EXPECT_NE(first, second);  // the second share carries the second picture
    EXPECT_EQ(Scene(g), "Coloring");
    EXPECT_TRUE(Active(g, "Canvas/FinishedBar"));  // the bar is back after the capture

    g.Run("events");
    g.Ok("click Canvas/FinishedBar/SaveToGallery");
    g.Ok("wait 1");
    EXPECT_EQ(Count(g.Run("events"), "toast", "text", "Saved to Gallery "), 1);
    device.SetGalleryPermission(false);
    g.Ok("click Canvas/FinishedBar/SaveToGallery");
    g.Ok("wait 1");
    EXPECT_EQ(Count(g.Run("events"), "toast", "text", "Saved to Gallery "), 0);
    json all = device.Recorded();
    EXPECT_EQ(all.back()["type"], "gallery");
    EXPECT_FALSE(all.back()["granted"].get<bool>());
    g.Ok("key back");  // out of review, to the top bar's back button

    // Shares are taken closer in than thumbnails: the thumbnail has fewer pixels.
    g.Ok("click Canvas/TopBar/BackButton");
    AwaitScene(g, "List");
    std::ifstream f(fs::path(g.dataDir()) / "Screenshots" / "1.png", std::ios::binary);
    const std::vector<uint8_t> thumb((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_GT(thumb.size(), 24u);
    ASSERT_GT(second.size(), 24u);
    EXPECT_LT(PngWidth(thumb), PngWidth(second));
}

TEST_F(ListTest, CrossPromotionCellsShowDifferentAppsAndMoveOnWhenTapped) {
    GameHarness g("List", 1, Played());
    AwaitList(g);
    // The app each advert card shows (its inspector carries "cell" and "app").
    auto appOf = [&g](int cell) {
        json a = g.Run("dump " + std::string(kContent) + "Ads" + std::to_string(cell) + " 0");
        if (!a.value("ok", false)) return -1;
        for (const json& c : a["roots"][0]["components"])
            if (c["fields"].contains("cell")) return c["fields"].value("app", -1);
        return -1;
    };
    std::set<int> apps;
    int cells = 0;
    for (; appOf(cells) >= 0; ++cells) apps.insert(appOf(cells));
    EXPECT_GE(cells, 10);  // one every eighth slot of the 102 pictures
    EXPECT_EQ(apps.size(), size_t(cells)) << "no two cells show the same app";
    const int before = appOf(0);
    g.Ok(std::string("click ") + kContent + "Ads0");
    EXPECT_NE(appOf(0), before);
    EXPECT_EQ(apps.count(appOf(0)), 0u) << "it moves to an app no other cell shows";
    g.Ok(std::string("click ") + kContent + "Ads0");
    json links = g.Ok("links")["links"];
    ASSERT_EQ(links.size(), 2u) << links.dump();
    EXPECT_NE(links[0]["address"], links[1]["address"]);
    EXPECT_NE(links[0]["address"].get<std::string>().find("details?id="), std::string::npos);
    EXPECT_EQ(Scene(g), "List");
}

TEST_F(ListTest, WholeScreenShareAndClearingSavedScreenshots) {
    GameHarness g("List", 1, Played());
    AwaitList(g);
    auto& device = static_cast<platform::ScriptedDevice&>(*g.services().device);
    ASSERT_TRUE(colouring::ShareUpdated::Screenshot());
    json rec = device.Recorded();
    ASSERT_EQ(rec.size(), 1u);
    EXPECT_EQ(rec[0]["subject"], "Subject goes here");
    EXPECT_EQ(rec[0]["text"], "Hello world!");
    EXPECT_NE(rec[0]["path"].get<std::string>().find("_screenshot.png"), std::string::npos);

    // Only the PNG files directly in the data folder go; thumbnails and other files stay.
    const fs::path dir(g.dataDir());
    fs::create_directories(dir / "Screenshots");
    std::ofstream(dir / "a.png") << "x";
    std::ofstream(dir / "b.PNG.txt") << "x";
    std::ofstream(dir / "Screenshots" / "1.png") << "x";
    colouring::ShareUpdated::Clear_SavedScreenShots();
    EXPECT_FALSE(fs::exists(dir / "a.png"));
    EXPECT_TRUE(fs::exists(dir / "b.PNG.txt"));
    EXPECT_TRUE(fs::exists(dir / "Screenshots" / "1.png"));
}

}  // namespace
}  // namespace colouringtest
