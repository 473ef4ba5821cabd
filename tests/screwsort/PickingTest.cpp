// The top screw under a tap, the blocked test and what a plate does when screws go.
#include <gtest/gtest.h>

#include <cmath>

#include "screwsort/rules/Picking.h"

using namespace screwsort;
using namespace screwsort::rules;

// Checks how a tap finds its screw, when a screw is covered, and how a plate is held after losing
// one. Layers are plain numbers, with the higher one on top.
TEST(ScrewRules_Picking, HighestLayerWinsAndTiesKeepTheFirstHit) {
    const PickHit higher[] = {{1, 8}, {2, 9}};
    EXPECT_EQ(PickTopScrew(higher)->screwId, 2);
    const PickHit ties[] = {{1, 8}, {2, 8}};
    EXPECT_EQ(PickTopScrew(ties)->screwId, 1);
    const PickHit mixed[] = {{3, 10}, {1, 8}, {2, 10}, {3, 10}};
    // Screws 3 and 2 tie on layer 10; 3 was hit first and keeps the win, and its repeated hit
    // changes nothing.
    EXPECT_EQ(PickTopScrew(mixed)->screwId, 3);
    EXPECT_FALSE(PickTopScrew({}));
}

TEST(ScrewRules_Picking, BlockedByAHigherPlateThatCoversAnyOfTheHead) {
    const geom::Polygon plate = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // A plate on layer 9 with its right edge at x = 2. A head of radius 0.2 centred at 2.1 reaches
    // under it, while one at 2.25 stops at 2.05.
    const CoverShape above[] = {{9, plate, {}, 0}};
    struct Case {
        const char* what;
        geom::Vec2 at;
        double radius;
        int layer;
        bool blocked;
    };
    const Case cases[] = {
        {"centre under the plate", {1, 1}, 0.2, 8, true},
        {"head partly under the edge", {2.1, 1}, 0.2, 8, true},
        {"head just clear of the edge", {2.25, 1}, 0.2, 8, false},
        {"point test misses a partial cover", {2.1, 1}, 0.0, 8, false},
        {"same layer never blocks", {1, 1}, 0.2, 9, false},
        {"lower plate never blocks", {1, 1}, 0.2, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsScrewBlocked(c.at, c.radius, c.layer, above), c.blocked);
    }
}

TEST(ScrewRules_Picking, SwingDiscBlocksWhatItCanReach) {
    // With no polygon, the disc of radius 1.5 does the covering. Adding the head's 0.2 gives a
    // reach of 1.7, between the two distances tested.
    const CoverShape disc[] = {{9, {}, {0, 0}, 1.5}};
    EXPECT_TRUE(IsScrewBlocked({1.6, 0}, 0.2, 8, disc));
    EXPECT_FALSE(IsScrewBlocked({1.8, 0}, 0.2, 8, disc));
    const geom::Polygon bar = {{-0.2, -0.2}, {3, -0.2}, {3, 0.2}, {-0.2, 0.2}};
    // The radius is the distance from the pivot to the farthest corner, (3, 0.2).
    EXPECT_NEAR(SwingRadius({0, 0}, bar), std::hypot(3.0, 0.2), 1e-9);
}

TEST(ScrewRules_Picking, PlateHoldAfterEachRemoval) {
    // The argument is the number of screws left, not the number taken.
    EXPECT_EQ(PlateHoldAfterRemoval(2), PlateHold::Fixed);     // three held it, one taken
    EXPECT_EQ(PlateHoldAfterRemoval(1), PlateHold::Swinging);  // hangs on the last screw
    EXPECT_EQ(PlateHoldAfterRemoval(0), PlateHold::Falling);
}
