// [Spindar][Play] Moves, the level timer and the deadlock watch, played through the driver.
#include <cstdio>

#include "SpindarScene.h"

using namespace spindartest;

namespace {

// Each call takes a fresh dump, so a test reads a sound's count only after the taps it wants
// counted.
json Sfx(GameHarness& g) { return FieldsOf(Node(g, "SFXManager"), "SFXManager"); }
bool DeadLockShown(GameHarness& g) { return Node(g, "Canvas/DeadLockPanel")["active"] == true; }
std::string DeadLockDigits(GameHarness& g) {
    return FieldsOf(Node(g, "Canvas/DeadLockPanel/Countdown/Digits"), "Text")["text"];
}

// The overview pixel of (x, y) as "rrggbbaa".
std::string OverviewPixel(GameHarness& g, int x, int y) {
    // Rows are indexed from the opposite end to y: with a height of 5, y = 0 reads row 4 and y = 4
    // reads row 0. Each pixel takes nine characters, eight hex digits and a separator, so x = 2
    // starts at character 18.
    json c = Controller(g);
    const std::string row = c["overview"][c["textureSize"][1].get<int>() - 1 - y];
    return row.substr(static_cast<size_t>(x) * 9, 8);
}

// Turns a dumped colour into the text OverviewPixel returns, so the two compare as strings. Alpha
// is written as ff whatever the input holds. Pure red gives "ff0000ff", or in grey 0.299 * 255 +
// 0.5 = 76.7, cut to 76, hence "4c4c4cff".
std::string Hex(const json& color, bool grey) {
    float r = color.at(0).get<float>(), gg = color.at(1).get<float>(), b = color.at(2).get<float>();
    if (grey) r = gg = b = 0.299f * r + 0.587f * gg + 0.114f * b;
    char buf[12];
    std::snprintf(buf, sizeof buf, "%02x%02x%02xff", static_cast<int>(r * 255 + 0.5f),
                  static_cast<int>(gg * 255 + 0.5f), static_cast<int>(b * 255 + 0.5f));
    return buf;
}

// The first tap lifts the screw and the second sends it to the target. The two frames between keep
// the taps apart, and the wait lets the screw land before the board is read. Both views must carry
// current screen points, and the caller has to call Nuts again to see the result.
void Move(GameHarness& g, const NutView& from, const NutView& to) {
    Tap(g, from);
    g.Run("frames 2");
    Tap(g, to);
    g.Run("wait 0.6");
}

// The reference points into the caller's vector, so copy the nut if that vector will be
// reassigned. The list must come from the current board, as a missing hole would dereference null.
const NutView& Hole(GameHarness& g, const std::vector<NutView>& nuts) {
    json c = Controller(g);
    return *At(nuts, c["emptyNut"][0], c["emptyNut"][1]);
}

}  // namespace

TEST(SpindarPlay, TapTwiceLiftsAndLowersWithBothSounds) {
    auto g = StartAt(0);
    std::vector<NutView> nuts = Nuts(*g);
    const NutView* a = nullptr;
    for (const NutView& n : nuts)
        if (n.tag == "solve") a = &n;
    ASSERT_NE(a, nullptr);
    Tap(*g, *a);
    g->Run("wait 0.5");
    EXPECT_TRUE(At(Nuts(*g), a->x, a->y)->lifted);
    // A selection is dumped as [x, y], and as an empty array when there is none.
    EXPECT_EQ(Controller(*g)["prevSelectedNut"], json({a->x, a->y}));
    EXPECT_EQ(Sfx(*g)["openNutBold"], 1);
    Tap(*g, *a);
    g->Run("wait 0.5");
    const std::vector<NutView> after = Nuts(*g);
    EXPECT_FALSE(At(after, a->x, a->y)->lifted);
    EXPECT_EQ(Sfx(*g)["closedNutBold"], 1);
    // Comparing by index works because both lists are in scan order. Equal tags and screws show
    // that lifting and lowering moved nothing.
    for (size_t i = 0; i < nuts.size(); ++i) {
        EXPECT_EQ(after[i].tag, nuts[i].tag);
        EXPECT_EQ(after[i].screw, nuts[i].screw);
    }
}

