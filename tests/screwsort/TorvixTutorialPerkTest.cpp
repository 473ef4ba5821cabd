// The booster tutorial as a player meets it: the drill unlocks at the start of the second
// level, the spotlight and arrow point at it, other taps are held off, and the tap on the lit
// booster first opens the spotlight and only then adds the waiting slot.
#include <gtest/gtest.h>

#include "tests/support/ScreenshotReading.h"
#include "TorvixScene.h"

using namespace torvixtest;
using eng::Color;

namespace {

json Tutorial(GameHarness& g) { return Fields(g, "Canvas/PerkTutorial", "PerkTutorial"); }
int WaitingSlots(GameHarness& g) { return Manager(g)["waitingSlots"]; }

}  // namespace

TEST(Torvix_PerkTutorial, TheTapOnTheLitBoosterEndsTheTutorialThenUsesIt) {
    GameHarness game("Torvix");
    // The first win earned the drill: the second level grants and unlocks it.
    game.Ok("pref set currLevel int 1");
    game.Ok("pref set CurrentReward int 1");
    game.Ok("scene Torvix");
    ASSERT_TRUE(WaitFor(
        game, [&] { return Tutorial(game)["bobbing"] == true; }, 8));
    json t = Tutorial(game);
    EXPECT_EQ(t["useText"], "Adds one more slot to the waiting bar.");
    EXPECT_NEAR(t["blankScale"].get<float>(), 1.9f, 1e-4);
    const json drill = Node(game, "Canvas/PerkBar/Drill");
    ASSERT_FALSE(drill.is_null());
    EXPECT_NEAR(t["blankX"].get<float>(), drill["screen"][0].get<float>() - 540.0f, 1.0f)
        << "the spotlight is over the drill";
    // The arrow bobs.
    const float y0 = t["arrowY"];
    game.Ok("frames 12");
    EXPECT_NE(Tutorial(game)["arrowY"].get<float>(), y0);

    // A tap on the board is held off while the tutorial runs.
    const std::vector<ScrewView> board = OnBoard(game);
    ASSERT_FALSE(board.empty());
    Tap(game, board.front());
    game.Ok("frames 3");
    EXPECT_TRUE(Screws(game).at(board.front().id).onBoard);

    const int slots = WaitingSlots(game);
    game.Ok("tap " + std::to_string(drill["screen"][0].get<float>()) + " " +
            std::to_string(drill["screen"][1].get<float>()));
    bool closed = false;
    for (int frame = 0; frame < 120 && !closed; ++frame) {
        t = Tutorial(game);
        closed = t["running"] == false;
        if (!closed) {
            ASSERT_EQ(WaitingSlots(game), slots) << "the booster waits for the spotlight, frame " << frame;
            game.Ok("frames 1");
        }
    }
    ASSERT_TRUE(closed);
    EXPECT_NEAR(t["blankScale"].get<float>(), 19.0f, 1e-3);
    EXPECT_FLOAT_EQ(t["arrowScale"].get<float>(), 0.0f);
    EXPECT_EQ(WaitingSlots(game), slots + 1) << "used as the spotlight opened";
    EXPECT_EQ(Fields(game, "ScrewSoundManager/clickSource", "AudioSource")["isPlaying"], true);
}

TEST(Torvix_PerkTutorial, OnlyTheLevelThatUnlocksABoosterShowsIt) {
    for (const int currLevel : {0, 2}) {
        SCOPED_TRACE(::testing::Message() << "displayed level " << currLevel + 1);
        GameHarness game("Torvix");
        game.Ok("pref set currLevel int " + std::to_string(currLevel));
        game.Ok("scene Torvix");
        game.Ok("wait 5");
        EXPECT_EQ(Tutorial(game)["running"], false);
    }
}

