// The toy catalogue and the small rules: every toy has bubbles inside its outline, groups with a
// colour each, and the same toy comes out on every run; locks, fill shares and the advert cadence.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "popit/rules/PopitRules.h"
#include "popit/rules/ToyCatalogue.h"

using namespace popit::rules;

TEST(ToyCatalogue, EveryToyIsPlayableAndDeterministic) {
    std::set<std::string> names;
    for (int n = 0; n < kTotalToys; ++n) {
        ToyDesign toy = MakeToy(n);
        names.insert(toy.name);
        EXPECT_GE(toy.bubbles.size(), 12u) << toy.name;
        EXPECT_GE(toy.groups(), 1) << toy.name;
        EXPECT_LE(toy.groups(), 6) << toy.name;
        std::set<int> used;
        for (const auto& b : toy.bubbles) {
            used.insert(b.group);
            // A bubble and its rim stay inside the outline.
            float rho = std::sqrt(b.x * b.x + b.y * b.y);
            EXPECT_LE(rho + toy.bubbleRadius, toy.Radius(std::atan2(b.y, b.x))) << toy.name;
            for (const auto& o : toy.bubbles) {
                if (&o != &b) {
                    EXPECT_GE(std::hypot(o.x - b.x, o.y - b.y), 2 * toy.bubbleRadius) << toy.name;
                }
            }
        }
        EXPECT_EQ(int(used.size()), toy.groups()) << toy.name << ": every group has bubbles";
        ToyDesign again = MakeToy(n);
        ASSERT_EQ(again.bubbles.size(), toy.bubbles.size());
        EXPECT_EQ(again.bubbles.front().x, toy.bubbles.front().x);
        EXPECT_TRUE(toy.angle == "x" || toy.angle == "z");
    }
    EXPECT_EQ(names.size(), 36u) << "36 different outlines";
}

TEST(PopitRules, LocksFillAndCadence) {
    struct {
        int item;
        bool unlocked, locked;
    } locks[] = {{0, false, false}, {1, false, false}, {2, false, true},
                 {2, true, false},  {18, false, true}, {19, false, false}};
    for (auto& c : locks) EXPECT_EQ(IsLocked(c.item, c.unlocked), c.locked) << c.item;
    EXPECT_FLOAT_EQ(FilledAmount(2, 4), 0.5f);
    EXPECT_FLOAT_EQ(FilledAmount(3, 3), 1.0f);
    EXPECT_FALSE(InterstitialDue(0, 3));
    EXPECT_FALSE(InterstitialDue(2, 3));
    EXPECT_TRUE(InterstitialDue(3, 3));
    EXPECT_FALSE(InterstitialDue(4, 5));
    EXPECT_TRUE(IsSkinAfter(3));
    EXPECT_FALSE(IsSkinAfter(4));
    // A press on face 1 pushes in (0 -> 100), on face -1 back out (100 -> 0).
    EXPECT_FLOAT_EQ(PressWeight(0, -1, 100), 100);
    EXPECT_FLOAT_EQ(PressWeight(100, 1, 100), 0);
}
