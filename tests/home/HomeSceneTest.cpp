// The hub played as a player would: first and later visits, the mini-game menu's locks and marks,
// the music button, the links, the exit dialog.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/PersistentObjects.h"
#include "tests/home/HomeHarness.h"

using namespace hometest;

namespace {

// Plays the hub through a headless game: each test builds its own GameHarness, sends clicks, waits
// and preference writes as text commands, then reads back the scene, the stored preferences or the
// opened links. The waits are matched to the fades and entrances, so changing a duration in the
// hub can move a check out of its window. GlobalValues outlive a harness, which is why the fixture
// resets them before and after a test. Several tests leave a scene and arrive at another, to see
// what carries over.
class Home_Scene : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessValues(); }
    void TearDown() override { ResetProcessValues(); }
};

double AnchoredX(GameHarness& g, const std::string& path) {
    return Field(g, path, "RectTransform", "anchoredPosition")[0].get<double>();
}
double MinigameX(GameHarness& g) { return AnchoredX(g, "Canvas/Minigame"); }
// MinigamePos is a marker object in the scene, so the tests compare the button with it and need no
// fixed coordinate.
double RestingX(GameHarness& g) { return AnchoredX(g, "Canvas/MinigamePos"); }

void ExpectPersistentObjectsOnce(GameHarness& g) {
    // Roots are counted by name over the whole dump, so a scene load that built a second copy
    // would read 2 and a lost object 0.
    for (const char* name : {"Sound Manager", "Ads Scripts", "DontDestroyPanels"})
        EXPECT_EQ(RootsNamed(g, name), 1) << name;
}

TEST_F(Home_Scene, FirstVisitShowsTheMiniGameButtonInPlaceLaterVisitsPlayItsEntrance) {
    GameHarness g("Home");
    g.Ok("wait 0.5");
    EXPECT_EQ(Field(g, "Home", "Home", "entrancePlayed"), false);
    EXPECT_DOUBLE_EQ(MinigameX(g), RestingX(g));
    EXPECT_EQ(Pref(g, "Mini"), 1);
    EXPECT_EQ(g.engine().time().targetFrameRate, 30);
    EXPECT_EQ(g.engine().time().vSyncCount, 0);
    ExpectPersistentObjectsOnce(g);

    // Into the puzzle and back home through its home button.
    g.Ok("scene Torvix");
    g.Ok("wait 1");
    g.Ok("click ShellButtons/HomeButton");
    g.Ok("wait 1.1");
    ASSERT_EQ(Scene(g), "Home");
    EXPECT_EQ(Field(g, "Home", "Home", "entrancePlayed"), true);
    // Sampled 1.1 s after the tap on the home button, when the hub is loaded but the slide still
    // runs. One second later it must be over, so both waits depend on the lengths of the scene
    // change and the slide.
    const double mid = MinigameX(g);
    EXPECT_GT(mid, RestingX(g));  // still on its way in from the right
    g.Ok("wait 1");
    EXPECT_NEAR(MinigameX(g), RestingX(g), 0.5);
    ExpectPersistentObjectsOnce(g);
}

// The background shapes keep wandering, but all on one shared step, so most frames of an idle
// hub are unchanged (and a window need not redraw them).
TEST_F(Home_Scene, TheBackgroundShapesDriftTogetherInStepsAndRestBetweenThem) {
    GameHarness g("Home");
    g.Ok("wait 0.5");
    eng::GameObject* layer = g.engine().Find("Canvas/Drift");
    ASSERT_NE(layer, nullptr);
    ASSERT_GE(layer->children().size(), 5u);
    // Takes position and rotation of every shape in child order, so index i means the same shape
    // in two snapshots as long as the layer's children stay put.
    auto poses = [&] {
        std::vector<std::pair<eng::Vec2, eng::Quat>> p;
        for (const auto& c : layer->children())
            p.push_back(
                {c->GetComponent<eng::RectTransform>()->anchoredPosition(), c->transform().localRotation()});
        return p;
    };
    const double start = g.engine().time().unscaledTime;
    auto last = poses();
    const auto first = last;
    int steps = 0, frames = 0;
    for (; frames < 90; ++frames) {
        g.Ok("frames 1");
        const auto now = poses();
        int moved = 0;
        for (size_t i = 0; i < now.size(); ++i)
            moved += now[i].first != last[i].first || now[i].second != last[i].second;
        // A frame moves either no shape or all of them; a part of them moving would mean that the
        // shapes no longer share one step.
        EXPECT_TRUE(moved == 0 || moved == int(now.size())) << "frame " << frames << ": " << moved;
        steps += moved > 0;
        last = now;
    }
    const double seconds = g.engine().time().unscaledTime - start;
    ASSERT_GT(seconds, 1.0);
    // The expected count comes from the elapsed time, not from the frame count: 3 s give 36 steps,
    // so 34 to 38 pass. The slack of two covers steps cut off at either end of the measured span.
    EXPECT_GE(steps, int(seconds * 12) - 2);  // lively: twelve steps a second
    EXPECT_LE(steps, int(seconds * 12) + 2);
    EXPECT_LT(steps, frames);  // frames between steps are at rest
    // Only the position counts here, so a shape that merely turned would pass the frame checks
    // above and fail this one.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NE(first[i].first, last[i].first) << i;
}

