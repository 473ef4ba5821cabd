// Level content as the scene meets it: which template a level index plays, and a missing or
// broken bundle or template, which shows a clear panel instead of a level.
#include <gtest/gtest.h>

#include <set>

#include "TorvixScene.h"
#include "engine/core/Log.h"

using namespace torvixtest;
using namespace screwsort;
using namespace screwsort::testing;

namespace {

LevelTemplate Tiny(const std::string& name) {
    return LooseLevel({S(0, ColorName::Red), S(0, ColorName::Red)}, {Box(ColorName::Red, Plain(2))}, 5, name);
}

}  // namespace

TEST(Torvix_Content, LevelIndexChoosesTheTemplate) {
    auto at19 = StartAt(19);
    EXPECT_EQ(Manager(*at19)["levelName"], "20");
    EXPECT_EQ(Hud(*at19)["levelNumberText"], "Level 20");
    at19.reset();
    // From index 20 on: "2".."19" at random through the app's seeded source, never "1" or "20".
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        auto game = StartAt(20 + static_cast<int>(seed), seed);
        const std::string name = Manager(*game)["levelName"];
        const int n = std::stoi(name);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 19);
        EXPECT_EQ(Hud(*game)["levelNumberText"], "Level " + std::to_string(21 + seed));
        EXPECT_TRUE(Manager(*game)["levelReady"].get<bool>());
        seen.insert(name);
    }
    EXPECT_GT(seen.size(), 1u) << "the choice is random";
}

struct BadContent {
    const char* what;
    std::optional<std::string> bundle;
    bool canSkip;  // the bundle is fine, only the template is missing
};

class Torvix_BadContent : public ::testing::TestWithParam<BadContent> {};

TEST_P(Torvix_BadContent, ShowsALoadErrorPanelAndKeepsRunning) {
    const BadContent& c = GetParam();
    StreamingFolder folder(c.bundle);
    GameHarness game("Torvix");
    const json hud = Hud(game);
    EXPECT_EQ(hud["sequence"], "loadError") << c.what;
    EXPECT_TRUE(hud["loadErrorShown"].get<bool>());
    EXPECT_TRUE(Screws(game).empty());
    bool logged = false;
    const json log = game.Ok("log 50");
    for (const json& line : log["lines"])
        logged = logged || line.get<std::string>().find("could not be loaded") != std::string::npos;
    EXPECT_TRUE(logged) << "the reason goes to the log";
    const json skip = Node(game, "Canvas/LoadError/Panel/SkipButton");
    EXPECT_EQ(skip["active"], c.canSkip);
    // Taps on the board do nothing; retrying reloads the scene and shows the panel again.
    game.Ok("tap 540 1200");
    game.Ok("wait 0.5");
    game.Ok("click Canvas/LoadError/Panel/RetryButton");
    game.Ok("wait 0.5");
    EXPECT_EQ(Hud(game)["sequence"], "loadError");
    if (!c.canSkip) return;
    game.Ok("click Canvas/LoadError/Panel/SkipButton");
    game.Ok("wait 0.5");
    EXPECT_EQ(game.Ok("pref get currLevel")["value"], 1);
    EXPECT_EQ(Manager(game)["levelName"], "2");
    EXPECT_TRUE(Manager(game)["levelReady"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(Cases, Torvix_BadContent,
                         ::testing::Values(BadContent{"no bundle file", std::nullopt, false},
                                           BadContent{"not JSON", std::string("{\"1\": [broken"), false},
                                           BadContent{"template 1 missing", WriteBundleText({Tiny("2")}),
                                                      true}),
                         [](const ::testing::TestParamInfo<BadContent>& info) {
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });
