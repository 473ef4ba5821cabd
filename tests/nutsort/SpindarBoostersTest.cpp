// [Spindar][Boosters] Hint, swap and auto-solve, their counts and adverts, the skip, played
// through the driver as a player would.
#include "SpindarScene.h"
#include "nutsort/rules/Boosters.h"

using namespace spindartest;

namespace {

const std::string kBar = "Canvas/GamePlayThings/BoosterBar/";

std::string Count(GameHarness& g, const std::string& button) {
    return FieldsOf(Node(g, kBar + button + "/Count"), "Text")["text"];
}
bool Interactable(GameHarness& g, const std::string& button) {
    return FieldsOf(Node(g, kBar + button), "Button")["interactable"];
}
int Unsolved(GameHarness& g) { return Controller(g)["unSolvedNuts"]; }

// Rows of a picture, top row first: r red, b blue, g green.
nutsort::Picture Rows(const std::vector<std::string>& rows) {
    nutsort::Picture p;
    p.height = static_cast<int>(rows.size());
    p.width = static_cast<int>(rows[0].size());
    p.pixels.resize(static_cast<size_t>(p.width * p.height));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const char c = rows[static_cast<size_t>(p.height - 1 - y)][static_cast<size_t>(x)];
            p.pixels[static_cast<size_t>(y * p.width + x)] = c == 'r'   ? kRed
                                                             : c == 'b' ? kBlue
                                                             : c == 'g' ? kGreen
                                                                        : nutsort::Rgba{};
        }
    return p;
}

// Three red and two blue: the deal leaves one mutual pair (a red nut with a blue screw and a
// blue nut with a red one). Three red, one green, one blue: a three-way loop, no pair.
const nutsort::Picture kPair = Rows({"rrrbb"});
const nutsort::Picture kLoop = Rows({"rrrgb"});

}  // namespace

TEST(SpindarBoosters, FreshCountsAdvertAtZeroAndLabels) {
    GameHarness g("Home");
    Load(g, 9);
    EXPECT_EQ(Count(g, "HintButton"), "5");
    EXPECT_EQ(Count(g, "SwapButton"), "5");
    EXPECT_EQ(Count(g, "AutoSolveButton"), "2");
    // Level index 9 shows "Level 10", every booster and no introduction.
    EXPECT_EQ(FieldsOf(Node(g, "Canvas/GamePlayThings/TopBar/LevelText"), "Text")["text"], "Level 10");
    for (const char* b : {"HintButton", "SwapButton", "AutoSolveButton"})
        EXPECT_EQ(Node(g, kBar + b)["active"], true);
    EXPECT_EQ(Node(g, "Canvas/GamePlayThings/PerkUnlock")["active"], false);

    // At 0 a hint asks for an advert; a watched one hints and leaves the count at 0.
    g.Ok("pref set hintCount_SP int 0");
    g.Ok("pref set swapCount_SP int 0");
    Load(g, 9);
    EXPECT_EQ(Count(g, "HintButton"), "AD");
    EXPECT_EQ(Count(g, "SwapButton"), "AD");
    const int before = Unsolved(g);
    g.Ok("ads clear");
    g.Ok("click \"" + kBar + "HintButton\"");
    ASSERT_TRUE(WaitFor(
        g, [&] { return Unsolved(g) == before - 1; }, 3));
    EXPECT_EQ(Pref(g, "hintCount_SP"), 0);
    EXPECT_EQ(Count(g, "HintButton"), "AD");
    bool rewarded = false;
    const json log = g.Ok("ads log")["log"];
    for (const json& e : log) rewarded |= e["ad"] == "rewarded" && e["event"] == "shown";
    EXPECT_TRUE(rewarded);
    // An advert closed early grants nothing; none available: the toast.
    g.Run("wait 1.6");
    g.Ok("ads next early");
    g.Ok("click \"" + kBar + "HintButton\"");
    g.Run("wait 1");
    EXPECT_EQ(Unsolved(g), before - 1);
    g.Ok("ads set rewarded no");
    g.Ok("ads set rewardedInterstitial no");
    Toasts(g);
    g.Ok("click \"" + kBar + "HintButton\"");
    g.Run("frames 3");
    EXPECT_EQ(Toasts(g), std::vector<std::string>{"Ad Not Availiable !"});
    EXPECT_EQ(Unsolved(g), before - 1);
}

TEST(SpindarBoosters, ZeroPadsTheLevelLabel) {
    auto g = StartAt(0);
    EXPECT_EQ(FieldsOf(Node(*g, "Canvas/GamePlayThings/TopBar/LevelText"), "Text")["text"], "Level 01");
}

TEST(SpindarBoosters, SwapExchangesAMutualPairInOneAnimatedStep) {
    GameHarness g("Demo");
    PictureFolder pics({{9, kPair}});
    Load(g, 9);
    ASSERT_EQ(Unsolved(g), 2);
    std::vector<NutView> unsolved;
    for (const NutView& n : Nuts(g))
        if (n.tag == "unsolve") unsolved.push_back(n);
    ASSERT_EQ(unsolved.size(), 2u);
    g.Ok("click \"" + kBar + "SwapButton\"");
    g.Run("wait 0.3");
    // Both screws are up together, and the buttons wait.
    for (const NutView& n : unsolved) EXPECT_TRUE(At(Nuts(g), n.x, n.y)->lifted);
    EXPECT_FALSE(Interactable(g, "HintButton"));
    EXPECT_EQ(Count(g, "SwapButton"), "4");
    g.Run("wait 1.2");
    const std::vector<NutView> after = Nuts(g);
    for (const NutView& n : unsolved) {
        const NutView* now = At(after, n.x, n.y);
        EXPECT_EQ(now->tag, "solve");
        EXPECT_EQ(now->screw, now->name);
        EXPECT_FALSE(now->lifted);
    }
    // Both solved: the level is won, the win panel follows.
    EXPECT_TRUE(WaitFor(
        g, [&] { return FieldsOf(Node(g, "GamePlayUI"), "GamePlayUI")["currentPanel"] == "WinPanel"; }, 5));
}