TEST_F(Home_Scene, ARunThatOpensOnThePuzzleGetsThePersistentObjectsOnceToo) {
    GameHarness g("Torvix");
    g.Ok("wait 0.5");
    // Counted before and after the trip home, because both scenes need these objects and the hub
    // must reuse the ones it finds.
    ExpectPersistentObjectsOnce(g);
    g.Ok("click ShellButtons/HomeButton");
    g.Ok("wait 2");
    ASSERT_EQ(Scene(g), "Home");
    ExpectPersistentObjectsOnce(g);
    EXPECT_TRUE(Active(g, "Canvas/Play"));
}

TEST_F(Home_Scene, PopItCellLockedWithOnePictureOpensAtTheNextOpeningAfterTwo) {
    GameHarness g("Home");
    // One picture is just short of the two that open the cell, so the menu must still build it
    // locked.
    g.Ok("pref set TotalImagesCompleted int 1");
    g.Ok("click Canvas/Minigame");
    g.Ok("wait 2.2");  // fade in 1 s, then the cells spring in over 1 s
    EXPECT_TRUE(Active(g, CellPath(0, 1) + "/Lock"));
    EXPECT_FALSE(Active(g, CellPath(0, 0) + "/Lock"));
    // The second argument of CellPath is the cell's running number, not its column, so cell 2 sits
    // at Row1/2.
    EXPECT_FALSE(Active(g, CellPath(1, 2) + "/Lock"));
    EXPECT_FALSE(Active(g, std::string(kMenu) + "/Box/Content/Row1/Cell"));  // the fourth place is hidden
    EXPECT_EQ(Field(g, CellPath(0, 1) + "/Picture", "Image", "sprite"), "Minigame/Bubblix");
    g.Ok("click " + CellPath(0, 1));
    json toast = g.Ok("toast");
    EXPECT_EQ(toast["text"], "Complete 2 Images To Unlock");
    EXPECT_EQ(toast["visible"], true);
    g.Ok("wait 1.5");
    EXPECT_EQ(Scene(g), "Home");
    EXPECT_TRUE(Active(g, kMenu));
    // The tap on a locked cell must leave no started flag, or the new mark would be gone before
    // the game was ever played.
    EXPECT_EQ(Pref(g, "IsMiniGameOpen1"), 0);

    // The count rises while the menu is still open. The lock is looked at again only after closing
    // and reopening, since the unlocking belongs to an opening.
    g.Ok("pref set TotalImagesCompleted int 2");
    g.Ok("click " + std::string(kMenu) + "/Box/Close");
    g.Ok("wait 1");
    EXPECT_FALSE(Active(g, kMenu));
    g.Ok("click Canvas/Minigame");
    // Read straight after the click, before the fade is over: the unlock is stored as the menu
    // opens, not when its cells have arrived.
    EXPECT_EQ(Pref(g, "MiniGame1"), 1);
    g.Ok("wait 2.2");
    EXPECT_FALSE(Active(g, CellPath(0, 1) + "/Lock"));
}

