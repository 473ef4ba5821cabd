// [Spindar][Sweep] The nut puzzle as a careless player meets it: the back key on every panel,
// second presses while the level is being left, and the boosters' own sounds.
#include "SpindarScene.h"

using namespace spindartest;

namespace {

const std::string kBar = "Canvas/GamePlayThings/BoosterBar/";

std::string SceneName(GameHarness& g) { return g.Ok("time")["scene"]; }

// The clips started since the last call, in order.
std::vector<std::string> Clips(GameHarness& g) {
    std::vector<std::string> out;
    const json events = g.Ok("events")["events"];
    for (const json& e : events)
        if (e["type"] == "sound" && e["event"] == "started") out.push_back(e["clip"]);
    return out;
}
bool Has(const std::vector<std::string>& clips, const std::string& clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

void Back(GameHarness& g) {
    g.Ok("key back");
    g.Run("wait 1");
}

// Three red, one green, one blue: no mutual pair, so a swap makes two single moves.
nutsort::Picture Loop() {
    nutsort::Picture p = Filled(5, 1, kRed);
    p.pixels[3] = kGreen;
    p.pixels[4] = kBlue;
    return p;
}

}  // namespace

TEST(SpindarSweep, BackClosesThePausePanelAndDoesNothingOnTheBoard) {
    auto g = StartAt(9);
    // Nothing open: the puzzle does not listen for back; the level goes on.
    Back(*g);
    EXPECT_EQ(SceneName(*g), "Spindar");
    EXPECT_EQ(Panel(*g), "");
    EXPECT_FALSE(TimerFields(*g)["istimerPaused"].get<bool>());

    g->Ok("click Canvas/GamePlayThings/PauseButton");
    g->Run("wait 0.7");
    ASSERT_EQ(Panel(*g), "PausePanel");
    EXPECT_TRUE(TimerFields(*g)["istimerPaused"].get<bool>());
    Back(*g);
    EXPECT_EQ(Panel(*g), "");
    EXPECT_FALSE(Node(*g, "Canvas/PausePanel")["active"].get<bool>());
    EXPECT_FALSE(TimerFields(*g)["istimerPaused"].get<bool>());
    EXPECT_EQ(SceneName(*g), "Spindar");
    // The cross closes it too.
    g->Ok("click Canvas/GamePlayThings/PauseButton");
    g->Run("wait 0.7");
    g->Ok("click Canvas/PausePanel/Panel/CloseButton");
    g->Run("wait 0.5");
    EXPECT_EQ(Panel(*g), "");
}

TEST(SpindarSweep, ResultPanelsHaveNoCloseButtonAndIgnoreBack) {
    {
        auto g = StartAt(9);
        g->Ok("click \"" + kBar + "AutoSolveButton\"");
        ASSERT_TRUE(WaitFor(
            *g, [&] { return Panel(*g) == "WinPanel"; }, 12));
        Back(*g);
        EXPECT_EQ(Panel(*g), "WinPanel");
        EXPECT_EQ(SceneName(*g), "Spindar");
    }
    auto g = StartAt(0);
    g->Run("wait 121");
    ASSERT_EQ(Panel(*g), "RevivePanel");
    Back(*g);
    EXPECT_EQ(Panel(*g), "RevivePanel");
    g->Ok("click Canvas/RevivePanel/Panel/GiveUpButton");
    g->Run("wait 0.5");
    ASSERT_EQ(Panel(*g), "FailPanel");
    Back(*g);
    EXPECT_EQ(Panel(*g), "FailPanel");
    EXPECT_EQ(SceneName(*g), "Spindar");
}

TEST(SpindarSweep, ASecondPressWhileTheLevelIsLeftIsIgnored) {
    // Level index 10 pays its gift (an auto-solve) on "Next Level"; no interstitial covers the panel.
    auto g = StartAt(10);
    g->Ok("ads set interstitial no");
    g->Ok("click \"" + kBar + "AutoSolveButton\"");
    ASSERT_TRUE(WaitFor(
        *g, [&] { return Panel(*g) == "WinPanel"; }, 12));
    g->Run("wait 1.5");
    const int solves = Pref(*g, "AutoSovleCount_SP");
    g->Ok("click Canvas/WinPanel/Panel/NextButton");
    // A double tap, then a change of mind: one level on, one gift, one way out.
    g->Ok("click Canvas/WinPanel/Panel/NextButton");
    g->Ok("click Canvas/WinPanel/Panel/HomeButton");
    g->Run("wait 2.5");
    EXPECT_EQ(Pref(*g, "Spindra_Level"), 11);
    EXPECT_EQ(Pref(*g, "AutoSovleCount_SP"), solves + 1);
    EXPECT_EQ(SceneName(*g), "Spindar");

    // Restart twice from the pause panel: one advert, one reload.
    ASSERT_TRUE(WaitFor(
        *g, [&] { return Ready(*g); }, 10));
    g->Ok("ads set interstitial yes");
    g->Ok("click Canvas/GamePlayThings/PauseButton");
    g->Run("wait 0.7");
    g->Ok("ads log");
    g->Ok("click Canvas/PausePanel/Panel/RestartButton");
    g->Run("wait 0.05");
    g->Run("click Canvas/PausePanel/Panel/HomeButton");
    g->Run("wait 2.5");
    int adverts = 0;
    const json log = g->Ok("ads log")["log"];
    for (const json& e : log) adverts += e["ad"] == "interstitial" && e["event"] == "requested";
    EXPECT_EQ(adverts, 1);
    EXPECT_EQ(SceneName(*g), "Spindar");
}

TEST(SpindarSweep, EachBoosterPlaysItsOwnSound) {
    GameHarness g("Demo");
    PictureFolder pics({{9, Loop()}});
    Load(g, 9);
    Clips(g);
    g.Ok("click \"" + kBar + "SwapButton\"");
    g.Run("wait 1.8");
    std::vector<std::string> clips = Clips(g);
    EXPECT_TRUE(Has(clips, "nut_swap"));
    EXPECT_FALSE(Has(clips, "nut_hint"));
    g.Ok("click \"" + kBar + "HintButton\"");
    g.Run("wait 0.5");
    clips = Clips(g);
    EXPECT_TRUE(Has(clips, "nut_hint"));
    EXPECT_FALSE(Has(clips, "nut_swap"));

    Load(g, 9);
    Clips(g);
    g.Ok("click \"" + kBar + "AutoSolveButton\"");
    g.Run("wait 0.5");
    EXPECT_TRUE(Has(Clips(g), "nut_autosolve"));
    // The sound switch silences them like every other sound.
    Load(g, 9);
    g.Ok("pref set isSoundOn int 0");
    Clips(g);
    g.Ok("click \"" + kBar + "AutoSolveButton\"");
    g.Run("wait 0.5");
    EXPECT_FALSE(Has(Clips(g), "nut_autosolve"));
}

TEST(SpindarSweep, SkipAfterTheLevelEndedIsIgnored) {
    auto g = StartAt(12);
    g->Run("wait 5.6");  // the skip button has slid in
    g->Ok("events");
    g->Ok("click \"" + kBar + "AutoSolveButton\"");
    g->Run("wait 1");
    // The level is being won: an advert now would only throw the win (and its gift) away.
    g->Ok("click Canvas/GamePlayThings/SkipButton");
    g->Run("wait 0.5");
    const json events = g->Ok("events")["events"];
    for (const json& e : events) EXPECT_FALSE(e["type"] == "ad" && e["event"] == "requested") << e.dump();
    ASSERT_TRUE(WaitFor(
        *g, [&] { return Panel(*g) == "WinPanel"; }, 12));
    EXPECT_EQ(Pref(*g, "Spindra_Level"), 12);
}

TEST(SpindarSweep, TheClockHoldsWhileTheAppIsInTheBackground) {
    auto g = StartAt(12);
    g->Run("wait 2");
    const float before = TimerFields(*g)["timeLeft"];
    g->Ok("lifecycle background");
    g->Run("wait 6");
    EXPECT_EQ(TimerFields(*g)["timeLeft"].get<float>(), before);
    g->Ok("lifecycle foreground");
    g->Run("wait 2.5");
    const float after = TimerFields(*g)["timeLeft"];
    EXPECT_LT(after, before);
    EXPECT_GE(after, before - 3);
}

TEST(SpindarSweep, ATapOnTheHudNeverReachesANutPannedUnderIt) {
    auto g = StartAt(200);  // a board too large to show whole: it pans
    ASSERT_TRUE(FieldsOf(Node(*g, "Board"), "ModelPanning")["pannable"].get<bool>());
    // Drag the board down as far as it goes: its lower rows pass under the booster bar.
    g->Ok("down 540 900");
    for (int i = 1; i <= 20; ++i) g->Ok("move 540 " + std::to_string(900 + 25 * i));
    g->Ok("up 540 1400");
    g->Run("wait 0.5");
    const json bar = Node(*g, "Canvas/GamePlayThings/BoosterBar");
    // The strip under the buttons: below them, above the bar's lower edge.
    const float centre = bar["screen"][1];
    int tried = 0;
    for (const NutView& n : Nuts(*g)) {
        if (n.sy < centre + 85 || n.sy > centre + 110) continue;
        const json a = g->Ok("tap " + std::to_string(n.sx) + " " + std::to_string(n.sy));
        ++tried;
        EXPECT_EQ(a["took"]["path"], "Canvas/GamePlayThings/BoosterBar") << a.dump();
    }
    g->Run("frames 3");
    ASSERT_GT(tried, 0) << "no nut under the bar";
    for (const NutView& n : Nuts(*g)) EXPECT_FALSE(n.lifted) << n.x << "," << n.y;
}

TEST(SpindarSweep, TapsDuringASwapNeverLeaveASelectionWithNothingLifted) {
    for (int taps = 1; taps <= 3; ++taps) {
        SCOPED_TRACE(taps);
        auto g = StartAt(9);
        std::vector<NutView> unsolved;
        for (const NutView& n : Nuts(*g))
            if (n.tag == "unsolve") unsolved.push_back(n);
        g->Ok("click \"" + kBar + "SwapButton\"");
        g->Run("frames 3");
        // The player keeps tapping the nuts whose screws the swap has lifted.
        for (int i = 0; i < taps && i < static_cast<int>(unsolved.size()); ++i) {
            Tap(*g, unsolved[static_cast<size_t>(i)]);
            g->Run("frames 4");
        }
        g->Run("wait 3");
        const json selected = Controller(*g)["prevSelectedNut"];
        int lifted = 0;
        for (const NutView& n : Nuts(*g)) lifted += n.lifted;
        // A selected screw is a lifted one, and only then.
        EXPECT_EQ(lifted, selected.empty() ? 0 : 1) << selected.dump();
    }
}

TEST(SpindarSweep, ATapOnAScrewStillFlyingHomeKeepsItLifted) {
    auto g = StartAt(9);
    const json c = Controller(*g);
    std::vector<NutView> nuts = Nuts(*g);
    const NutView* hole = At(nuts, c["emptyNut"][0], c["emptyNut"][1]);
    ASSERT_NE(hole, nullptr);
    const NutView* from = nullptr;
    for (const NutView& n : nuts)
        if (n.screw == hole->name && n.tag == "unsolve") from = &n;
    ASSERT_NE(from, nullptr);
    Tap(*g, *from);
    g->Run("frames 2");
    Tap(*g, *hole);
    g->Run("frames 2");
    // A quick player picks the screw again while it is still on its way into the hole.
    Tap(*g, *hole);
    g->Run("wait 1.5");
    const json selected = Controller(*g)["prevSelectedNut"];
    ASSERT_EQ(selected, json({hole->x, hole->y}));
    EXPECT_TRUE(At(Nuts(*g), hole->x, hole->y)->lifted);
    // And the next tap there puts it down, as for any lifted screw.
    Tap(*g, *hole);
    g->Run("wait 1");
    EXPECT_TRUE(Controller(*g)["prevSelectedNut"].empty());
    EXPECT_FALSE(At(Nuts(*g), hole->x, hole->y)->lifted);
}

TEST(SpindarSweep, TheGoToTheHoleButtonGoesWhenAutoSolveFixesTheBoard) {
    auto g = StartAt(200);
    ASSERT_TRUE(Node(*g, "Canvas/GamePlayThings/FocusHoleButton")["activeInHierarchy"].get<bool>());
    g->Ok("click \"" + kBar + "AutoSolveButton\"");
    g->Run("wait 1");
    EXPECT_FALSE(Node(*g, "Canvas/GamePlayThings/FocusHoleButton")["activeInHierarchy"].get<bool>());
    EXPECT_FALSE(g->Run("click Canvas/GamePlayThings/FocusHoleButton").value("ok", true));
}

TEST(SpindarSweep, ResumingFromPauseDuringADeadlockKeepsTheLevelTimerHeld) {
    GameHarness g("Demo");
    PictureFolder pics({{7, Quartet()}});
    const auto moves = LoadBlockable(g);
    ASSERT_FALSE(moves.empty());
    Play(g, moves);
    g.Run("wait 1.5");
    ASSERT_TRUE(Node(g, "Canvas/DeadLockPanel")["active"].get<bool>());
    ASSERT_TRUE(TimerFields(g)["istimerPaused"].get<bool>());
    g.Ok("click Canvas/GamePlayThings/PauseButton");
    g.Run("wait 0.7");
    g.Ok("click Canvas/PausePanel/Panel/ResumeButton");
    g.Run("wait 0.3");
    const float held = TimerFields(g)["timeLeft"];
    g.Run("wait 2");
    EXPECT_TRUE(TimerFields(g)["istimerPaused"].get<bool>());
    EXPECT_EQ(TimerFields(g)["timeLeft"].get<float>(), held);
}
