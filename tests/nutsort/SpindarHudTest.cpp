// [Spindar][Hud] Panels, play-on offers, the every-second-level gift, the booster introductions,
// the camera framing and pan, and the guided first levels, played through the driver.
#include <map>
#include <set>

#include "SpindarScene.h"

using namespace spindartest;

namespace {

// These three read the node's fields at the moment of the call. A stored result is a snapshot, so
// the tests call again after every action.
json Pan(GameHarness& g) { return FieldsOf(Node(g, "Board"), "ModelPanning"); }
json Guide(GameHarness& g) { return FieldsOf(Node(g, "Canvas/GamePlayThings/Toturial"), "Toturial"); }
json Intro(GameHarness& g) { return FieldsOf(Node(g, "Canvas/GamePlayThings/PerkUnlock"), "PerkUnlock"); }

// A w x h picture in two colours (left half red, right half blue), so every deal has moves.
nutsort::Picture TwoColours(int w, int h) {
    // All red first, then the columns from w / 2 on are painted blue. An odd width gives blue the
    // extra column: 13 wide is 6 red and 7 blue.
    nutsort::Picture p = Filled(w, h, kRed);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) p.pixels[static_cast<size_t>(y * w + x)] = kBlue;
    return p;
}

}  // namespace

TEST(SpindarHud, TheGiftComesOnEverySecondLevelOnly) {
    // Each pair is a level and the auto-solves it should add. A new harness for each keeps the
    // counts of one level out of the other.
    for (const auto& [level, gift] : {std::pair{2, 1}, std::pair{3, 0}}) {
        GameHarness g("Demo");
        Load(g, level);
        if (level == 2) {
            // The introduction waits for its hint first.
            g.Ok("click \"Canvas/GamePlayThings/BoosterBar/HintButton\"");
            g.Run("wait 1.6");
        }
        ASSERT_TRUE(PlayToWin(g));
        ASSERT_TRUE(WaitFor(
            g, [&] { return Panel(g) == "WinPanel"; }, 6));
        // Read with the win panel already up, so the difference below is only what follows the
        // Next button: one auto-solve after level 2, none after level 3.
        const int before = Pref(g, "AutoSovleCount_SP");
        g.Ok("click \"Canvas/WinPanel/Panel/NextButton\"");
        g.Run("wait 1");
        EXPECT_EQ(Pref(g, "Spindra_Level"), level + 1);
        EXPECT_EQ(Pref(g, "AutoSovleCount_SP"), before + gift) << "level " << level;
    }
}

TEST(SpindarHud, TimeOutTwiceRevivesThenFails) {
    auto g = StartAt(0);
    g->Run("wait 121");
    ASSERT_EQ(Panel(*g), "RevivePanel");
    EXPECT_EQ(Node(*g, "Canvas/GamePlayThings")["active"], false);
    // Coins: the wallet's 10 pay for 30 s.
    EXPECT_EQ(Pref(*g, "Coins"), 10);
    g->Ok("click \"Canvas/RevivePanel/Panel/PlayOnCoinsButton\"");
    // Two frames are enough to close the panel but too short for the clock to drop below 00:30.
    g->Run("frames 2");
    EXPECT_EQ(Pref(*g, "Coins"), 0);
    EXPECT_EQ(Panel(*g), "");
    EXPECT_EQ(TimerFields(*g)["timeString"], "00:30");
    EXPECT_EQ(Node(*g, "Canvas/GamePlayThings")["active"], true);
    // One second more than the 30 bought. The second time-out goes straight to the fail panel,
    // with no further offer to play on.
    g->Run("wait 31");
    EXPECT_EQ(Panel(*g), "FailPanel");
    EXPECT_EQ(FieldsOf(Node(*g, "Canvas/FailPanel/Panel/NutCount"), "Text")["text"],
              std::to_string(Controller(*g)["unSolvedNuts"].get<int>()));
}

