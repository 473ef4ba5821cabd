// The booster rules and the camera framing on their own: hint source, swap pair, the exchange,
// auto-solve's passes, framing numbers and the drag limits.
#include <gtest/gtest.h>

#include "nutsort/rules/Boosters.h"
#include "nutsort/rules/CameraFraming.h"

using namespace nutsort;

namespace {

// A row of nuts given as (name, screw); screw -1 is the hole, name 9 a multi nut without a screw.
NutBoard Row(const std::vector<std::pair<int, int>>& cells) {
    NutBoard b;
    b.width = static_cast<int>(cells.size());
    b.height = 1;
    for (const auto& [name, screw] : cells) {
        NutCell c;
        c.x = static_cast<int>(b.allNuts.size());
        c.name = name;
        c.screw = screw;
        const int i = static_cast<int>(b.allNuts.size());
        if (name == 9) {
            c.state = NutState::Multi;
            b.multiNuts.push_back(i);
        } else if (screw < 0) {
            c.state = NutState::empty;
            b.emptyNut = i;
        } else if (screw == name) {
            c.state = NutState::solve;
        } else {
            c.state = NutState::unsolve;
            b.unSolvedNuts.push_back(i);
        }
        b.allNuts.push_back(c);
    }
    b.unsolvedCountAtStart = static_cast<int>(b.unSolvedNuts.size());
    return b;
}

}  // namespace

TEST(NutBoosters, HintTakesTheFirstScrewThatFitsTheHole) {
    // Hole of colour 0; nuts 2 and 3 both hold a 0 screw: the first in list order is taken.
    NutBoard b = Row({{0, -1}, {1, 2}, {2, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(HintSource(b), 2);
    EXPECT_EQ(FreeMultiNut(b), -1);
    NutBoard stuck = Row({{0, -1}, {1, 2}, {2, 1}, {9, -1}});
    EXPECT_EQ(HintSource(stuck), -1);
    EXPECT_EQ(FreeMultiNut(stuck), 3);
}

TEST(NutBoosters, SwapFindsTheFirstMutualPairAndSolvesBoth) {
    NutBoard b = Row({{0, -1}, {1, 3}, {1, 2}, {3, 1}, {2, 1}});
    // (1, 3) is a pair: nut 1 wants 1 and holds 3, nut 3 wants 3 and holds 1.
    EXPECT_EQ(FindSwapPair(b), std::make_pair(1, 3));
    ExchangeScrews(b, 1, 3);
    EXPECT_EQ(b.allNuts[1].screw, 1);
    EXPECT_EQ(b.allNuts[3].screw, 3);
    EXPECT_EQ(b.allNuts[1].state, NutState::solve);
    EXPECT_EQ(b.unSolvedNuts, (std::vector<int>{2, 4}));
    EXPECT_EQ(FindSwapPair(b), std::make_pair(2, 4));
    // A three-cycle has no mutual pair.
    EXPECT_EQ(FindSwapPair(Row({{0, -1}, {1, 2}, {2, 3}, {3, 1}})), std::make_pair(-1, -1));
}

TEST(NutBoosters, AutoSolveEndsWonWithEveryNutSolved) {
    const std::vector<std::vector<std::pair<int, int>>> boards = {
        {{0, -1}, {1, 0}, {0, 1}},                  // a chain through the hole
        {{0, -1}, {1, 2}, {2, 3}, {3, 1}, {0, 0}},  // a loop the hole cannot reach
        {{0, -1}, {1, 2}, {2, 1}, {1, 0}, {0, 1}},  // pairs and a chain
    };
    for (const auto& cells : boards) {
        NutBoard b = Row(cells);
        const size_t before = b.unSolvedNuts.size();
        const std::vector<int> touched = AutoSolve(b);
        EXPECT_EQ(touched.size(), before + 1);
        EXPECT_TRUE(b.Won());
        EXPECT_TRUE(b.gameOver);
        int holes = 0;
        for (const NutCell& c : b.allNuts) {
            holes += c.state == NutState::empty;
            EXPECT_TRUE(c.state == NutState::solve || c.state == NutState::empty || c.IsMulti());
            EXPECT_EQ(c.HasScrew(), c.state == NutState::solve);
        }
        EXPECT_EQ(holes, 1);
    }
    // The chain board ends with every screw home.
    NutBoard chain = Row({{0, -1}, {1, 0}, {0, 1}});
    AutoSolve(chain);
    for (const NutCell& c : chain.allNuts)
        if (c.HasScrew()) { EXPECT_EQ(c.screw, c.name); }
}

TEST(NutFraming, FixedOrPannableAndTheHalfHeight) {
    struct Case {
        int w, h;
        bool pannable;
    } cases[] = {{12, 13, false}, {13, 12, true}, {12, 14, true}, {8, 8, false}};
    for (const Case& c : cases)
        EXPECT_EQ(FrameBoard(7.2f, 7.2f, c.w, c.h, 6, 12, 9, 16).pannable, c.pannable) << c.w << "x" << c.h;
    // 8 x 8: extent 10 x 7.2 = 72 on a 9 x 16 screen.
    const Framing f = FrameBoard(7.2f, 7.2f, 8, 8, 6, 12, 9, 16);
    EXPECT_NEAR(f.halfHeight, 64.0f, 1e-3f);
    EXPECT_NEAR(f.overviewW, 180.0f, 1e-3f);
    // Pannable: max(min, max) nuts across.
    EXPECT_NEAR(FrameBoard(7.2f, 7.2f, 20, 10, 6, 12, 9, 16).halfHeight, 12 * 7.2f / (18.0f / 16), 1e-3f);
    // A tiny picture is clamped to `minNuts`.
    EXPECT_NEAR(FrameBoard(7.2f, 7.2f, 2, 2, 6, 12, 9, 16).halfHeight, 6 * 7.2f / (18.0f / 16), 1e-3f);
}

TEST(NutFraming, DragStopsAtTheBoundsAxisByAxis) {
    const Framing f = FrameBoard(10, 10, 20, 20, 6, 12, 9, 16);
    // Even width: xMin = -100 + 5, width = 170.
    EXPECT_FLOAT_EQ(f.bounds.xMin, -95);
    EXPECT_FLOAT_EQ(f.bounds.width, 170);
    Vec2f p = DragStep({0, 0}, {30, -20}, f.bounds);
    EXPECT_FLOAT_EQ(p.x, 30);
    EXPECT_FLOAT_EQ(p.y, -20);
    // Past the right edge x stays, y still moves.
    p = DragStep({70, 0}, {10, 5}, f.bounds);
    EXPECT_FLOAT_EQ(p.x, 70);
    EXPECT_FLOAT_EQ(p.y, 5);
    p = DragStep({-90, -90}, {-10, -10}, f.bounds);
    EXPECT_FLOAT_EQ(p.x, -90);
    EXPECT_FLOAT_EQ(p.y, -90);
}
