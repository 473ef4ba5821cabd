// Drawing a read level: each line on its pins in order, in its colour; a level for other pins is refused.
#include <gtest/gtest.h>

#include "PinTestPictures.h"
#include "pinstool/rules/LevelLines.h"

using namespace pinstool;

namespace {

std::vector<Pin> SixPins() {
    const Rgba8Picture picture =
        pinstool::testing::MakePicture(3, 2, RowOrder::TopFirst, pinstool::testing::WhereColour);
    return ExtractPins(1, &picture).pins;
}

TEST(PinRules_Drawing, EachLineRunsThroughItsPinsInPressedOrder) {
    const Level level{{{5, 0, 3}, {1, 2}}, {true, false}, {{1, 2, 3, 4}, {5, 6, 7, 8}}};
    const LevelLines drawn = LinesOnPins(level, SixPins());
    ASSERT_TRUE(drawn.ok()) << drawn.error;
    ASSERT_EQ(drawn.lines.size(), 2u);
    // Pin 5 is pixel (2, 1), pin 0 is (0, 0), pin 3 is (1, 1); 0.2 world units apart.
    const std::vector<LinePoint> first = {{0.4f, 0.2f}, {0.0f, 0.0f}, {0.2f, 0.2f}};
    EXPECT_EQ(drawn.lines[0].points, first);
    EXPECT_EQ(drawn.lines[0].tint, (colour{1, 2, 3, 4}));
    EXPECT_EQ(drawn.lines[1].tint, (colour{5, 6, 7, 8}));
}

TEST(PinRules_Drawing, LevelNamingAPinThePictureLacksIsRefused) {
    const Level level{{{0, 1}, {2, 6}}, {true, true}, {{1, 1, 1, 1}, {2, 2, 2, 2}}};
    const LevelLines drawn = LinesOnPins(level, SixPins());
    EXPECT_EQ(drawn.error, "Line 1 uses pin 6, but the picture has 6 pins.");
    EXPECT_TRUE(drawn.lines.empty());
}

TEST(PinRules_Drawing, ListsOfDifferentLengthAreRefused) {
    const Level level{{{0, 1}, {2, 3}}, {true, true}, {{1, 1, 1, 1}}};
    EXPECT_FALSE(LinesOnPins(level, SixPins()).ok());
}

}  // namespace