TEST(SpindarHud, PlayOnWithTooFewCoinsIsRefusedAndGrantsNoTime) {
    auto g = StartAt(0);
    // Half of the 10 coins the offer costs.
    g->Ok("pref set Coins int 5");
    g->Run("wait 121");
    ASSERT_EQ(Panel(*g), "RevivePanel");
    // Reading the toasts here takes away earlier ones, so the comparison below sees only the
    // refusal's.
    Toasts(*g);
    g->Ok("click \"Canvas/RevivePanel/Panel/PlayOnCoinsButton\"");
    g->Run("wait 2");
    EXPECT_EQ(Toasts(*g), std::vector<std::string>{"Not Enough Coins"});
    EXPECT_EQ(Pref(*g, "Coins"), 5);
    EXPECT_EQ(Panel(*g), "RevivePanel");
    // A refusal must leave everything as it was: the coins, the open panel, the stopped timer and
    // the unset extra-time flag.
    EXPECT_FALSE(TimerFields(*g)["running"].get<bool>());
    EXPECT_FALSE(FieldsOf(Node(*g, "GamePlayUI"), "GamePlayUI")["extraTimeMulti"].get<bool>());
}

TEST(SpindarHud, PauseHoldsTheTimerAndResumes) {
    auto g = StartAt(3);
    g->Ok("click \"Canvas/GamePlayThings/PauseButton\"");
    g->Run("wait 1");
    ASSERT_EQ(Panel(*g), "PausePanel");
    // The text shows whole seconds, so the waits must be longer than one: 3 s would show a clock
    // that still ran, and 2.1 s after resuming must show a change.
    const std::string held = TimerFields(*g)["timeString"];
    g->Run("wait 3");
    EXPECT_EQ(TimerFields(*g)["timeString"], held);
    g->Ok("click \"Canvas/PausePanel/Panel/ResumeButton\"");
    g->Run("wait 2.1");
    EXPECT_EQ(Panel(*g), "");
    EXPECT_NE(TimerFields(*g)["timeString"], held);
}

TEST(SpindarHud, HintIntroductionOnLevelTwoClosesOnFirstUse) {
    GameHarness g("Demo");
    g.Ok("pref set hintCount_SP int 0");
    g.Ok("pref set Spindra_Level int 2");
    // The scene is started directly instead of through Load, because the checks concern its first
    // moments: no dialogue at 0.15 s, but there by 0.25 s.
    g.Ok("scene Spindar");
    g.Run("wait 0.15");
    EXPECT_FALSE(Intro(g)["dialogue"].get<bool>());
    g.Run("wait 0.1");
    ASSERT_TRUE(Intro(g)["dialogue"].get<bool>());
    EXPECT_TRUE(Intro(g)["hand"].get<bool>());
    EXPECT_EQ(Intro(g)["introduced"], 0);
    // A hint is given for the introduction when there is none.
    EXPECT_EQ(Pref(g, "hintCount_SP"), 1);
    const std::string bar = "Canvas/GamePlayThings/BoosterBar/";
    EXPECT_EQ(Node(g, bar + "SwapButton")["active"], false);
    EXPECT_EQ(Node(g, bar + "AutoSolveButton")["active"], false);
    // The nuts must be in place before the unsolved count is read and the hint is clicked.
    ASSERT_TRUE(WaitFor(
        g, [&] { return Ready(g); }, 10));
    const int before = Controller(g)["unSolvedNuts"];
    g.Ok("click \"" + bar + "HintButton\"");
    g.Run("wait 0.8");
    EXPECT_EQ(Controller(g)["unSolvedNuts"], before - 1);
    // The count went from 0 to 1 for the introduction and is back at 0, so the given hint was
    // really spent.
    EXPECT_EQ(Pref(g, "hintCount_SP"), 0);
    EXPECT_EQ(Node(g, "Canvas/GamePlayThings/PerkUnlock")["active"], false);
    EXPECT_EQ(Node(g, bar + "HintHand")["active"], false);
}

TEST(SpindarHud, SwapAndAutoSolveIntroductionsOnTheirLevels) {
    // Each pair is a level and the introduced booster's index: 1 for swap, 2 for auto-solve. The
    // hint on level 2 has index 0.
    for (const auto& [level, kind] : {std::pair{4, 1}, std::pair{8, 2}}) {
        GameHarness g("Demo");
        Load(g, level);
        EXPECT_EQ(Intro(g)["introduced"], kind) << level;
        const std::string bar = "Canvas/GamePlayThings/BoosterBar/";
        // While another booster is being introduced, the hint button is shut. Auto-solve is still
        // hidden on level 4 and appears on level 8.
        EXPECT_EQ(FieldsOf(Node(g, bar + "HintButton"), "Button")["interactable"], false);
        EXPECT_EQ(Node(g, bar + "AutoSolveButton")["active"], level >= 8);
    }
}

