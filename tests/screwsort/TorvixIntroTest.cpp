// The level's entrance as a player sees it: plates popping in by layer or by piece with the
// start sound, the booster bar, the hard-level banner with its music and skip button, and the
// background lines.
#include <gtest/gtest.h>

#include <cmath>

#include "TestLevels.h"
#include "TorvixScene.h"

using namespace torvixtest;
using namespace screwsort;
using namespace screwsort::testing;

namespace {

// Three layers of one plate each; `layerMode` picks the intro.
LevelTemplate ThreeLayers(bool layerMode) {
    std::vector<LayerDef> layers;
    for (int i = 0; i < 3; ++i) {
        const double x = -1.6 + 1.6 * i;
        const std::string name = "P" + std::to_string(i);
        layers.push_back(
            {8 + i,
             {SquarePlate(name.c_str(), {x, 0}, 0.5, {{x, 0}}, {S(0, ColorName::Red)}),
              SquarePlate((name + "b").c_str(), {x, -1.5}, 0.5, {{x, -1.5}}, {S(0, ColorName::Red)})}});
    }
    LevelTemplate t =
        MakeLevel(std::move(layers), {Box(ColorName::Red, Plain(3)), Box(ColorName::Red, Plain(3))}, 5);
    t.levelData.isLayerAnim = layerMode;
    return t;
}

// A piece waiting for its turn is a speck (a zero-sized collider would be invalid).
constexpr float kWaiting = 0.051f;

float ScaleAt(GameHarness& g, const std::string& path) {
    json n = Node(g, path);
    return n.is_null() ? -1.0f : n["scale"][0].get<float>();
}

bool Active(GameHarness& g, const std::string& path) {
    json n = Node(g, path);
    return !n.is_null() && n["active"] == true;
}

json Sound(GameHarness& g, const std::string& name) {
    return Fields(g, "ScrewSoundManager/" + name, "AudioSource");
}

// Advances to `t` seconds after the scene command returned, in whole 1/60 s frames; the intro
// began a frame earlier, on the scene's first frame, so checks keep a few frames' margin.
void At(GameHarness& g, double& now, double t) {
    const long from = std::lround(now * 60), to = std::lround(t * 60);
    if (to > from) g.Ok("frames " + std::to_string(to - from));
    now = t;
}

}  // namespace

TEST(Torvix_Intro, LayersOrPiecesPopInATenthOfASecondApart) {
    for (const bool layerMode : {true, false}) {
        struct {
            bool layerMode;
        } c{layerMode};
        SCOPED_TRACE(c.layerMode ? "by layers" : "by pieces");
        StreamingFolder folder({ThreeLayers(c.layerMode)});
        GameHarness game("Torvix");
        game.Ok("scene Torvix");
        double now = 0;
        // What pops: the layer itself, or each plate of it; the other stays at its own scale.
        auto shown = [&](int layer) {
            const std::string base = "Level/Layer " + std::to_string(8 + layer);
            const std::string plate = base + "/P" + std::to_string(layer);
            const float s = c.layerMode ? ScaleAt(game, base) : ScaleAt(game, plate);
            if (c.layerMode) {
                EXPECT_FLOAT_EQ(ScaleAt(game, plate), 1.0f);
            } else {
                EXPECT_FLOAT_EQ(ScaleAt(game, base), 1.0f);
                EXPECT_FLOAT_EQ(ScaleAt(game, plate + "b"), s);  // a layer's pieces move together
            }
            return s;
        };
        At(game, now, 0.05);
        for (int i = 0; i < 3; ++i) EXPECT_LE(shown(i), kWaiting) << i;
        for (int i = 0; i < 3; ++i) {
            At(game, now, 0.5 + 0.1 * i - 0.06);
            EXPECT_LE(shown(i), kWaiting) << "layer " << i << " before its time";
            At(game, now, 0.5 + 0.1 * i + 0.03);
            EXPECT_GT(shown(i), 0.1f) << "layer " << i << " at its time";
            if (i < 2) { EXPECT_LE(shown(i + 1), kWaiting) << "layer " << i + 1 << " waits"; }
        }
        At(game, now, 1.3);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(shown(i), 1.0f, 1e-4) << i;
    }
}

TEST(Torvix_Intro, StartSoundWaitsForItsTimerInEachMode) {
    struct Case {
        bool layerMode;
        double soundAt;
    };
    for (const Case c : {Case{true, 0.4}, Case{false, 0.7}}) {
        SCOPED_TRACE(c.layerMode ? "by layers" : "by pieces");
        StreamingFolder folder({ThreeLayers(c.layerMode)});
        GameHarness game("Torvix");
        game.Ok("scene Torvix");
        game.Ok("wait " + std::to_string(c.soundAt - 0.05));
        EXPECT_EQ(Sound(game, "levelStartSound")["isPlaying"], false);
        game.Ok("wait 0.1");
        EXPECT_EQ(Sound(game, "levelStartSound")["isPlaying"], true);
        EXPECT_EQ(Sound(game, "levelStartSound")["clip"], "level_start");
    }
}

