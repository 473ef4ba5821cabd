// The nut puzzle's rules on their own: colours, geometry, set-up shuffles, the move rule, the
// deadlock test, progress, the timer text and the solver.
#include <gtest/gtest.h>

#include <set>

#include "NutTestBoards.h"
#include "nutsort/rules/NutBoard.h"
#include "nutsort/rules/PictureColor.h"
#include "nutsort/rules/Solver.h"
#include "nutsort/rules/TimerRules.h"

using namespace nutsort;
using nuttest::NutAt;
using nuttest::Palette;
using nuttest::TextPicture;

namespace {

// The invariants every set-up must leave.
void ExpectSetUpInvariants(const NutBoard& b) {
    int screws = 0, regular = 0;
    std::set<int> unsolved(b.unSolvedNuts.begin(), b.unSolvedNuts.end());
    for (size_t i = 0; i < b.allNuts.size(); ++i) {
        const NutCell& c = b.allNuts[i];
        if (c.IsMulti()) {
            EXPECT_FALSE(c.HasScrew());
            continue;
        }
        ++regular;
        screws += c.HasScrew();
        if (static_cast<int>(i) == b.emptyNut) {
            EXPECT_EQ(c.state, NutState::empty);
            EXPECT_FALSE(c.HasScrew());
        } else {
            ASSERT_TRUE(c.HasScrew());
            EXPECT_EQ(c.state, c.screw == c.name ? NutState::solve : NutState::unsolve);
        }
        EXPECT_EQ(unsolved.count(static_cast<int>(i)) == 1, c.state == NutState::unsolve);
    }
    EXPECT_EQ(screws, regular - 1);
    EXPECT_EQ(b.unsolvedCountAtStart, static_cast<int>(b.unSolvedNuts.size()));
}

NutBoard Board(const std::vector<std::string>& rows, int level = 0, unsigned long long seed = 1) {
    NutBoard b = NutBoard::texutreReading(TextPicture(rows, Palette()));
    SplitMix a(seed), c(seed + 99);
    b.Shuffle(level, a, c);
    return b;
}

}  // namespace

TEST(NutColors, RoundingGroupsNearColoursAndHalvesGoToEven) {
    const Rgba a = roundOffColor({0.12f, 0.5f, 0.98f, 1});
    const Rgba b = roundOffColor({0.08f, 0.54f, 1.0f, 1});
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, (Rgba{0.1f, 0.5f, 1.0f, 1.0f}));
    // 0.25 and 0.35 sit on halves: to even.
    EXPECT_FLOAT_EQ(roundOffColor({0.25f, 0.35f, 0.05f, 1}).r, 0.2f);
    EXPECT_FLOAT_EQ(roundOffColor({0.25f, 0.35f, 0.05f, 1}).g, 0.4f);
    EXPECT_FLOAT_EQ(roundOffColor({0.25f, 0.35f, 0.05f, 1}).b, 0.0f);
}

TEST(NutColors, ExactlyTheFourMarkerColoursHashToTheMarkerValue) {
    std::vector<Rgba> found;
    for (int r = 0; r <= 10; ++r)
        for (int g = 0; g <= 10; ++g)
            for (int b = 0; b <= 10; ++b)
                for (int a = 5; a <= 10; ++a) {
                    const Rgba c = roundOffColor({r / 10.0f, g / 10.0f, b / 10.0f, a / 10.0f});
                    if (IsMarker(c)) found.push_back(c);
                }
    const std::vector<Rgba> expected = {
        roundOffColor({0.1f, 0.4f, 0.5f, 0.5f}), roundOffColor({0.1f, 0.4f, 0.9f, 0.7f}),
        roundOffColor({0.2f, 0.1f, 0.0f, 1.0f}), roundOffColor({0.8f, 0.2f, 0.1f, 0.9f})};
    ASSERT_EQ(found.size(), 4u);
    for (const Rgba& e : expected) EXPECT_NE(std::find(found.begin(), found.end(), e), found.end());
}