TEST(SpindarHud, CameraFramesFixedOrPannable) {
    GameHarness g("Demo");
    // The first two sizes mirror each other: 12 wide by 13 high keeps a fixed camera, 13 wide by
    // 12 high can be panned.
    PictureFolder pics({{9, TwoColours(12, 13)}, {10, TwoColours(13, 12)}, {11, TwoColours(8, 8)}});
    Load(g, 9);
    EXPECT_FALSE(Pan(g)["pannable"].get<bool>());
    EXPECT_EQ(Node(g, "Canvas/GamePlayThings/FocusHoleButton")["active"], false);
    Load(g, 11);
    // Square: (2 + 8) rows of 7.2 across the 1080 x 1920 screen, 72 / (2 x 9 / 16) = 64.
    EXPECT_NEAR(Pan(g)["halfHeight"].get<float>(), 64.0f, 1e-3f);
    Load(g, 10);
    ASSERT_TRUE(Pan(g)["pannable"].get<bool>());
    EXPECT_EQ(Node(g, "Canvas/GamePlayThings/FocusHoleButton")["active"], true);
    EXPECT_EQ(Node(g, "Canvas/GamePlayThings/PanningTutorial")["active"], true);
    const json bounds = Pan(g)["bounds"];
    // A long drag to the left stops at the left bound, and the drag hint goes.
    g.Ok("down 900 1000");
    // Forty moves of 20 pixels with a frame after each, so the pan follows the finger as a drag
    // and not as one jump.
    for (int x = 880; x >= 100; x -= 20) {
        g.Ok("move " + std::to_string(x) + " 1000");
        g.Run("frames 1");
    }
    g.Ok("up 100 1000");
    g.Run("frames 2");
    const float x = Pan(g)["position"][0];
    // The view comes to rest just inside the bound, not exactly on it, so a gap between 0 and 8
    // units is accepted.
    EXPECT_GT(x, bounds[0].get<float>());
    EXPECT_LT(x, bounds[0].get<float>() + 8);
    EXPECT_EQ(Node(g, "Canvas/GamePlayThings/PanningTutorial")["active"], false);
    // Go to the hole: it comes to the world origin.
    g.Ok("click \"Canvas/GamePlayThings/FocusHoleButton\"");
    g.Run("wait 1.3");
    const json c = Controller(g);
    for (const NutView& n : Nuts(g))
        if (n.x == c["emptyNut"][0] && n.y == c["emptyNut"][1]) {
            // The middle of the 1080 x 1920 screen, within one pixel.
            EXPECT_NEAR(n.sx, 540, 1);
            EXPECT_NEAR(n.sy, 960, 1);
        }
}

TEST(SpindarHud, NoDragHintOnLevelEight) {
    GameHarness g("Demo");
    // Fourteen columns make the board pannable, so it is the level, not the size, that keeps the
    // drag hint away. Level 8 is also where auto-solve is introduced.
    PictureFolder pics({{8, TwoColours(14, 10)}});
    Load(g, 8);
    EXPECT_TRUE(Pan(g)["pannable"].get<bool>());
    EXPECT_EQ(Node(g, "Canvas/GamePlayThings/PanningTutorial")["active"], false);
}