TEST_F(Home_Scene, NewMarkGoesAtTheNextOpeningAfterThePopItGameWasStartedFromTheMenu) {
    GameHarness g("Home");
    int built = 0;
    // Puts a small stub under the scene name that the menu cell loads. It still sets up the
    // persistent objects, and the counter, captured by reference, shows that one tap builds the
    // scene once.
    g.engine().RegisterScene("Bubblix", [&built](eng::Engine& e) {
        frame::EnsurePersistentObjects(e);
        e.CreateObject("PopItStub");
        ++built;
    });
    g.Ok("pref set TotalImagesCompleted int 2");
    g.Ok("click Canvas/Minigame");
    g.Ok("wait 2.2");
    // An unlocked cell keeps its mark through the opening; what removes it is the started flag
    // checked below.
    EXPECT_TRUE(Active(g, CellPath(0, 1) + "/New"));
    g.Ok("click " + CellPath(0, 1));
    g.Ok("wait 2");
    EXPECT_EQ(Scene(g), "Bubblix");
    EXPECT_EQ(built, 1);
    EXPECT_EQ(frame::GlobalValues::ActiveMiniGame, "Bubblix");
    EXPECT_EQ(Pref(g, "IsMiniGameOpen1"), 1);

    g.Ok("scene Home");
    g.Ok("wait 0.5");
    g.Ok("click Canvas/Minigame");
    g.Ok("wait 2.2");
    EXPECT_FALSE(Active(g, CellPath(0, 1) + "/New"));
}

TEST_F(Home_Scene, PlayOpensThePictureList) {
    GameHarness g("Home");
    g.Ok("click Canvas/Play");
    g.Ok("wait 2");
    EXPECT_EQ(Scene(g), "List");
}

TEST_F(Home_Scene, TheNutPuzzleStartsFromItsCardAndFromItsMenuCell) {
    {
        // The inner scope ends the first game before the second is built, so the two ways into the
        // puzzle are tried on separate games.
        GameHarness g("Home");
        g.Ok("click Canvas/NutSort");
        g.Ok("wait 2");
        EXPECT_EQ(Scene(g), "Spindar");
    }
    GameHarness g("Home");
    g.Ok("click Canvas/Minigame");
    g.Ok("wait 2.2");
    g.Ok("click " + CellPath(1, 2));
    g.Ok("wait 2");
    EXPECT_EQ(Scene(g), "Spindar");
    EXPECT_EQ(frame::GlobalValues::ActiveMiniGame, "Spindar");
}

TEST_F(Home_Scene, TheScrewCellStartsThePuzzleAndMakesItTheActiveMiniGame) {
    GameHarness g("Home");
    g.Ok("click Canvas/Minigame");
    g.Ok("wait 2.2");
    g.Ok("click " + CellPath(0, 0));
    g.Ok("wait 2");
    EXPECT_EQ(Scene(g), "Torvix");
    EXPECT_EQ(frame::GlobalValues::ActiveMiniGame, "Torvix");
    // The started flag is stored for cell 0 as well, although that cell carries no new mark.
    EXPECT_EQ(Pref(g, "IsMiniGameOpen0"), 1);
}

TEST_F(Home_Scene, MusicStoredOffStartsSilentWithTheCrossAndTheButtonFlipsIt) {
    // Starts on Demo so that the stored 0 is in place before the hub is built and decides about
    // its music.
    GameHarness g("Demo");
    g.Ok("pref set isMusicOn int 0");
    g.Ok("scene Home");
    WaitForIcons(g);
    EXPECT_TRUE(Active(g, kMusicCross));
    EXPECT_EQ(Field(g, "Sound Manager", "AudioSource", "isPlaying"), false);

    // Music begins switched off, so three taps must give on, off, on; the cross, the audio source
    // and the stored value have to agree after each.
    const bool expectOn[] = {true, false, true};
    for (bool on : expectOn) {
        g.Ok("click Canvas/Icons/Music");
        g.Ok("frames 2");
        EXPECT_EQ(Active(g, kMusicCross), !on);
        EXPECT_EQ(Field(g, "Sound Manager", "AudioSource", "isPlaying"), on);
        EXPECT_EQ(Pref(g, "isMusicOn"), on ? 1 : 0);
    }
}

TEST_F(Home_Scene, LikeOpensTheSocialAppOnlyWhenItIsInstalled) {
    GameHarness g("Home");
    WaitForIcons(g);
    g.Ok("click Canvas/Icons/Like");
    // The package list changes while the hub stays open, so the second tap shows that the choice
    // is made at the tap and not when the scene is built.
    Device(g).SetInstalledPackages({"com.example.other", "com.facebook.katana"});
    g.Ok("click Canvas/Icons/Like");
    const auto links = Links(g);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], "https://www.facebook.com/TorvixPuzzles");
    EXPECT_EQ(links[1], "fb://page/TorvixPuzzles");
}