TEST(NutBoardBuild, AlphaThresholdColourIndicesAndMarkers) {
    Picture p;
    p.width = 4;
    p.height = 1;
    p.pixels = {
        {0.9f, 0.1f, 0.1f, 0.49f}, {0.9f, 0.1f, 0.1f, 0.5f}, {0.2f, 0.1f, 0.0f, 1}, {0.91f, 0.12f, 0.1f, 1}};
    NutBoard b = NutBoard::texutreReading(p);
    ASSERT_EQ(b.allNuts.size(), 3u);
    EXPECT_EQ(b.allNuts[0].x, 1);
    // The marker gets a colour index of its own but no screw and no count.
    EXPECT_EQ(b.allNuts[1].state, NutState::MultiAd);
    EXPECT_FALSE(b.allNuts[1].HasScrew());
    EXPECT_EQ(b.multiNuts, std::vector<int>{1});
    EXPECT_EQ(b.allNuts[1].name, 1);
    // Alpha 0.5 and 1.0 round to different colours: they are different colours.
    EXPECT_EQ(b.allNuts[2].name, 2);
    EXPECT_EQ(b.colorCountList, (std::vector<int>{1, 0, 1}));
}

TEST(NutBoardBuild, GeometryCentresOddAndShiftsEvenWidths) {
    const float xs = 7.14f, ys = 7.2f;
    NutPlace p = NutPosition(0, 0, 5, 5, xs, ys);
    EXPECT_FLOAT_EQ(p.x, -2 * xs);
    EXPECT_FLOAT_EQ(p.y, -2 * ys);
    EXPECT_FLOAT_EQ(NutPosition(4, 4, 5, 5, xs, ys).x, 2 * xs);
    p = NutPosition(0, 0, 4, 4, xs, ys);
    EXPECT_FLOAT_EQ(p.x, -2 * xs + 0.5f * xs);
    EXPECT_FLOAT_EQ(p.y, -2 * ys + 0.5f * xs);
}

TEST(NutShuffle, StandardShuffleKeepsTheInvariantsAcrossSeeds) {
    const std::vector<std::string> rows = {"rrrgg", "rbbgg", "rbyyk", "rrkkk"};
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        NutBoard b = Board(rows, 3, seed);
        ExpectSetUpInvariants(b);
        // The hole is in the most frequent colour (red).
        EXPECT_EQ(b.allNuts[static_cast<size_t>(b.emptyNut)].name,
                  b.allNuts[static_cast<size_t>(NutAt(b, 0, 0))].name);
        EXPECT_TRUE(Solve(b).solved) << seed;
        EXPECT_EQ(Solve(b).unlocks, 0);
    }
}

TEST(NutShuffle, ShuffleChoiceByLevelAndMarkers) {
    EXPECT_FALSE(UsesFullShuffle(6, true));
    EXPECT_TRUE(UsesFullShuffle(7, true));
    EXPECT_FALSE(UsesFullShuffle(7, false));
    // The full shuffle's board still keeps every invariant, and the multi nut makes it winnable.
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        NutBoard b = Board({"rrgg", "bMgg", "rbyy", "rrbb"}, 7, seed);
        ExpectSetUpInvariants(b);
        EXPECT_TRUE(Solve(b).solved) << seed;
    }
}

TEST(NutShuffle, StoredLevelPastTheLastPictureDrawsSixTo273) {
    SplitMix rng(5);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int n = PictureNumber(300, rng);
        ASSERT_GE(n, 6);
        ASSERT_LE(n, 273);
        seen.insert(n);
    }
    EXPECT_GT(seen.size(), 200u);
    EXPECT_EQ(PictureNumber(274, rng), 274);
}

TEST(NutMoves, OneColourPictureWinsWithTheFirstMove) {
    NutBoard b = Board({"rrr", "rrr"});
    EXPECT_TRUE(b.unSolvedNuts.empty());
    EXPECT_FLOAT_EQ(b.Progress(), 0);
    const int from = b.emptyNut == 0 ? 1 : 0;
    b.handleNutClick(from);
    auto ev = b.handleNutClick(b.emptyNut);
    EXPECT_EQ(ev.back().kind, EventKind::Won);
    EXPECT_TRUE(b.gameOver);
    EXPECT_TRUE(b.handleNutClick(from).empty());  // taps after the win do nothing
}

