// Fixed numeric values of the enumerations, template choice by level and hard levels.
#include <gtest/gtest.h>

#include <set>

#include "screwsort/rules/LevelChoice.h"
#include "screwsort/rules/Random.h"
#include "screwsort/rules/Vocabulary.h"

using namespace screwsort;

// Pins the integer behind each listed enumerator, the template name chosen for a level index, and
// which levels count as hard. Level functions take a zero-based index, while the displayed number
// is one higher. Indexes 0 to 19 map straight to templates "1" to "20"; later ones draw a template
// through the random source the caller passes in. FixedRandom exposes the range requested, and
// seeded SplitMixRandom runs check the spread and repeatability of real draws.
TEST(ScrewRules_Vocabulary, StoredValuesNeverChange) {
    const std::pair<ColorName, int> colors[] = {
        {ColorName::Global, 0},      {ColorName::Green, 1},     {ColorName::Yellow, 2},
        {ColorName::ParrotColor, 3}, {ColorName::LightBlue, 4}, {ColorName::DarkBlue, 5},
        {ColorName::Purple, 6},      {ColorName::PinkShade, 7}, {ColorName::Red, 8},
        {ColorName::Pink, 9},        {ColorName::Orange, 10},   {ColorName::Brown, 11}};
    // Checks both directions, so a renumbered enumerator fails even if the two conversions still
    // agree with each other.
    for (const auto& [c, v] : colors) {
        EXPECT_EQ(ToInt(c), v) << ToString(c);
        EXPECT_EQ(ColorNameFromInt(v), c);
    }
    EXPECT_EQ(static_cast<int>(BinderType::General), 0);
    EXPECT_EQ(static_cast<int>(BinderType::StartHead), 1);
    EXPECT_EQ(static_cast<int>(BoxState::Moving), 0);
    EXPECT_EQ(static_cast<int>(BoxState::NotMoving), 1);
    EXPECT_EQ(static_cast<int>(PerkType::Drill), 0);
    EXPECT_EQ(static_cast<int>(PerkType::Magnet), 1);
    EXPECT_EQ(static_cast<int>(PerkType::Hammer), 2);
    EXPECT_EQ(static_cast<int>(PerkType::ToolBox), 3);
    EXPECT_EQ(ToString(ColorName::Red), "Red");  // screw objects are named so; the magnet finds them by it
    EXPECT_EQ(ToString(PerkType::ToolBox), "ToolBox");
}

TEST(ScrewRules_Vocabulary, StoredIntegersOutsideTheEnumerationsAreRejected) {
    // The rejected values sit just outside each range: colours run 0 to 11, binder types 0 to 1,
    // perks 0 to 3.
    EXPECT_FALSE(ColorNameFromInt(-1));
    EXPECT_FALSE(ColorNameFromInt(12));
    EXPECT_FALSE(BinderTypeFromInt(2));
    EXPECT_FALSE(PerkTypeFromInt(4));
}

namespace {
// Records the range asked for and answers a fixed value.
struct FixedRandom final : IRandomRange {
    int value;
    int askedMin = 0, askedMax = 0, calls = 0;
    explicit FixedRandom(int v) : value(v) {}
    int Range(int lo, int hi) override {
        askedMin = lo;
        askedMax = hi;
        ++calls;
        return value;
    }
};
}  // namespace

TEST(ScrewRules_TemplateChoice, IndexesZeroToTwentyFive) {
    SplitMixRandom random(20240601);
    for (int level = 0; level <= 25; ++level) {
        const std::string name = rules::TemplateNameForLevel(level, random);
        EXPECT_EQ(rules::DisplayedLevelNumber(level), level + 1);
        if (level < 20) {
            EXPECT_EQ(name, std::to_string(level + 1)) << "level index " << level;
        } else {
            // From index 20 the name is still a plain number, so it can be parsed and checked
            // against the drawable range.
            const int n = std::stoi(name);
            EXPECT_GE(n, 2) << "level index " << level;
            EXPECT_LE(n, 19) << "level index " << level;
        }
    }
}

TEST(ScrewRules_TemplateChoice, RepeatsDrawTwoToNineteenAndNeverTheFirstOrLast) {
    FixedRandom fixed(7);
    EXPECT_EQ(rules::TemplateNameForLevel(19, fixed), "20");
    EXPECT_EQ(fixed.calls, 0);  // the first twenty need no draw
    // The fixed answer 7 comes back as "7", so the draw is used as the template number with no
    // offset.
    EXPECT_EQ(rules::TemplateNameForLevel(20, fixed), "7");
    EXPECT_EQ(fixed.askedMin, 2);
    EXPECT_EQ(fixed.askedMax, 20);  // exclusive

    SplitMixRandom random(99);
    std::set<std::string> seen;
    // 20 + i % 7 stays within indexes 20 to 26, so every pass makes a draw.
    for (int i = 0; i < 2000; ++i) seen.insert(rules::TemplateNameForLevel(20 + i % 7, random));
    // Templates 2 to 19 inclusive make 18 distinct names.
    EXPECT_EQ(seen.size(), 18u);
    EXPECT_FALSE(seen.count("1"));
    EXPECT_FALSE(seen.count("20"));
}

TEST(ScrewRules_TemplateChoice, SeededChoiceIsReproducible) {
    // Separate generators with equal seeds advance in step, so the order in which the two calls
    // are evaluated doesn't matter.
    SplitMixRandom a(5), b(5);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(rules::TemplateNameForLevel(30, a), rules::TemplateNameForLevel(30, b));
}

TEST(ScrewRules_TemplateChoice, HardLevelsAreEveryFifthDisplayedNumber) {
    // Index 4 displays as 5 and is hard; index 5 displays as 6 and is not.
    const std::pair<int, bool> cases[] = {{0, false}, {3, false}, {4, true},   {5, false}, {9, true},
                                          {14, true}, {19, true}, {20, false}, {24, true}, {25, false}};
    for (const auto& [index, hard] : cases) EXPECT_EQ(rules::IsHardLevel(index), hard) << "index " << index;
}