TEST(Torvix_Intro, BoosterBarHidesFromTheFourthLevelAndPopsInWithTheRewardCheck) {
    // currLevel (0-based): 0 and 2 keep the bar; 3 hides it until 1.4 s after the intro starts.
    struct Case {
        int currLevel;
        bool hidden;
    };
    for (const Case c : {Case{0, false}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(::testing::Message() << "displayed level " << c.currLevel + 1);
        auto game = StartAt(c.currLevel);
        double now = 0;
        At(*game, now, 0.1);
        EXPECT_FLOAT_EQ(ScaleAt(*game, "Canvas/PerkBar"), c.hidden ? 0.0f : 1.0f);
        At(*game, now, 1.35);
        EXPECT_FLOAT_EQ(ScaleAt(*game, "Canvas/PerkBar"), c.hidden ? 0.0f : 1.0f);
        At(*game, now, 1.55);
        if (c.hidden) { EXPECT_GT(ScaleAt(*game, "Canvas/PerkBar"), 0.0f); }
        At(*game, now, 1.9);
        EXPECT_NEAR(ScaleAt(*game, "Canvas/PerkBar"), 1.0f, 1e-4);
        EXPECT_FALSE(Active(*game, "Canvas/HardLevel"));  // no banner on these levels
        EXPECT_EQ(Sound(*game, "backgroundSource")["clip"], "music_game");
    }
}

TEST(Torvix_Intro, TenthLevelShowsTheBannerWithHardMusicThenTheSkipButton) {
    auto game = StartAt(9);
    double now = 0;
    At(*game, now, 0.9);
    EXPECT_FALSE(Active(*game, "Canvas/HardLevel"));
    EXPECT_EQ(Sound(*game, "backgroundSource")["clip"], "music_game");
    At(*game, now, 1.1);
    EXPECT_TRUE(Active(*game, "Canvas/HardLevel"));
    EXPECT_EQ(Sound(*game, "backgroundSource")["clip"], "music_hard");
    EXPECT_EQ(Sound(*game, "backgroundSource")["isPlaying"], true);
    At(*game, now, 2.5);  // the hold
    EXPECT_NEAR(ScaleAt(*game, "Canvas/HardLevel/HardLevelBar"), 1.0f, 1e-4);
    At(*game, now, 3.9);
    EXPECT_TRUE(Active(*game, "Canvas/HardLevel"));
    EXPECT_FLOAT_EQ(ScaleAt(*game, "Canvas/PerkBar"), 0.0f);
    At(*game, now, 4.1);
    EXPECT_FALSE(Active(*game, "Canvas/HardLevel"));
    // The reward check: the booster bar pops in 0.4 s after the banner has gone.
    At(*game, now, 4.33);
    EXPECT_FLOAT_EQ(ScaleAt(*game, "Canvas/PerkBar"), 0.0f);
    At(*game, now, 4.8);
    EXPECT_NEAR(ScaleAt(*game, "Canvas/PerkBar"), 1.0f, 1e-4);
    // About 7 s after the banner: the skip button slides in from the right edge.
    At(*game, now, 10.9);
    EXPECT_FALSE(Active(*game, "Canvas/SkipLevel"));
    At(*game, now, 11.1);
    EXPECT_TRUE(Active(*game, "Canvas/SkipLevel"));
    At(*game, now, 12.2);
    json btn = Fields(*game, "Canvas/SkipLevel/SkipLevelBtn", "RectTransform");
    EXPECT_NEAR(btn["anchoredPosition"][0].get<float>(), 0.0f, 0.5f);
    EXPECT_NEAR(ScaleAt(*game, "Canvas/SkipLevel/SkipLevelBtn"), 1.0f, 1e-4);
    // The hard track stays for the rest of the level.
    EXPECT_EQ(Sound(*game, "backgroundSource")["clip"], "music_hard");
}

TEST(Torvix_Intro, OnlyEveryFifthLevelIsHard) {
    for (const int currLevel : {4, 5, 14}) {
        SCOPED_TRACE(::testing::Message() << "displayed level " << currLevel + 1);
        auto game = StartAt(currLevel);
        game->Ok("wait 1.2");
        EXPECT_EQ(Active(*game, "Canvas/HardLevel"), (currLevel + 1) % 5 == 0);
    }
}

TEST(Torvix_Intro, BackgroundLinesStepDownEverySixteenSecondsAndWrapAboveTheScreen) {
    GameHarness game("Torvix");
    auto y = [&](int i) { return Node(game, "Line " + std::to_string(i))["position"][1].get<float>(); };
    const float start0 = y(0), start1 = y(1);
    game.Ok("wait 1.2");
    EXPECT_NEAR(y(0), start0 - 2.5f, 1e-3);
    EXPECT_NEAR(y(1), start1 - 2.5f, 1e-3);
    game.Ok("wait 14");  // resting
    EXPECT_NEAR(y(0), start0 - 2.5f, 1e-3);
    // A line that has gone under the screen: the next step wraps it to the top.
    eng::GameObject* line1 = game.engine().Find("Line 1");
    ASSERT_NE(line1, nullptr);
    line1->transform().SetPosition({0, -27.5f, 0});
    game.Ok("wait 2.2");  // the second step
    EXPECT_NEAR(y(0), start0 - 5.0f, 1e-3);
    EXPECT_NEAR(y(1), 30.0f, 1e-3);
    EXPECT_TRUE(Active(game, "Line 1"));
}
