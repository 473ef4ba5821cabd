// Booster rules on their own: kinds to bar places, locks and their refusal, the Drill's limit,
// the tool box's preconditions and the complete screen's booster progress.
#include <gtest/gtest.h>

#include "screwsort/rules/Boosters.h"

using namespace screwsort;
using namespace screwsort::rules;

namespace {
// Always draws the same value, so a drawn booster is visible in the result.
class FixedRandom final : public IRandomRange {
public:
    explicit FixedRandom(int v) : v_(v) {}
    int Range(int minInclusive, int maxExclusive) override {
        ++draws;
        EXPECT_EQ(minInclusive, 1);
        EXPECT_EQ(maxExclusive, 4);
        return v_;
    }
    int draws = 0;

private:
    int v_;
};
}  // namespace

TEST(Torvix_PerksRules, KindsLocksAndLimits) {
    EXPECT_EQ(PerkIndexOf(PerkType::Drill), 0);
    EXPECT_EQ(PerkIndexOf(PerkType::Magnet), 1);
    EXPECT_EQ(PerkIndexOf(PerkType::ToolBox), 2);
    // Unlocked strictly after the limit: the Drill (limit 0) opens on the second level.
    EXPECT_FALSE(PerkUnlocked(0, 0));
    EXPECT_TRUE(PerkUnlocked(0, 1));
    EXPECT_FALSE(PerkUnlocked(1, 1));
    EXPECT_EQ(LockedPerkMessage(1), "First Complete 3 Level");
    EXPECT_EQ(DrillUseLimit(5), 4);
    EXPECT_EQ(DrillUseLimit(7), 2);
    EXPECT_EQ(DrillUseLimit(0), 4);  // no bar yet
}

TEST(Torvix_PerksRules, ToolBoxNeedsANextBoxOneCurrentBoxAndAStillConveyor) {
    const ToolBoxState ok{0, 3, 1, 0.0f, 3.75f, BoxState::NotMoving};
    EXPECT_TRUE(CanAddToolBox(ok));
    struct Case {
        const char* why;
        ToolBoxState s;
    };
    const Case refused[] = {
        {"last box", {2, 3, 1, 0.0f, 3.75f, BoxState::NotMoving}},
        {"two boxes already", {0, 3, 2, 0.0f, 3.75f, BoxState::NotMoving}},
        {"box leaving", {0, 3, 1, 3.8f, 3.75f, BoxState::NotMoving}},
        {"conveyor moving", {0, 3, 1, 0.0f, 3.75f, BoxState::Moving}},
    };
    for (const Case& c : refused) EXPECT_FALSE(CanAddToolBox(c.s)) << c.why;
}

TEST(Torvix_PerksRules, FirstThreeWinsIntroduceTheBoostersInOrder) {
    FixedRandom random(2);
    for (int c = 1; c <= 3; ++c) {
        const ProgressPlan p = PlanBoosterProgress(c, 0, 0, random);
        EXPECT_EQ(p.booster, c);
        EXPECT_EQ(p.target, c);
        EXPECT_FALSE(p.keyed);
        const ProgressFill f = FillBoosterProgress(c, p.target);
        EXPECT_FLOAT_EQ(f.fill, 1.0f);
        EXPECT_TRUE(f.reached);
    }
    EXPECT_EQ(random.draws, 0);
}

TEST(Torvix_PerksRules, LaterWinsDrawABoosterAndAimAtTheNextThird) {
    FixedRandom random(2);
    // c, stored booster, stored target -> booster, target, reached
    struct Case {
        int c, storedBooster, storedTarget, booster, target;
        bool reached;
    };
    const Case cases[] = {
        {4, 0, 0, 2, 6, false},  // drawn
        {5, 3, 6, 3, 6, false},  // kept
        {6, 3, 6, 3, 6, true},   {7, 0, 0, 2, 9, false},
        {8, 1, 0, 1, 12, false},  // a stored booster without target gets the next third
        {9, 2, 9, 2, 9, true},
    };
    for (const Case& k : cases) {
        const ProgressPlan p = PlanBoosterProgress(k.c, k.storedBooster, k.storedTarget, random);
        EXPECT_TRUE(p.keyed);
        EXPECT_EQ(p.booster, k.booster) << "c = " << k.c;
        EXPECT_EQ(p.target, k.target) << "c = " << k.c;
        EXPECT_EQ(p.storedBooster, k.booster);
        EXPECT_EQ(p.storedTarget, k.target);
        const ProgressFill f = FillBoosterProgress(k.c, p.target);
        EXPECT_EQ(f.reached, k.reached) << "c = " << k.c;
        EXPECT_FLOAT_EQ(f.fill, static_cast<float>(k.c) / static_cast<float>(k.target));
    }
}

TEST(Torvix_PerksRules, ATargetSkippedPastStartsAFreshOne) {
    // Stored target 6 but the player skipped to c = 7: it can never be met, so a new one is set.
    FixedRandom random(1);
    const ProgressPlan p = PlanBoosterProgress(7, 3, 6, random);
    EXPECT_EQ(p.booster, 1);
    EXPECT_EQ(p.target, 9);
    EXPECT_EQ(random.draws, 1);
}
