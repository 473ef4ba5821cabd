// The booster tutorial as a player meets it: the drill unlocks at the start of the second
// level, the spotlight and arrow point at it, other taps are held off, and the tap on the lit
// booster first opens the spotlight and only then adds the waiting slot.
#include <gtest/gtest.h>

#include "TorvixScene.h"

using namespace torvixtest;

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