// Both nuts hold screws, so the second tap cannot be a move into a hole; it has to change which
// screw is lifted.
TEST(SpindarPlay, LiftAThenTapBSwitchesTheLiftedScrew) {
    auto g = StartAt(0);
    std::vector<const NutView*> solved;
    const std::vector<NutView> nuts = Nuts(*g);
    for (const NutView& n : nuts)
        if (n.tag == "solve") solved.push_back(&n);
    ASSERT_GE(solved.size(), 2u);
    Tap(*g, *solved[0]);
    g->Run("frames 3");
    Tap(*g, *solved[1]);
    g->Run("wait 0.5");
    const std::vector<NutView> after = Nuts(*g);
    EXPECT_FALSE(At(after, solved[0]->x, solved[0]->y)->lifted);
    EXPECT_TRUE(At(after, solved[1]->x, solved[1]->y)->lifted);
}

TEST(SpindarPlay, MoveIntoTheHoleSolvesItAndMakesANewHole) {
    auto g = StartAt(0);
    std::vector<NutView> nuts = Nuts(*g);
    const NutView hole = Hole(*g, nuts);
    const NutView* from = nullptr;
    for (const NutView& n : nuts)
        if (n.tag == "unsolve" && n.screw == hole.name) from = &n;
    ASSERT_NE(from, nullptr);
    // Copied because reassigning the list below would leave the pointer dangling.
    const NutView moved = *from;
    EXPECT_EQ(OverviewPixel(*g, hole.x, hole.y), Hex(hole.sprite["color"], true));
    Move(*g, moved, hole);
    nuts = Nuts(*g);
    EXPECT_EQ(At(nuts, hole.x, hole.y)->tag, "solve");
    EXPECT_EQ(At(nuts, hole.x, hole.y)->screw, hole.name);
    EXPECT_EQ(At(nuts, moved.x, moved.y)->tag, "empty");
    EXPECT_EQ(At(nuts, moved.x, moved.y)->screw, "");
    EXPECT_EQ(Controller(*g)["emptyNut"], json({moved.x, moved.y}));
    EXPECT_EQ(OverviewPixel(*g, hole.x, hole.y), Hex(hole.sprite["color"], false));
    EXPECT_EQ(OverviewPixel(*g, moved.x, moved.y), Hex(moved.sprite["color"], true));
    // With one unsolved nut left, half a bar fits a deal that began with two: one solved out of
    // two.
    EXPECT_FLOAT_EQ(Controller(*g)["progress"].get<float>(), 0.5f);
    EXPECT_EQ(Controller(*g)["unSolvedNuts"], 1);
}

// The screw already matches its nut and the hole has the same colour, so the move swaps one solved
// nut for another and the bar stays at zero.
TEST(SpindarPlay, SolvedScrewMovedOnLeavesProgressAlone) {
    auto g = StartAt(0);
    std::vector<NutView> nuts = Nuts(*g);
    const NutView hole = Hole(*g, nuts);
    const NutView* from = nullptr;
    for (const NutView& n : nuts)
        if (n.tag == "solve" && n.name == hole.name) from = &n;
    ASSERT_NE(from, nullptr);
    const NutView moved = *from;
    Move(*g, moved, hole);
    nuts = Nuts(*g);
    EXPECT_EQ(At(nuts, moved.x, moved.y)->tag, "empty");
    EXPECT_EQ(OverviewPixel(*g, moved.x, moved.y), Hex(moved.sprite["color"], true));
    EXPECT_FLOAT_EQ(Controller(*g)["progress"].get<float>(), 0);
}

TEST(SpindarPlay, TheLastMoveWinsWithAFullBarAndThreeStars) {
    auto g = StartAt(0);
    // True means only that a solution was found and tapped through, so the win itself is awaited
    // below.
    ASSERT_TRUE(PlayToWin(*g));
    EXPECT_TRUE(WaitFor(
        *g, [&] { return Panel(*g) == "WinPanel"; }, 3));
    EXPECT_TRUE(WaitFor(
        *g, [&] { return Controller(*g)["starsFilled"] == 3; }, 1));
    EXPECT_FLOAT_EQ(Controller(*g)["progress"].get<float>(), 1);
    EXPECT_EQ(Sfx(*g)["completion"], 1);
    EXPECT_EQ(FieldsOf(Node(*g, "Canvas/GamePlayThings/TopBar/Progress/Fill"), "Image")["fillAmount"], 1.0);
    // Next level: the stored level advances and the scene reloads.
    g->Ok("click \"Canvas/WinPanel/Panel/NextButton\"");
    g->Run("wait 1");
    EXPECT_EQ(Controller(*g)["Level_SP"], 1);
}

