// The pairing of two frames' commands and the rectangles covering what differs: a pairing must
// keep both orders and pair only equal keys (else an unchanged-looking pixel could be stale), and
// the cover must hold every damaged rectangle in at most the rectangles allowed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/media/render/FrameDamage.h"

namespace {

using eng::PixelRect;

struct MatchCase {
    std::vector<uint64_t> a, b;
    size_t maxCells;
    int paired;  // how many pairs the pairing finds
};

TEST(Render_FrameDamage, PairsEqualCommandsInTheOrderOfBothFrames) {
    const MatchCase cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 1 << 20, 4},        // unchanged
        {{1, 2, 3, 4}, {1, 9, 3, 4}, 1 << 20, 3},        // one changed
        {{1, 2, 3}, {1, 2, 7, 3}, 1 << 20, 3},           // one appeared
        {{1, 2, 3, 4}, {1, 3, 4}, 1 << 20, 3},           // one went
        {{1, 2, 3, 4, 5}, {1, 4, 3, 2, 5}, 1 << 20, 3},  // re-ordered: only one of the middle three stays
        {{5, 1, 2, 3, 6}, {5, 3, 1, 2, 6}, 1 << 20, 4},
        {{5, 1, 2, 3, 6}, {5, 3, 1, 2, 6}, 4, 2},  // too many to weigh: only the common start and end
        {{}, {1, 2}, 1 << 20, 0},
    };
    for (const MatchCase& c : cases) {
        std::vector<char> ka, kb;
        eng::MatchInOrder(c.a, c.b, ka, kb, c.maxCells);
        ASSERT_EQ(ka.size(), c.a.size());
        ASSERT_EQ(kb.size(), c.b.size());
        // Walking both frames, kept commands meet one another in order with equal keys.
        std::vector<uint64_t> keptA, keptB;
        for (size_t i = 0; i < c.a.size(); ++i)
            if (ka[i]) keptA.push_back(c.a[i]);
        for (size_t i = 0; i < c.b.size(); ++i)
            if (kb[i]) keptB.push_back(c.b[i]);
        EXPECT_EQ(keptA, keptB);
        EXPECT_EQ(int(keptA.size()), c.paired);
    }
}

TEST(Render_FrameDamage, CoverHoldsEveryRectangleInFewEnough) {
    const std::vector<PixelRect> rects = {
        {0, 0, 10, 10},  {5, 5, 10, 10}, {100, 100, 4, 4}, {200, 0, 20, 20},
        {210, 30, 5, 5}, {0, 300, 1, 1}, {3, 3, 0, 5}};  // the last one is empty
    for (size_t most : {size_t(1), size_t(2), size_t(3), size_t(6)}) {
        std::vector<PixelRect> cover = eng::CoverRects(rects, most);
        EXPECT_LE(cover.size(), most);
        for (const PixelRect& r : rects) {
            if (r.empty()) continue;
            bool held = false;
            for (const PixelRect& c : cover) held = held || eng::Intersect(r, c) == r;
            EXPECT_TRUE(held) << r.x << "," << r.y << " with at most " << most;
        }
    }
    // Overlapping ones are joined; apart ones stay apart when allowed.
    EXPECT_EQ(eng::CoverRects(rects, 6).size(), 5u);
    // Two shapes that cross at a corner stay apart (their joined box would redraw far more than
    // their overlap twice); two that mostly overlap are joined.
    EXPECT_EQ(eng::CoverRects({{0, 0, 100, 100}, {90, 90, 100, 100}}, 6).size(), 2u);
    EXPECT_EQ(eng::CoverRects({{0, 0, 100, 100}, {20, 20, 100, 100}}, 6).size(), 1u);
}

}  // namespace
