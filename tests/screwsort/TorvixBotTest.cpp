// A bot plays every shipped level in the real scene: the rules solver picks the tap order, the
// bot finds each screw on screen through the driver, taps it, and waits for the flights, the
// boxes and any falling plate to settle before the next tap. Every level must end won.
#include <gtest/gtest.h>

#include "TorvixScene.h"
#include "screwsort/rules/LevelBundle.h"
#include "screwsort/rules/Solver.h"

using namespace torvixtest;
using namespace screwsort;

namespace {

class Torvix_Bot : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        const BundleOpen open = LevelBundle::OpenFile(SCREWSORT_BUNDLE_PATH);
        ASSERT_TRUE(open.ok()) << open.error;
        bundle_ = open.bundle;
    }
    static inline std::shared_ptr<const LevelBundle> bundle_;
};

TEST_P(Torvix_Bot, WinsTheShippedLevel) {
    const int number = GetParam();
    const TemplateLoad load = bundle_->Load(std::to_string(number));
    ASSERT_TRUE(load.ok()) << load.error;
    const rules::SolveResult plan = rules::Solve(*load.level);
    ASSERT_TRUE(plan.won) << "the solver found no win for level " << number;

    auto game = StartAt(number - 1);
    const json data = Fields(*game, "Level", "LevelData");
    ASSERT_FALSE(data.is_null());
    EXPECT_EQ(data["totalSlots"], static_cast<int>(FlattenScrews(*load.level).size()));
    EXPECT_EQ(Hud(*game)["screwBarText"], "0/" + std::to_string(data["totalSlots"].get<int>()));
    ASSERT_TRUE(Settle(*game));

    // Screws never move while on the board (plates swing and fall beneath them), so their screen
    // points are read once.
    const std::map<int, ScrewView> screws = Screws(*game);
    ASSERT_EQ(screws.size(), FlattenScrews(*load.level).size());
    int step = 0;
    for (int id : plan.taps) {
        SCOPED_TRACE("level " + std::to_string(number) + ", tap " + std::to_string(step++) + " on screw " +
                     std::to_string(id));
        Tap(*game, screws.at(id));
        const json picker = Fields(*game, "RayCaster", "RayCaster");
        ASSERT_EQ(picker["topScrew"], id);
        ASSERT_EQ(picker["blockedTaps"], 0);
        ASSERT_TRUE(Settle(*game));
    }
    ASSERT_TRUE(WaitFor(
        *game, [&] { return Hud(*game)["sequence"] == "complete"; }, 6));
    EXPECT_EQ(game->Ok("pref get currLevel")["value"], number);
    EXPECT_EQ(Manager(*game)["isGameComplete"], true);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, Torvix_Bot, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