namespace {

using testsupport::Picture;
using testsupport::Screenshot;

// The second level, started with or without the drill earned on the first.
std::unique_ptr<GameHarness> SecondLevel(bool earned) {
    auto g = std::make_unique<GameHarness>("Torvix");
    g->Ok("pref set currLevel int 1");
    if (earned) g->Ok("pref set CurrentReward int 1");
    g->Ok("scene Torvix");
    return g;
}

}  // namespace

TEST(Torvix_PerkTutorial, TheDimAroundTheSpotlightIsOneEvenSheet) {
    // The same board at the same moment, once under the tutorial's dim and once without it: away
    // from the lit booster, the bubble and the arrow, every pixel is the plain one dimmed alike, so
    // the dim has no seams, gaps or double layers.
    auto lit = SecondLevel(true);
    ASSERT_TRUE(WaitFor(
        *lit, [&] { return Tutorial(*lit)["bobbing"] == true; }, 8));
    const int frame = lit->Ok("time")["frame"];
    auto plain = SecondLevel(false);
    plain->Ok("frames " + std::to_string(frame - plain->Ok("time")["frame"].get<int>()));
    const Picture dimmed = Screenshot(*lit, "dimmed"), clear = Screenshot(*plain, "clear");
    ASSERT_GT(dimmed.w, 0);
    ASSERT_EQ(dimmed.w, clear.w);
    ASSERT_EQ(dimmed.h, clear.h);
    const float k = static_cast<float>(dimmed.w) / 1080;  // screenshot pixels per reference pixel

    // What differs between the two on purpose, in reference pixels (y down): the booster bar with
    // the lit drill, the bubble, the arrow's bobbing column and the lit square.
    struct Area {
        float left, top, right, bottom;
    };
    const auto boxOf = [&](const std::string& path, float pad) {
        const json n = Node(*lit, path);
        const json r = FieldsOf(n, "RectTransform");
        const float w = r["size"][0].get<float>() * n["scale"][0].get<float>() / 2 + pad;
        const float h = r["size"][1].get<float>() * n["scale"][1].get<float>() / 2 + pad;
        const float x = n["screen"][0], y = n["screen"][1];
        return Area{x - w, y - h, x + w, y + h};
    };
    const Area bar = boxOf("Canvas/PerkBar", 24), bubble = boxOf("Canvas/PerkTutorial/Use", 24);
    const Area arrow = boxOf("Canvas/PerkTutorial/Arrow", 80);
    const json hole = Node(*lit, "Canvas/PerkTutorial/Blank")["screen"];
    const float hx = hole[0], hy = hole[1], reach = 190;  // the lit square and its soft edge
    const std::vector<Area> skip = {bar, bubble, arrow, {hx - reach, hy - reach, hx + reach, hy + reach}};
    const Color dim = Color::Hex(0x07031a);
    const float a = 0.72f;
    int checked = 0, off = 0;
    std::string first;
    for (int y = 0; y < dimmed.h; ++y)
        for (int x = 0; x < dimmed.w; ++x) {
            const float rx = x / k, ry = y / k;
            bool skipped = false;
            for (const Area& s : skip)
                skipped |= rx >= s.left && rx <= s.right && ry >= s.top && ry <= s.bottom;
            if (skipped) continue;
            ++checked;
            const uint8_t* d = dimmed.at(x, y);
            const uint8_t* c = clear.at(x, y);
            const float want[3] = {c[0] * (1 - a) + dim.r * 255 * a, c[1] * (1 - a) + dim.g * 255 * a,
                                   c[2] * (1 - a) + dim.b * 255 * a};
            for (int i = 0; i < 3; ++i)
                if (std::abs(d[i] - want[i]) > 6) {
                    if (off++ == 0)
                        first = "at " + std::to_string(static_cast<int>(rx)) + "," +
                                std::to_string(static_cast<int>(ry));
                    break;
                }
        }
    EXPECT_GT(checked, dimmed.w * dimmed.h / 2);
    EXPECT_EQ(off, 0) << off << " pixels not dimmed evenly, the first " << first;
}
