// Advertising as a player meets it: the age gate on first start, the banner that keeps its strip
// free, app-open adverts on return, the cross-promotion cells and the video panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/ui/Button.h"
#include "frame/AdsCellView.h"
#include "frame/AdsManager.h"
#include "frame/VideoAdsManager.h"
#include "frame/ui/Kit.h"
#include "tests/frame/StubScreens.h"

using nlohmann::json;

namespace {

// Both constants are object paths as the harness commands take them. kOptions repeats kGate as its
// prefix, so moving the panel in the tree means changing both.
const char* const kGate = "Ads Scripts/AgeGate/AgePanel";
const char* const kOptions = "Ads Scripts/AgeGate/AgePanel/Question/Box/AgeSelection";

// A path that finds no node answers false, just like an inactive object. A check that something is
// hidden therefore says more when the same path is also seen active in the test, as the gate is
// below.
bool Active(testsupport::GameHarness& game, const std::string& path) {
    json n = framestub::Node(game, path);
    return !n.is_null() && n.value("activeInHierarchy", false);
}

// The reply is a copy of the log at the moment of the call, so a test has to call this again after
// further commands to see new entries.
json AdsLog(testsupport::GameHarness& game) { return game.Ok("ads log")["log"]; }

// Tells only that such an entry exists somewhere in the log, not how often or in which order. Each
// entry needs both keys, because reading a missing key from a const json object is undefined.
bool Logged(const json& log, const std::string& ad, const std::string& event) {
    for (const json& e : log)
        if (e["ad"] == ad && e["event"] == event) return true;
    return false;
}

// Saves a screenshot where SHOTS_DIR points, for looking at; nothing otherwise.
void Shot(testsupport::GameHarness& game, const std::string& name) {
    if (const char* dir = std::getenv("SHOTS_DIR"))
        game.Ok("screenshot " + std::string(dir) + "/" + name + ".png");
}

// The answer has to be in the prefs before the services go to the harness, since the game looks
// for it as it starts. Tests that are not about the gate use this to begin past it.
platform::Services Consented() {
    platform::Services s = platform::MakeTestServices();
    s.prefs->SetInt("AgeConsent", 1);
    return s;
}

TEST(Frame_AgeGate, FirstStartAsksAfterHalfASecondAndTheAnswerStartsTheAdverts) {
    testsupport::GameHarness game("Demo", 1, platform::MakeTestServices());
    // The two waits add up to 0.6 s and lie on either side of the half second, a tenth away from
    // it each time, so the exact frame on which the panel opens does not matter.
    game.Ok("wait 0.4");
    EXPECT_FALSE(Active(game, kGate)) << "not before half a second";
    game.Ok("wait 0.2");
    EXPECT_TRUE(Active(game, kGate));
    EXPECT_TRUE(Active(game, "Ads Scripts/AgeGate/ProfilePanel"));
    json log = AdsLog(game);
    // None of the advert service, the banner or the overlay may have begun while the question is
    // open. The log is printed on failure to show what started too early.
    EXPECT_FALSE(Logged(log, "service", "start")) << log.dump();
    EXPECT_FALSE(Logged(log, "banner", "shown"));
    EXPECT_EQ(framestub::Field(game, "AdOverlay", "AdOverlay", "bannerShown"), false);
    // Confirm does nothing until an age is chosen.
    EXPECT_FALSE(game.Run("click \"" + std::string(kGate) + "/Question/Box/Conform\"").value("ok", true));
    Shot(game, "age-gate");

    // Indices count same-named siblings from zero, so this is the second option. A bare "Option"
    // names the first one.
    game.Ok("click \"" + std::string(kOptions) + "/Option[1]\"");
    game.Ok("click \"" + std::string(kGate) + "/Question/Box/Conform\"");
    game.Ok("frames 3");
    EXPECT_EQ(game.Ok("pref get CurrentAge")["value"], 10);
    EXPECT_EQ(game.Ok("pref get AgeConsent")["value"], 1);
    log = AdsLog(game);
    EXPECT_TRUE(Logged(log, "service", "start")) << log.dump();
    EXPECT_TRUE(Logged(log, "banner", "shown"));
    EXPECT_EQ(framestub::Field(game, "AdOverlay", "AdOverlay", "bannerShown"), true);
    // The panel is not gone on the frame of the click; this gives it time to close.
    game.Ok("wait 0.3");
    EXPECT_FALSE(Active(game, kGate)) << "the gate closes";
}

TEST(Frame_AgeGate, ALaterStartSkipsTheGateAndShowsTheBannerAtOnce) {
    testsupport::GameHarness game("Demo", 1, Consented());
    game.Ok("frames 2");
    EXPECT_TRUE(Logged(AdsLog(game), "banner", "shown"));
    EXPECT_EQ(framestub::Field(game, "AdOverlay", "AdOverlay", "bannerShown"), true);
    // Waits well past the half second at which the gate would open, so that a late gate is caught
    // too.
    game.Ok("wait 2");
    EXPECT_FALSE(Active(game, kGate));
    // The panel check alone would also pass if the gate had opened and closed again; this field
    // shows it did not open at all.
    EXPECT_EQ(framestub::Field(game, "Ads Scripts", "AdManager", "ageGateOpened"), false);
}

TEST(Frame_AgeGate, ALaterOptionMovesTheCheckMarkAndStoresFifteen) {
    testsupport::GameHarness game("Demo", 1, platform::MakeTestServices());
    // Just past the half second, so the options are there to be clicked.
    game.Ok("wait 0.6");
    const std::string check0 = std::string(kOptions) + "/Option/Tick/Check";
    const std::string check3 = std::string(kOptions) + "/Option[3]/Tick/Check";
    game.Ok("click \"" + std::string(kOptions) + "/Option\"");
    EXPECT_TRUE(Active(game, check0));
    // The first option stores 10, the same as the second one in the first-start test, so the
    // stored age alone does not tell which option was picked.
    EXPECT_EQ(game.Ok("pref get CurrentAge")["value"], 10);
    game.Ok("click \"" + std::string(kOptions) + "/Option[3]\"");
    // Choosing another option has to clear the earlier mark, leaving one answer ticked.
    EXPECT_FALSE(Active(game, check0));
    EXPECT_TRUE(Active(game, check3));
    EXPECT_EQ(game.Ok("pref get CurrentAge")["value"], 15);
    // This pref takes the index of the option, 3, while CurrentAge takes the age that belongs to
    // it, 15.
    EXPECT_EQ(game.Ok("pref get MusicCollection")["value"], 3);
    // The profile shows the chosen age.
    json age = framestub::Node(game, "Ads Scripts/AgeGate/ProfilePanel/Profile/Age");
    // The Text is looked for by type because its place among the components is not fixed here. Its
    // content is compared as a string, not as a number.
    bool found = false;
    for (auto& c : age["components"])
        if (c["type"] == "Text") found = found || c["fields"]["text"] == "15";
    EXPECT_TRUE(found) << age.dump();
}

// The braces end each game before the next one starts, so a log never mixes entries from two runs.
TEST(Frame_Adverts, ReturningToTheForegroundShowsAnAppOpenAdvertOnceStarted) {
    {
        testsupport::GameHarness game("Demo", 1, Consented());
        // The adverts start in these frames; the return to the foreground only counts once they
        // have.
        game.Ok("frames 2");
        game.Ok("lifecycle background");
        // Going to the background must not ask for an advert; the request belongs to the return.
        EXPECT_FALSE(Logged(AdsLog(game), "appOpen", "requested"));
        game.Ok("lifecycle foreground");
        game.Ok("frames 2");
        EXPECT_TRUE(Logged(AdsLog(game), "appOpen", "shown")) << AdsLog(game).dump();
    }
    {
        // Before the age answer no advert is asked for.
        testsupport::GameHarness game("Demo", 1, platform::MakeTestServices());
        game.Ok("lifecycle background");
        game.Ok("lifecycle foreground");
        game.Ok("frames 2");
        // Checks for "requested" and not "shown", so that a request which never led to an advert
        // fails as well.
        EXPECT_FALSE(Logged(AdsLog(game), "appOpen", "requested"));
    }
    testsupport::GameHarness game("Demo");
    // An unknown lifecycle word must be refused. The default of true makes a reply without an "ok"
    // field fail the check instead of passing it.
    EXPECT_FALSE(game.Run("lifecycle sideways").value("ok", true));
}

// Every button of a screen, whole, above the banner's strip.
void ExpectButtonsAboveTheBanner(testsupport::GameHarness& game, const std::string& scene) {
    // Counts the buttons really measured; without the check on it at the end, a scene with no
    // buttons would pass.
    int seen = 0;
    for (eng::Button* b : game.engine().FindObjectsOfType<eng::Button>()) {
        const eng::GameObject& go = b->gameObject();
        // Climbs to the root of the tree, because buttons under AdOverlay belong to the banner's
        // own layer and may lie inside the strip.
        const eng::GameObject* top = &go;
        while (top->parent()) top = top->parent();
        if (top->name == "AdOverlay") continue;
        auto* rt = go.GetComponent<eng::RectTransform>();
        // Buttons without a screen point or a RectTransform cannot be measured; they are passed
        // over and not counted.
        std::optional<eng::Vec2> at = game.driver().screenPointOf(go);
        if (!rt || !at) continue;
        ++seen;
        // Screen y grows downwards, so the centre plus half the height is the lower edge, and 1920
        // - 150 + 0.5 = 1770.5 is the limit. A button 100 high centred at 1720 ends at 1770 and
        // passes; centred at 1721 it ends at 1771 and fails. The sum holds while one canvas unit
        // is one screen pixel.
        EXPECT_LE(at->y + rt->rect().h / 2, 1920 - 150 + 0.5f)
            << scene << ": " << go.name << " under " << (go.parent() ? go.parent()->name : "");
    }
    EXPECT_GT(seen, 0) << scene;
}

TEST(Frame_Adverts, TheBannerKeepsItsStripFreeOnEveryScreen) {
    testsupport::GameHarness game("Demo", 1, Consented());
    // Has to come before the loop, which loads StubHome by name.
    framestub::RegisterStubScreens(game.engine());
    game.Ok("frames 2");
    // The same 150 is written into the limit in ExpectButtonsAboveTheBanner; a new banner height
    // has to be changed in both places.
    EXPECT_FLOAT_EQ(game.engine().reservedBottom(), 150);
    for (const char* scene : {"Demo", "Torvix", "StubHome"}) {
        game.Ok(std::string("scene ") + scene);
        game.Ok("wait 1.5");
        ExpectButtonsAboveTheBanner(game, scene);
        Shot(game, std::string("banner-") + scene);
    }
    // A tap on the banner opens the advertised app's store page.
    game.Ok("tap 540 1850");
    json links = game.Ok("links")["links"];
    // Stops the test here when no link was opened, since back() on an empty array is undefined.
    ASSERT_FALSE(links.empty());
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means the address starts with this prefix.
    EXPECT_EQ(
        links.back()["address"].get<std::string>().rfind("https://play.google.com/store/apps/details?id=", 0),
        0u)
        << links.dump();
}

// A picture list stand-in: fifteen cross-promotion cells in a grid.
void BuildPromoList(eng::Engine& e) {
    namespace ui = frame::ui;
    eng::GameObject* canvas = ui::ScreenCanvas(e, "Canvas", 0);
    // The manager sits on the canvas itself, which is where the test below reads adsCells and
    // appsInUse.
    canvas->AddComponent<frame::AdsManager>();
    // Three columns by five rows: the remainder picks the column and the whole-number quotient the
    // row. Cell 7 is column 1, row 2, so it lies at x 190 + 350 = 540 and y -220 - 600 = -820.
    for (int cell = 0; cell < 15; ++cell)
        frame::MakeAdsCell(
            e, canvas, {ui::kTopLeft, {190 + 350.0f * (cell % 3), -220 - 300.0f * (cell / 3)}, {300, 270}},
            cell);
}

// Reads through the static instance, so it may be called only while a scene with an AdsManager is
// loaded. The 15 has to match the number of cells BuildPromoList makes.
std::vector<int> CellApps() {
    std::vector<int> apps;
    for (int cell = 0; cell < 15; ++cell) apps.push_back(frame::AdsManager::instance->AppOf(cell));
    return apps;
}

TEST(Frame_CrossPromotion, TwoTapsOnACellOpenTwoStoresAndNoTwoCellsShareAnApp) {
    testsupport::GameHarness game("Demo", 1, Consented());
    game.engine().RegisterScene("PromoList", BuildPromoList);
    game.Ok("scene PromoList");
    game.Ok("frames 2");
    EXPECT_EQ(framestub::Field(game, "Canvas", "AdsManager", "adsCells"), 15);
    // Fifteen apps in use by fifteen cells means that no two cells share one from the start.
    EXPECT_EQ(framestub::Field(game, "Canvas", "AdsManager", "appsInUse"), 15);
    Shot(game, "promo-cells");
    // Each tap opens the store of the app on show and moves the cell on to another, which is why
    // the two links must differ.
    for (int tap = 0; tap < 2; ++tap) game.Ok("click Canvas/Ads4");
    json links = game.Ok("links")["links"];
    // Guards the two indexed reads that follow.
    ASSERT_EQ(links.size(), 2u) << links.dump();
    EXPECT_NE(links[0]["address"], links[1]["address"]);
    for (const json& l : links)
        EXPECT_NE(l["address"].get<std::string>().find("details?id=com.torvixpuzzles."), std::string::npos);
    // Cell 4 skipped every app another cell shows, wrapping past the last.
    for (int tap = 0; tap < 40; ++tap) {
        game.Ok("click Canvas/Ads4");
        // The apps are read afresh after every tap. A set drops duplicates, so the sizes match
        // only while all fifteen are distinct; checking inside the loop names the tap that broke
        // it.
        std::vector<int> apps = CellApps();
        EXPECT_EQ(std::set<int>(apps.begin(), apps.end()).size(), apps.size()) << "tap " << tap;
    }
    // The cell's own field, the manager and the stored pref all have to name the same app, or the
    // cell would come back with another one on a later visit.
    EXPECT_EQ(framestub::Field(game, "Canvas/Ads4", "AdsCell", "app"), frame::AdsManager::instance->AppOf(4));
    EXPECT_EQ(game.Ok("pref get Ads4")["value"], frame::AdsManager::instance->AppOf(4));
}

TEST(Frame_CrossPromotion, TheVideoPanelWobblesShowsAnAppAndOpensItsStore) {
    testsupport::GameHarness game("Demo", 1, Consented());
    game.Ok("frames 2");
    ASSERT_NE(frame::OpenVideoAd(), nullptr) << "the persistent Ads object carries the panel";
    game.Ok("wait 0.6");
    const std::string panel = "Ads/VideoAd";
    EXPECT_TRUE(Active(game, panel));
    EXPECT_TRUE(Active(game, "Ads/Shade"));
    const std::string name = framestub::Field(game, panel, "VideoAds", "appName");
    EXPECT_FALSE(name.empty());
    // Two samples half a second apart show movement without relying on the exact phase of the
    // wobble. The limit checked afterwards is 10, with a hundredth for rounding.
    const float r0 = framestub::Node(game, panel)["rotation"];
    game.Ok("wait 0.5");
    const float r1 = framestub::Node(game, panel)["rotation"];
    EXPECT_NE(r0, r1) << "it wobbles";
    EXPECT_LE(std::abs(r1), 10.01f);
    EXPECT_EQ(framestub::Field(game, "Ads/VideoAd/Card/Clip", "PromoClip", "playing"), true);
    Shot(game, "video-panel");
    game.Ok("click Ads/VideoAd/Card/Install");
    json links = game.Ok("links")["links"];
    // One link in total also shows that opening the panel and letting it run opened no store
    // without a click.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(links[0]["address"].get<std::string>().find("details?id=com.torvixpuzzles."),
              std::string::npos);
    // The back key has to take the shade away along with the panel, since a shade left behind
    // would still cover the screen.
    game.Ok("key back");
    game.Ok("wait 0.5");
    EXPECT_FALSE(Active(game, panel)) << "the back key closes it";
    EXPECT_FALSE(Active(game, "Ads/Shade"));
}

TEST(Frame_AnalyticsStart, AFailedDependencyCheckChangesNothingAndSaysWhy) {
    platform::Services s = platform::MakeTestServices();
    auto* analytics = dynamic_cast<platform::MemoryAnalytics*>(s.analytics.get());
    ASSERT_NE(analytics, nullptr);
    // Set before the harness takes the services, so that the check made at start already finds the
    // failure.
    analytics->SetDependencies({false, "services missing"});
    // The plain pointer is taken before the services are moved, because s no longer holds the
    // object afterwards. The object lives on inside the game, so the pointer is good only as long
    // as the game is.
    auto* crashes = s.crashes.get();
    testsupport::GameHarness game("Demo", 1, std::move(s));
    game.Ok("frames 2");
    EXPECT_EQ(framestub::Field(game, "Ads Scripts", "AdManager", "analyticsStatus"), "services missing");
    EXPECT_FALSE(crashes->IsStarted()) << "crash reports stay off";
    EXPECT_TRUE(game.services().analytics->CollectionEnabled())
        << "collection as it was (on, in the harness)";

    // The counterpart: with the default services crash reports do start, so their absence above
    // comes from the failed check.
    testsupport::GameHarness ok("Demo");
    ok.Ok("frames 2");
    EXPECT_TRUE(ok.services().crashes->IsStarted());
}

}  // namespace
