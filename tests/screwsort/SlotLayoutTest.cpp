// Slot positions of boxes and the waiting bar, re-centring and the extra slot.
#include <gtest/gtest.h>

#include "screwsort/rules/SlotLayout.h"

using namespace screwsort::rules;

namespace {
// A failed ASSERT_EQ returns from this helper only, which keeps the loop from indexing past the
// shorter list; the calling test carries on with its next check.
void ExpectXs(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "slot " << i;
}
}  // namespace

TEST(ScrewRules_SlotLayout, BoxRowsByCapacity) {
    // Each row is symmetric about the box's x. The spacing depends on the capacity: 0.8 for two
    // slots, 0.7 for three and four, so four slots run from -1.05 to -1.05 + 3 * 0.7 = 1.05.
    ExpectXs(BoxSlotXs(2, 0), {-0.4, 0.4});
    ExpectXs(BoxSlotXs(3, 0), {-0.7, 0, 0.7});
    ExpectXs(BoxSlotXs(4, 0), {-1.05, -0.35, 0.35, 1.05});
    ExpectXs(BoxSlotXs(3, 2.0), {1.3, 2.0, 2.7});  // follows the box's world x
}

TEST(ScrewRules_SlotLayout, BoxStartValueOfOtherQuantitiesIsUnchanged) {
    // Values that differ from those of the supported capacities, so a result that was computed
    // instead of passed through would show. The box x of 3.0 must have no effect either.
    const SlotRow current{1.25, 0.9};
    for (int q : {0, 1, 5}) {
        const SlotRow r = BoxGetStartValue(q, 3.0, current);
        EXPECT_EQ(r.startValue, 1.25);
        EXPECT_EQ(r.distanceBTEachSlot, 0.9);
    }
}

TEST(ScrewRules_SlotLayout, WaitingBarStartsCentred) {
    ExpectXs(WaitingBarInitialSlotXs(5, 0, 1), {-2, -1, 0, 1, 2});
    ExpectXs(WaitingBarInitialSlotXs(4, 0, 1), {-1.5, -0.5, 0.5, 1.5});
}

TEST(ScrewRules_SlotLayout, WaitingBarStartValueLetters) {
    // 'n' centres the slots alone: -(5 - 1) / 2 = -2. 'y' starts half a step further left, at -5 /
    // 2 = -2.5, which centres the row together with one extra slot.
    EXPECT_DOUBLE_EQ(WaitingBarGetStartValue(5, 'n', 0, 9).returned, -2.0);
    EXPECT_DOUBLE_EQ(WaitingBarGetStartValue(5, 'y', 0, 9).returned, -2.5);
    const BarStart other = WaitingBarGetStartValue(5, 'x', 0, 9);
    EXPECT_DOUBLE_EQ(other.startValue, 9);  // nothing changes
    EXPECT_DOUBLE_EQ(other.returned, -9);
}

TEST(ScrewRules_SlotLayout, RecentringAfterAddingSlots) {
    struct Case {
        int slots, currLevel;
        std::vector<double> xs;
        bool extraVisible;
        double extraX;
    };
    const Case cases[] = {
        {6, 2, {-3, -2, -1, 0, 1, 2}, true, 3.0},              // room for the extra slot at the right
        {6, 1, {-2.5, -1.5, -0.5, 0.5, 1.5, 2.5}, true, 3.0},  // first two levels centre the slots alone
        {8, 5, {-4, -3, -2, -1, 0, 1, 2, 3}, true, 4.0},
        {9, 5, {-4, -3, -2, -1, 0, 1, 2, 3, 4}, false, 0.0},  // the extra slot is gone
        {5, 3, {-2.5, -1.5, -0.5, 0.5, 1.5}, true, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slots " + std::to_string(c.slots) + " level " + std::to_string(c.currLevel));
        ExpectXs(RearrangedSlotXs(c.slots, c.currLevel, 1.0), c.xs);
        // Takes the slot count but no level, so the level 1 case also expects a visible extra slot
        // at 3.0. Its x is half the count, one step past the last slot of a row that leaves room
        // for it: 6 gives 3.0, 5 gives 2.5.
        const ExtraSlotSpot extra = ExtraSlotAfterRearrange(c.slots);
        EXPECT_EQ(extra.visible, c.extraVisible);
        // The position has no meaning once the extra slot is hidden, so the 0.0 in the nine-slot
        // case is not compared.
        if (c.extraVisible) { EXPECT_DOUBLE_EQ(extra.x, c.extraX); }
    }
}

TEST(ScrewRules_SlotLayout, GreetingWaveCoversAtMostSixSlots) {
    EXPECT_EQ(StartWaveSlotCount(4), 4);
    EXPECT_EQ(StartWaveSlotCount(6), 6);
    EXPECT_EQ(StartWaveSlotCount(8), 6);
}