TEST(SpindarHud, TheFirstLevelsGuideTheHand) {
    auto g = StartAt(0);
    g->Run("wait 0.6");
    json t = Guide(*g);
    ASSERT_TRUE(t["hand"].get<bool>());
    const nutsort::NutBoard b = BoardFromDump(*g);
    const int first = t["pointingAt"];
    ASSERT_GE(first, 0);
    // The hand picks a nut whose screw has the colour of the hole's own nut, so the guided move
    // solves that nut.
    EXPECT_EQ(b.allNuts[static_cast<size_t>(first)].screw, b.allNuts[static_cast<size_t>(b.emptyNut)].name);
    const std::vector<NutView> nuts = Nuts(*g);
    Tap(*g, *At(nuts, b.allNuts[static_cast<size_t>(first)].x, b.allNuts[static_cast<size_t>(first)].y));
    g->Run("frames 3");
    // With the screw lifted, the hand moves on to the hole it should go into.
    EXPECT_EQ(Guide(*g)["pointingAt"], b.emptyNut);

    // Level 1: two solved nuts, then the message for 4 s and the guide ends.
    g->Ok("pref set Spindra_Level int 1");
    g->Ok("scene Spindar");
    ASSERT_TRUE(WaitFor(
        *g, [&] { return Ready(*g) && Guide(*g)["hand"].get<bool>(); }, 10));
    for (int move = 0; move < 2; ++move) {
        // Read again for each move: after a move the hole is where the last screw came from, so an
        // older board would send the second tap to the wrong nut.
        const nutsort::NutBoard now = BoardFromDump(*g);
        const int from = Guide(*g)["pointingAt"];
        const std::vector<NutView> v = Nuts(*g);
        auto view = [&](int i) {
            return *At(v, now.allNuts[static_cast<size_t>(i)].x, now.allNuts[static_cast<size_t>(i)].y);
        };
        Tap(*g, view(from));
        g->Run("frames 3");
        Tap(*g, view(now.emptyNut));
        // Gives the screw time to land and the guide time to choose its next nut, which the
        // following pass reads.
        g->Run("wait 0.6");
    }
    EXPECT_TRUE(Guide(*g)["toast"].get<bool>());
    EXPECT_FALSE(Guide(*g)["hand"].get<bool>());
    g->Run("wait 4.1");
    EXPECT_EQ(Node(*g, "Canvas/GamePlayThings/Toturial")["active"], false);
}

TEST(SpindarHud, FromHomeToANutLevelAndBack) {
    GameHarness g("Home");
    g.Run("wait 1");
    g.Ok("click \"Canvas/NutSort\"");
    ASSERT_TRUE(WaitFor(
        g,
        [&] {
            const json c = Controller(g);
            // While the scenes change there may be no controller node, and then `c` is not an
            // object. Testing that first keeps value() from throwing.
            return c.is_object() && c.value("loaded", false);
        },
        6));
    g.Run("wait 2");
    g.Ok("click \"Canvas/GamePlayThings/PauseButton\"");
    g.Run("wait 1");
    g.Ok("click \"Canvas/PausePanel/Panel/HomeButton\"");
    // Drops the events so far. The run began in Home, and that first load would otherwise satisfy
    // the check below without the button doing anything.
    g.Ok("events");
    g.Run("wait 3");
    const json events = g.Ok("events")["events"];
    bool home = false;
    for (const json& e : events)
        home |= e["type"] == "scene" && e["event"] == "loaded" && e["scene"] == "Home";
    EXPECT_TRUE(home) << events.dump();
}

TEST(SpindarHud, ColourMarksFollowTheSwitch) {
    for (const bool on : {true, false}) {
        GameHarness g("Demo");
        g.Ok(std::string("pref set isColourMarksOn int ") + (on ? "1" : "0"));
        Load(g, 9);
        // The mark of each screw, by the screw's colour.
        std::map<std::string, std::set<std::string>> marks;
        int marked = 0, screws = 0;
        for (const NutView& n : Nuts(g)) {
            // The hole and advert markers carry no screw, so they are not expected to have a mark.
            if (n.screw.empty()) continue;
            ++screws;
        }
        const json board = Node(g, "Board");
        for (const json& nut : board["children"]) {
            if (nut["childCount"] == 0) continue;
            const json& screw = nut["children"][0];
            if (screw["childCount"] == 0) continue;
            // The marks sit three levels below the nut: screw, its first child, then the parts.
            // The child counts are tested on the way down, because a nut without a screw has
            // nothing to index.
            for (const json& part : screw["children"][0]["children"])
                if (part["name"] == "ColourMark") {
                    ++marked;
                    marks[screw["name"]].insert(
                        FieldsOf(part, "SpriteRenderer")["sprite"].get<std::string>());
                }
        }
        if (!on) {
            EXPECT_EQ(marked, 0);
            continue;
        }
        EXPECT_EQ(marked, screws);
        std::set<std::string> all;
        for (const auto& [colour, symbols] : marks) {
            // One symbol for each colour, however many screws have it.
            EXPECT_EQ(symbols.size(), 1u) << colour;
            all.insert(*symbols.begin());
        }
        // No two colours share a symbol: four colours with only three symbols between them would
        // give 3 against 4.
        EXPECT_EQ(all.size(), marks.size());
        // With a single colour the comparison above would hold whatever the symbols were.
        EXPECT_GE(marks.size(), 2u);
    }
}