// A hand-made board: the hole is red, two screws are swapped in a loop through it.
struct MoveFixture : ::testing::Test {
    NutBoard b;
    int r0, r1, g0, g1, multi;
    void SetUp() override {
        b = NutBoard::texutreReading(TextPicture({"rrgg", "...M"}, Palette()));
        r0 = NutAt(b, 0, 1), r1 = NutAt(b, 1, 1), g0 = NutAt(b, 2, 1), g1 = NutAt(b, 3, 1);
        multi = NutAt(b, 3, 0);
        // Hole at r0; r1 carries green, g0 carries red, g1 is solved.
        auto put = [&](int nut, int screw, NutState s) {
            b.allNuts[static_cast<size_t>(nut)].screw = screw;
            b.allNuts[static_cast<size_t>(nut)].state = s;
        };
        const int red = b.allNuts[static_cast<size_t>(r0)].name,
                  green = b.allNuts[static_cast<size_t>(g0)].name;
        put(r0, -1, NutState::empty);
        put(r1, green, NutState::unsolve);
        put(g0, red, NutState::unsolve);
        put(g1, green, NutState::solve);
        b.emptyNut = r0;
        b.unSolvedNuts = {r1, g0};
        b.unsolvedCountAtStart = 2;
    }
};

TEST_F(MoveFixture, TapTwiceLiftsAndLowersWithoutChange) {
    EXPECT_EQ(b.handleNutClick(r1), (std::vector<BoardEvent>{{EventKind::Lifted, r1}}));
    EXPECT_EQ(b.handleNutClick(r1), (std::vector<BoardEvent>{{EventKind::Lowered, r1}}));
    EXPECT_EQ(b.prevSelectedNut, -1);
    EXPECT_EQ(b.unSolvedNuts.size(), 2u);
    // Tapping the hole with nothing lifted does nothing.
    EXPECT_TRUE(b.handleNutClick(r0).empty());
}

TEST_F(MoveFixture, LiftAThenTapBSwapsTheSelection) {
    b.handleNutClick(r1);
    EXPECT_EQ(b.handleNutClick(g1),
              (std::vector<BoardEvent>{{EventKind::Lowered, r1}, {EventKind::Lifted, g1}}));
    EXPECT_EQ(b.prevSelectedNut, g1);
}

TEST_F(MoveFixture, WrongColourHoleLowersTheScrew) {
    b.handleNutClick(r1);  // green screw
    EXPECT_EQ(b.handleNutClick(r0), (std::vector<BoardEvent>{{EventKind::Lowered, r1}}));
    EXPECT_EQ(b.allNuts[static_cast<size_t>(r0)].state, NutState::empty);
}

TEST_F(MoveFixture, MoveIntoTheHoleThenTheLastMoveWins) {
    b.handleNutClick(g0);  // red screw into the red hole
    auto ev = b.handleNutClick(r0);
    EXPECT_EQ(ev, (std::vector<BoardEvent>{
                      {EventKind::Solved, r0}, {EventKind::Vacated, g0}, {EventKind::Moved, r0, g0}}));
    EXPECT_EQ(b.emptyNut, g0);
    EXPECT_EQ(b.allNuts[static_cast<size_t>(g0)].state, NutState::empty);
    EXPECT_FLOAT_EQ(b.Progress(), 0.5f);
    EXPECT_EQ(StarsFor(b.Progress(), b.Won()), 1);
    b.handleNutClick(r1);
    ev = b.handleNutClick(g0);
    EXPECT_EQ(ev.back().kind, EventKind::Won);
    EXPECT_FLOAT_EQ(b.Progress(), 1);
    EXPECT_EQ(StarsFor(b.Progress(), b.Won()), 3);
}

TEST_F(MoveFixture, SolvedScrewMovedOnLeavesProgressAlone) {
    b.handleNutClick(g0);
    b.handleNutClick(r0);
    // Now the hole is green (g0): move the solved green screw of g1 into it.
    b.handleNutClick(g1);
    auto ev = b.handleNutClick(g0);
    EXPECT_EQ(ev[1], (BoardEvent{EventKind::Vacated, g1}));
    EXPECT_FLOAT_EQ(b.Progress(), 0.5f);
    EXPECT_EQ(b.emptyNut, g1);
}