TEST(SpindarPlay, ParkingOnAnUnlockedMultiNut) {
    GameHarness g("Demo");
    // Must exist before the level loads, since pictures are read from this folder only while the
    // object lives.
    PictureFolder pics({{7, Quartet()}});
    Load(g, 7);
    std::vector<NutView> nuts = Nuts(g);
    // The marker is pixel 17 of a picture four wide: 17 = 4 * 4 + 1, hence (1, 4).
    const NutView* multi = At(nuts, 1, 4);
    ASSERT_EQ(multi->tag, "MultiAd");
    Tap(g, *multi);
    ASSERT_TRUE(WaitFor(
        g, [&] { return At(Nuts(g), 1, 4)->tag == "Multi"; }, 3));
    EXPECT_EQ(At(Nuts(g), 1, 4)->sprite["sprite"], "MultiNut");
    nuts = Nuts(g);
    const NutView* from = nullptr;
    for (const NutView& n : nuts)
        if (n.tag == "unsolve") from = &n;
    ASSERT_NE(from, nullptr);
    const NutView moved = *from;
    const float before = Controller(g)["progress"];
    Move(g, moved, *At(nuts, 1, 4));
    nuts = Nuts(g);
    // Unlike an ordinary nut, a multi nut keeps its tag when a screw is parked on it; only its
    // screw field changes.
    EXPECT_EQ(At(nuts, 1, 4)->tag, "Multi");
    EXPECT_EQ(At(nuts, 1, 4)->screw, moved.screw);
    EXPECT_EQ(At(nuts, moved.x, moved.y)->tag, "empty");
    EXPECT_EQ(Controller(g)["emptyNut"], json({moved.x, moved.y}));
    EXPECT_GT(Controller(g)["progress"].get<float>(), before);
}

TEST(SpindarPlay, TimerGivesFiveSecondsANutWithATwoMinuteFloor) {
    GameHarness g("Demo");
    // At five seconds a nut, 20 nuts would give 100 s and are raised to 120, 30 give 150, and 120
    // give 600.
    PictureFolder pics({{0, Filled(5, 4, kRed)}, {1, Filled(6, 5, kRed)}, {2, Filled(12, 10, kRed)}});
    struct Case {
        int level;
        double total;
        const char* text;
    };
    for (const Case& c : {Case{0, 120, "02:00"}, Case{1, 150, "02:30"}, Case{2, 600, "10:00"}}) {
        g.Ok("pref set Spindra_Level int " + std::to_string(c.level));
        g.Ok("scene Spindar");
        ASSERT_TRUE(WaitFor(
            g, [&] { return Controller(g).value("loaded", false); }, 2));
        EXPECT_EQ(TimerFields(g)["totalTime"], c.total);
        EXPECT_EQ(TimerFields(g)["timeString"], c.text);
    }
    Load(g, 0);
    // 120 less 61 leaves 59; the extra 0.05 s keeps the reading off the edge of the second.
    g.Run("wait 61.05");
    EXPECT_EQ(TimerFields(g)["timeString"], "00:59");
    EXPECT_EQ(FieldsOf(Node(g, "Canvas/GamePlayThings/TopBar/Timer/TimerText"), "Text")["text"], "00:59");
}

TEST(SpindarPlay, DeadlockPanelCountsDownThenTheLevelFails) {
    GameHarness g("Demo");
    PictureFolder pics({{7, Quartet()}});
    // The moves are board indices for this very deal, so loading the level again before playing
    // them would make them meaningless.
    const auto moves = LoadBlockable(g);
    ASSERT_FALSE(moves.empty());
    Play(g, moves);
    EXPECT_TRUE(Controller(g)["deadLock"].get<bool>());
    // The flag is set at once, but the panel follows after a delay of under a second.
    EXPECT_FALSE(DeadLockShown(g));
    g.Run("wait 1");
    EXPECT_TRUE(DeadLockShown(g));
    EXPECT_EQ(DeadLockDigits(g), "09");
    // The deadlock holds the level timer.
    EXPECT_TRUE(TimerFields(g)["istimerPaused"].get<bool>());
    const std::string held = TimerFields(g)["timeString"];
    g.Run("wait 3");
    EXPECT_EQ(TimerFields(g)["timeString"], held);
    EXPECT_EQ(DeadLockDigits(g), "06");
    // The digits read 09 after 1 s and 06 after 4 s; this brings the wait to 10.2 s, just past the
    // end of the count.
    g.Run("wait 6.2");
    EXPECT_EQ(Panel(g), "FailPanel");
    EXPECT_FALSE(DeadLockShown(g));
    EXPECT_TRUE(Controller(g)["gameOver"].get<bool>());
    // Taps are ignored from here on.
    const std::vector<NutView> nuts = Nuts(g);
    // Any held screw will do, since a tap on it would normally fill the selection checked below.
    for (const NutView& n : nuts)
        if (!n.screw.empty()) {
            Tap(g, n);
            break;
        }
    g.Run("wait 0.3");
    EXPECT_EQ(Controller(g)["prevSelectedNut"], json::array());
}

