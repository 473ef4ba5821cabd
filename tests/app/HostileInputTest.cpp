// Taps and pinches far off the screen or at non-finite points, as a hostile tester sends them.
#include <gtest/gtest.h>

#include "tests/support/GameHarness.h"

using nlohmann::json;

TEST(App_HostileInput, FarOffScreenTouchesInThePuzzleAreIgnoredAndTheGameGoesOn) {
    testsupport::GameHarness game("Torvix");
    game.Ok("wait 1");
    // Counted before the odd input for comparison at the end; with no screws at all that
    // comparison would prove nothing.
    const std::size_t screws = game.Ok("find tag Screw")["objects"].size();
    ASSERT_GT(screws, 0u);
    // Huge but finite values, up to 3e38 near the limit of a float, are accepted as commands and
    // simply hit nothing.
    for (const char* line :
         {"tap 100 1e9", "tap -1e30 960", "tap 3e38 -3e38", "down 540 1e9", "up 540 1e9", "down 540 960",
          "move 1e9 1e9", "up -1e9 1e9", "pinch 540 1e9 1e9 1e-9 0.1", "pinch 540 960 1e38 0 0.1"}) {
        EXPECT_TRUE(game.Run(line)["ok"]) << line;
    }
    // Non-finite values are refused as commands, and the message has to say why, whichever
    // argument is at fault.
    for (const char* line : {"tap nan 960", "tap 540 inf", "down -inf 0", "pinch 540 960 nan 10 1"}) {
        const json a = game.Run(line);
        EXPECT_FALSE(a["ok"]) << line;
        EXPECT_NE(a.value("error", "").find("finite numbers"), std::string::npos) << a.dump();
    }
    game.Ok("wait 1");
    EXPECT_EQ(game.Ok("time")["scene"], "Torvix");
    EXPECT_EQ(game.Ok("find tag Screw")["objects"].size(), screws)
        << "no screw moved from a tap off the screen";
}