TEST_F(MoveFixture, LockedMultiAsksForUnlockAndOpenMultiTakesAnyScrew) {
    EXPECT_EQ(b.handleNutClick(multi), (std::vector<BoardEvent>{{EventKind::UnlockAsked, multi}}));
    EXPECT_EQ(b.multiNutToUnlock, multi);
    b.handleNutClick(r1);
    EXPECT_EQ(b.unlockMultiNut(multi), (std::vector<BoardEvent>{{EventKind::Lowered, r1}}));
    EXPECT_EQ(b.allNuts[static_cast<size_t>(multi)].state, NutState::Multi);
    // Park the green screw of r1: progress rises, r1 is the new hole, the multi nut keeps its state.
    b.handleNutClick(r1);
    auto ev = b.handleNutClick(multi);
    EXPECT_EQ(ev, (std::vector<BoardEvent>{{EventKind::Vacated, r1}, {EventKind::Moved, multi, r1}}));
    EXPECT_EQ(b.emptyNut, r1);
    EXPECT_EQ(b.allNuts[static_cast<size_t>(multi)].state, NutState::Multi);
    EXPECT_FLOAT_EQ(b.Progress(), 0.5f);
    // The parked screw is lifted off the multi nut like any other.
    EXPECT_EQ(b.handleNutClick(multi), (std::vector<BoardEvent>{{EventKind::Lifted, multi}}));
}

TEST_F(MoveFixture, DeadlockWhenNoScrewFitsTheHoleUnlessAnOpenMultiIsEmpty) {
    // Send the red screw home: the hole is green (g0) and r1 still carries green: fine.
    b.handleNutClick(g0);
    b.handleNutClick(r0);
    EXPECT_FALSE(b.isDeadLock());
    // Make the hole's colour unreachable: r1's green screw becomes yellow-ish (colour 99 stands
    // for a colour no hole has).
    b.allNuts[static_cast<size_t>(r1)].screw = 99;
    EXPECT_TRUE(b.isDeadLock());
    b.unlockMultiNut(multi);
    EXPECT_FALSE(b.isDeadLock());  // an empty open multi nut takes anything
    b.allNuts[static_cast<size_t>(multi)].screw = 98;
    EXPECT_TRUE(b.isDeadLock());
}

TEST(NutMoves, BlockingMoveReportsTheDeadlock) {
    // Two closed loops: red/green through the hole and blue/yellow apart from it.
    NutBoard b = NutBoard::texutreReading(TextPicture({"rrgby"}, Palette()));
    const int red = 0, green = 1, blue = 2, yellow = 3;
    const int cells[5][2] = {{-1, 0}, {green, 0}, {red, 0}, {yellow, 0}, {blue, 0}};
    for (int i = 0; i < 5; ++i) {
        b.allNuts[static_cast<size_t>(i)].screw = cells[i][0];
        b.allNuts[static_cast<size_t>(i)].state = i == 0 ? NutState::empty : NutState::unsolve;
    }
    b.emptyNut = 0;
    b.unSolvedNuts = {1, 2, 3, 4};
    b.unsolvedCountAtStart = 4;
    b.handleNutClick(2);
    b.handleNutClick(0);  // red home; hole green at 2
    b.handleNutClick(1);
    auto ev = b.handleNutClick(2);  // green home; hole red at 1, no red screw left: blocked
    EXPECT_EQ(ev.back().kind, EventKind::Deadlocked);
    EXPECT_FALSE(Solve(b).solved);  // no multi nut to break the blue/yellow loop
}

TEST(NutProgress, StarsAtTheirThresholds) {
    EXPECT_EQ(StarsFor(0.45f, false), 0);
    EXPECT_EQ(StarsFor(0.46f, false), 1);
    EXPECT_EQ(StarsFor(0.7f, false), 1);
    EXPECT_EQ(StarsFor(0.71f, false), 2);
    EXPECT_EQ(StarsFor(0.99f, false), 2);
    EXPECT_EQ(StarsFor(1.0f, true), 3);
}

TEST(NutTimer, SecondsAndText) {
    EXPECT_EQ(StartSeconds(LevelSeconds(20)), 120);
    EXPECT_EQ(StartSeconds(LevelSeconds(30)), 150);
    EXPECT_EQ(FormatTime(150).text, "02:30");
    EXPECT_EQ(FormatTime(59).text, "00:59");
    EXPECT_EQ(FormatTime(600).text, "10:00");
    EXPECT_EQ(FormatTime(59.9f).text, "00:59");
    EXPECT_EQ(FormatTime(0).text, "00:00");
}

TEST(NutShuffle, ALargestColourOfOneNutStopsTheExchanges) {
    // Not a valid level (the generator never makes one), but set-up must not read past colour 0.
    NutBoard b = Board({"rgb"});
    ExpectSetUpInvariants(b);
    EXPECT_EQ(b.unsolvedCountAtStart, 0);
    EXPECT_FALSE(Solve(b).solved);  // nothing can reach the hole: such a picture is no level
}
