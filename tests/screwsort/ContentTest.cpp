// Checks over the shipped bundle assets/streaming/torvixlevels.
#include <gtest/gtest.h>

#include <set>

#include "screwsort/rules/BoardSim.h"
#include "screwsort/rules/LevelBundle.h"
#include "screwsort/rules/LevelChoice.h"
#include "screwsort/rules/LevelValidation.h"
#include "screwsort/rules/Random.h"
#include "screwsort/rules/Solver.h"

using namespace screwsort;

namespace {

// Loads the twenty shipped templates once for the suite and checks them as game content: names,
// slot totals, colours, star screws, layering, plate bounds, difficulty and solvability.
// SetUpTestSuite opens the bundle and appends templates "1" to "20" in order, so levels_[n - 1] is
// level n, and the tests read that shared list without changing it. Screws and Colours both work
// from the flattened screw list, so a screw counts the same on whichever plate or layer it sits.
// The last test hands whole templates to the solver and replays the route it returns.
class ShippedLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const BundleOpen open = LevelBundle::OpenFile(SCREWSORT_BUNDLE_PATH);
        // A failed ASSERT returns from this function at once, so open.bundle is not dereferenced
        // after a refused open.
        ASSERT_TRUE(open.ok()) << open.error;
        for (int n = 1; n <= 20; ++n) {
            TemplateLoad load = open.bundle->Load(std::to_string(n));
            ASSERT_TRUE(load.ok()) << load.error;
            levels_.push_back(std::move(*load.level));
        }
        names_ = open.bundle->Names();
    }
    // Setup appends to levels_, so a second run of the suite in the same process would otherwise
    // hold forty levels; names_ is assigned afresh and needs no clearing.
    static void TearDownTestSuite() { levels_.clear(); }

    static int Screws(const LevelTemplate& t) { return static_cast<int>(FlattenScrews(t).size()); }
    static std::set<ColorName> Colours(const LevelTemplate& t) {
        std::set<ColorName> c;
        for (const ScrewPlacement& s : FlattenScrews(t)) c.insert(s.binderColor);
        return c;
    }

    static inline std::vector<LevelTemplate> levels_;
    static inline std::vector<std::string> names_;
};

TEST_F(ShippedLevels, HoldsExactlyTemplatesOneToTwenty) {
    std::set<std::string> expected;
    for (int n = 1; n <= 20; ++n) expected.insert(std::to_string(n));
    // Comparing as sets ignores the order of the names in the bundle, yet fails on both a missing
    // name and an extra one.
    EXPECT_EQ(std::set<std::string>(names_.begin(), names_.end()), expected);
    SplitMixRandom random(1);
    // The range runs past both ends of the template numbers: index 0 and indices 21 to 25 have no
    // template of their own and must still pick a shipped name.
    for (int index = 0; index <= 25; ++index) {
        const std::string name = rules::TemplateNameForLevel(index, random);
        EXPECT_TRUE(expected.count(name)) << "index " << index << " picks " << name;
    }
}

TEST_F(ShippedLevels, ScrewsMatchTheBoxSlotsExactly) {
    for (const LevelTemplate& t : levels_) {
        SCOPED_TRACE("level " + t.name);
        EXPECT_TRUE(CountMismatches(t).empty());
        // Together with the next check this ties three numbers to one another: the stored total,
        // the slots summed over the boxes and the screws on the plates.
        EXPECT_EQ(t.levelData.totalSlots, SumOfBoxSlots(t.levelData.boxData));
        EXPECT_EQ(t.levelData.totalSlots, Screws(t));
        EXPECT_TRUE(ValidateTemplate(t).empty());
    }
}

TEST_F(ShippedLevels, EveryColourOfThePaletteIsUsed) {
    std::set<ColorName> used;
    for (const LevelTemplate& t : levels_)
        for (ColorName c : Colours(t)) used.insert(c);
    EXPECT_EQ(used.size(), static_cast<std::size_t>(kColorNameCount));
}

TEST_F(ShippedLevels, StarScrewsFromTheThirdLevelOn) {
    for (const LevelTemplate& t : levels_) {
        int stars = 0;
        // The comparison adds 1 for a star screw and 0 for any other.
        for (const ScrewPlacement& s : FlattenScrews(t)) stars += s.binderType == BinderType::StartHead;
        const int n = std::stoi(t.name);
        if (n < 3) {
            EXPECT_EQ(stars, 0) << "level " << n;
        } else {
            EXPECT_GT(stars, 0) << "level " << n;
        }
    }
}

TEST_F(ShippedLevels, LayersOverlapSoOrderMatters) {
    for (const LevelTemplate& t : levels_) {
        SCOPED_TRACE("level " + t.name);
        EXPECT_GE(t.layers.size(), 2u);
        const rules::Board board(t);
        int blocked = 0;
        for (int i = 0; i < board.ScrewCount(); ++i) blocked += board.IsBlocked(i);
        // Some screw must start covered or the layers would not matter, and at least one must
        // start free or there would be no first move.
        EXPECT_GT(blocked, 0);
        EXPECT_LT(blocked, board.ScrewCount());
    }
}

TEST_F(ShippedLevels, PlatesStayOnTheBoard) {
    for (const LevelTemplate& t : levels_)
        for (const LayerDef& l : t.layers)
            for (const PlateDef& p : l.plates)
                for (const geom::Vec2& v : p.outline) {
                    // The board is centred on the origin, 6 wide and 8 high, limits included.
                    // Checking the corners is enough, since straight edges between points inside a
                    // rectangle stay inside it.
                    EXPECT_LE(std::abs(v.x), 3.0) << "level " << t.name << " " << p.name;
                    EXPECT_LE(std::abs(v.y), 4.0) << "level " << t.name << " " << p.name;
                }
}

TEST_F(ShippedLevels, DifficultyRisesFromATutorialToBusyHardLevels) {
    const LevelTemplate& first = levels_.front();
    EXPECT_LE(FlattenPlates(first).size(), 3u);
    EXPECT_LE(Colours(first).size(), 2u);
    EXPECT_LE(Screws(first), 8);
    for (int hard : {5, 10, 15, 20}) {
        const LevelTemplate& h = levels_[static_cast<std::size_t>(hard - 1)];
        // Level n sits at index n - 1, so level 5 compares levels_[4] with levels_[3]; it needs
        // strictly more screws than the level just before it.
        EXPECT_GT(Screws(h), Screws(levels_[static_cast<std::size_t>(hard - 2)])) << "level " << hard;
    }
    int most = 0;
    for (const LevelTemplate& t : levels_) most = std::max(most, Screws(t));
    // A tie for the most screws passes; the last level only must not be beaten.
    EXPECT_EQ(Screws(levels_.back()), most);
    EXPECT_EQ(Colours(levels_.back()).size(), static_cast<std::size_t>(kColorNameCount));
}

TEST_F(ShippedLevels, TheSolverWinsEveryLevel) {
    for (const LevelTemplate& t : levels_) {
        SCOPED_TRACE("level " + t.name);
        const rules::SolveResult r = rules::Solve(t);
        // This stops the test at the first level without a win, before its taps are read. The
        // message separates a search that gave up from one that found no route.
        ASSERT_TRUE(r.won) << (r.gaveUp ? "gave up" : "no route");
        // A winning route taps each screw once, so its length equals the screw count.
        EXPECT_EQ(static_cast<int>(r.taps.size()), Screws(t));
        EXPECT_TRUE(rules::ReplayWins(t, r.taps));
    }
}

}  // namespace