TEST_F(Home_Scene, RateLinkByBuildStoreAndInstalledStoreApp) {
    struct Case {
        bool amazon, storeApp;
        const char* expect;
    } cases[] = {
        {false, false, "https://play.google.com/store/apps/details?id=com.torvixpuzzles.app"},
        {false, true, "https://play.google.com/store/apps/details?id=com.torvixpuzzles.app"},
        {true, false, "https://www.amazon.com/gp/mas/dl/android?p=com.torvixpuzzles.app"},
        {true, true, "amzn://apps/android?p=com.torvixpuzzles.app"},
    };
    for (const Case& c : cases) {
        // Set before the harness is built, so the whole run sees one kind of build. A new harness
        // per case also keeps the link list to a single entry.
        frame::GlobalValues::isAmazon = c.amazon;
        GameHarness g("Home");
        if (c.storeApp) Device(g).SetInstalledPackages({"com.amazon.venezia"});
        WaitForIcons(g);
        g.Ok("click Canvas/Icons/Rate");
        const auto links = Links(g);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0], c.expect) << c.amazon << c.storeApp;
        EXPECT_EQ(g.Ok("links")["links"][0]["opened"], true);
    }
}

TEST_F(Home_Scene, ShareHandsTheAppIconToTheShareSheetWithTheStorePage) {
    GameHarness g("Home");
    WaitForIcons(g);
    g.Ok("click Canvas/Icons/Share");
    json shares = g.Ok("links")["links"];
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["type"], "share");
    // The size floor rules out an empty picture being handed over; the text is only searched for
    // the store page, so its other wording is free to change.
    EXPECT_GT(shares[0]["bytes"].get<int>(), 1000);
    EXPECT_NE(shares[0]["text"].get<std::string>().find("play.google.com/store/apps/details?id="),
              std::string::npos);
}

TEST_F(Home_Scene, BackKeyOpensTheExitDialogNoClosesItYesEndsTheRunWithStatusZero) {
    GameHarness g("Home");
    g.Ok("wait 0.5");
    EXPECT_FALSE(Active(g, "Canvas/ExitPanel"));
    g.Ok("key back");
    g.Ok("wait 0.5");
    EXPECT_TRUE(Active(g, "Canvas/ExitPanel"));
    g.Ok("click Canvas/ExitPanel/Box/no");
    g.Ok("wait 0.5");
    EXPECT_FALSE(Active(g, "Canvas/ExitPanel"));

    // Back on the open dialog answers "no"; back on the menu or the settings closes them only.
    g.Ok("key back");
    g.Ok("wait 0.5");
    ASSERT_TRUE(Active(g, "Canvas/ExitPanel"));
    g.Ok("key back");
    g.Ok("wait 0.5");
    EXPECT_FALSE(Active(g, "Canvas/ExitPanel"));
    WaitForIcons(g);
    for (const char* open : {"Canvas/Minigame", "Canvas/Icons/Settings"}) {
        const std::string panel = std::string(open) == "Canvas/Minigame" ? kMenu : "Canvas/SettingPanel";
        g.Ok(std::string("click ") + open);
        // Covers the menu's fade of 1 s, so the back key meets a panel that has finished opening.
        g.Ok("wait 1.2");
        ASSERT_TRUE(Active(g, panel)) << panel;
        g.Ok("key back");
        g.Ok("wait 1");
        EXPECT_FALSE(Active(g, panel)) << panel;
        // One press must be used up by the panel: if it also reached the hub, the exit dialog
        // would open behind it.
        EXPECT_FALSE(Active(g, "Canvas/ExitPanel")) << panel;
    }

    // Runs through the host instead of single commands, because the test needs the status that the
    // whole run returns and the point at which it stops.
    std::istringstream script("key back\nwait 0.5\nclick Canvas/ExitPanel/Box/yes\nwait 1\ntime\n");
    std::ostringstream out;
    EXPECT_EQ(g.host().RunScript(script, out), 0);
    // Three answers: the lines after "yes" were never run.
    const std::string answers = out.str();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 3) << answers;
    EXPECT_TRUE(g.driver().quitRequested());
}

}  // namespace