TEST(SpindarBoosters, SwapWithoutAPairMakesTwoHintMoves) {
    GameHarness g("Demo");
    PictureFolder pics({{9, kLoop}});
    Load(g, 9);
    ASSERT_EQ(Unsolved(g), 3);
    g.Ok("click \"" + kBar + "SwapButton\"");
    g.Run("wait 0.2");
    EXPECT_EQ(Unsolved(g), 1);
    // Held 1.5 s after the second move.
    g.Run("wait 1.1");
    EXPECT_FALSE(Interactable(g, "HintButton"));
    g.Run("wait 0.4");
    EXPECT_TRUE(Interactable(g, "HintButton"));
    EXPECT_EQ(Pref(g, "swapCount_SP"), 4);
    // A hint finishes the level.
    g.Ok("click \"" + kBar + "HintButton\"");
    g.Run("wait 0.8");
    EXPECT_TRUE(Controller(g)["gameOver"].get<bool>());
    EXPECT_EQ(Pref(g, "hintCount_SP"), 4);
    EXPECT_TRUE(WaitFor(
        g, [&] { return FieldsOf(Node(g, "GamePlayUI"), "GamePlayUI")["currentPanel"] == "WinPanel"; }, 5));
}

TEST(SpindarBoosters, SwapOnADeadlockWithoutAPairIsRefunded) {
    GameHarness g("Home");
    PictureFolder pics({{7, Quartet()}});
    const auto moves =
        LoadBlockable(g, [](const nutsort::NutBoard& b) { return nutsort::FindSwapPair(b).first < 0; });
    ASSERT_FALSE(moves.empty());
    Play(g, moves);
    g.Run("wait 3.2");
    ASSERT_EQ(FieldsOf(Node(g, "Canvas/DeadLockPanel/Countdown/Digits"), "Text")["text"], "07");
    Toasts(g);
    g.Ok("click \"" + kBar + "SwapButton\"");
    g.Run("frames 3");
    EXPECT_EQ(Toasts(g), std::vector<std::string>{"Swap Nut not Availiable"});
    EXPECT_EQ(Pref(g, "swapCount_SP"), 5);
    EXPECT_EQ(Count(g, "SwapButton"), "5");
    // The countdown starts again from 9.
    g.Run("wait 1.05");
    EXPECT_EQ(FieldsOf(Node(g, "Canvas/DeadLockPanel/Countdown/Digits"), "Text")["text"], "09");
    EXPECT_TRUE(Interactable(g, "SwapButton"));
}

TEST(SpindarBoosters, AutoSolveWinsWithTheWholePicture) {
    GameHarness g("Demo");
    Load(g, 9);
    g.Ok("click \"" + kBar + "AutoSolveButton\"");
    EXPECT_EQ(Pref(g, "AutoSovleCount_SP"), 1);
    EXPECT_FALSE(TimerFields(g)["running"].get<bool>());
    ASSERT_TRUE(WaitFor(
        g, [&] { return FieldsOf(Node(g, "GamePlayUI"), "GamePlayUI")["currentPanel"] == "WinPanel"; }, 12));
    EXPECT_EQ(Controller(g)["starsFilled"], 3);
    int holes = 0;
    for (const NutView& n : Nuts(g)) {
        holes += n.tag == "empty";
        if (n.tag != "empty" && n.tag != "Multi" && n.tag != "MultiAd") { EXPECT_EQ(n.tag, "solve"); }
    }
    EXPECT_EQ(holes, 1);
    // Every pixel of the overview shows its colour: none is grey.
    for (const NutView& n : Nuts(g)) {
        if (n.tag != "solve") continue;
        const json c = Controller(g);
        const std::string row = c["overview"][c["textureSize"][1].get<int>() - 1 - n.y];
        const std::string px = row.substr(static_cast<size_t>(n.x) * 9, 8);
        EXPECT_FALSE(px.substr(0, 2) == px.substr(2, 2) && px.substr(2, 2) == px.substr(4, 2)) << px;
    }
}

TEST(SpindarBoosters, SkipThroughAnAdvertReloadsTheNextLevelDirectly) {
    GameHarness g("Demo");
    Load(g, 3);
    g.Run("wait 5.6");
    g.Ok("events");
    g.Ok("click \"Canvas/GamePlayThings/SkipButton\"");
    g.Run("wait 1");
    EXPECT_EQ(Pref(g, "Spindra_Level"), 4);
    bool loaded = false, overlay = false;
    const json events = g.Ok("events")["events"];
    for (const json& e : events) {
        if (e["type"] != "scene") continue;
        loaded |= e["event"] == "loaded" && e["scene"] == "Spindar";
        overlay |= e["event"] == "change started";
    }
    EXPECT_TRUE(loaded) << events.dump();
    EXPECT_FALSE(overlay);
}