TEST(SpindarPlay, NoDeadlockWhileAnOpenMultiNutIsEmptyAndUnlockResumesTheTimer) {
    GameHarness g("Demo");
    PictureFolder pics({{7, Quartet()}});
    auto moves = LoadBlockable(g);
    ASSERT_FALSE(moves.empty());
    Play(g, moves);
    g.Run("wait 1.2");
    ASSERT_TRUE(DeadLockShown(g));
    const std::string held = TimerFields(g)["timeString"];
    // Unlock from the panel's offer: the panel closes, the timer runs again within a second.
    g.Ok("click \"Canvas/DeadLockPanel/UnlockMultiNut\"");
    ASSERT_TRUE(WaitFor(
        g, [&] { return At(Nuts(g), 1, 4)->tag == "Multi"; }, 3));
    EXPECT_FALSE(DeadLockShown(g));
    EXPECT_FALSE(TimerFields(g)["istimerPaused"].get<bool>());
    g.Run("wait 1.05");
    EXPECT_NE(TimerFields(g)["timeString"], held);
    // A fresh deal, the multi nut opened first: the same kind of blocking move reports nothing.
    moves = LoadBlockable(g);
    // Opened after the search, which assumed a locked marker. Unlocking shifts no nuts, so the
    // indices in the moves still hold.
    Tap(g, *At(Nuts(g), 1, 4));
    ASSERT_TRUE(WaitFor(
        g, [&] { return At(Nuts(g), 1, 4)->tag == "Multi"; }, 3));
    Play(g, moves);
    // Longer than the panel's delay, so a late panel would be caught too.
    g.Run("wait 2");
    EXPECT_FALSE(DeadLockShown(g));
    EXPECT_FALSE(Controller(g)["deadLock"].get<bool>());
}

// A 14 pixel slide is a drag and an 8 pixel one a tap, so the limit lies between them. The second
// press reuses the first screen point, which relies on the drag leaving this board in place.
TEST(SpindarPlay, APressThatDragsIsNoTap) {
    auto g = StartAt(0);
    const NutView n = Nuts(*g)[0];
    const std::string x = std::to_string(n.sx), y = std::to_string(n.sy);
    g->Ok("down " + x + " " + y);
    g->Run("frames 2");
    g->Ok("move " + std::to_string(n.sx + 14) + " " + y);
    g->Run("frames 2");
    g->Ok("up " + std::to_string(n.sx + 14) + " " + y);
    g->Run("wait 0.5");
    EXPECT_FALSE(At(Nuts(*g), n.x, n.y)->lifted);
    EXPECT_EQ(Controller(*g)["prevSelectedNut"], json::array());
    // A small wobble is still a tap.
    g->Ok("down " + x + " " + y);
    g->Run("frames 2");
    g->Ok("up " + std::to_string(n.sx + 8) + " " + y);
    g->Run("wait 0.5");
    EXPECT_TRUE(At(Nuts(*g), n.x, n.y)->lifted);
}

TEST(SpindarPlay, OutOfTimeOffersARevivePlayedOnAfterAnAdvert) {
    auto g = StartAt(0);
    g->Run("wait 121");
    EXPECT_EQ(Panel(*g), "RevivePanel");
    EXPECT_EQ(FieldsOf(Node(*g, "Canvas/RevivePanel/Panel/Ribbon/Title"), "Text")["text"], "Out of Time");
    EXPECT_EQ(Sfx(*g)["failedLevels"], 1);
    g->Ok("click \"Canvas/RevivePanel/Panel/ReviveAdButton\"");
    ASSERT_TRUE(WaitFor(
        *g, [&] { return Panel(*g).empty(); }, 5));
    // The revive sets the clock to four minutes, more than the level began with, and the next
    // reading shows it is running.
    EXPECT_EQ(TimerFields(*g)["timeString"], "04:00");
    g->Run("wait 1.05");
    EXPECT_EQ(TimerFields(*g)["timeString"], "03:59");
    EXPECT_FALSE(Controller(*g)["gameOver"].get<bool>());
}
