// The demo scene played as a player would: through the driver in-process, and through the real
// executable over a pipe, one answer per line before the next line is sent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/GameHarness.h"

using nlohmann::json;

namespace {
// Gives null when no component has the type, which compares unequal to the expected values. The
// node is const, so the field itself must exist: nlohmann's const lookup does not insert a missing
// key.
json FindField(const json& node, const std::string& type, const std::string& field) {
    for (auto& c : node["components"])
        if (c["type"] == type) return c["fields"][field];
    return nullptr;
}
}  // namespace

TEST(Demo_Play, TheButtonCountsTapsAndTheSceneAnimates) {
    testsupport::GameHarness game("Demo");
    json button = game.Ok("find name TapButton")["objects"][0];
    ASSERT_FALSE(button["screen"].is_null());
    // The tap below reuses the position the driver reports, which ties the coordinates in its
    // answers to those it accepts as input.
    double x = button["screen"][0], y = button["screen"][1];
    EXPECT_NEAR(x, 540, 1);
    EXPECT_NEAR(y, 1920 - 250, 1);
    game.Ok("click Canvas/TapButton");
    game.Ok("tap " + std::to_string(x) + " " + std::to_string(y));
    game.Ok("tap 540 100");  // away from the button: not counted
    game.Ok("wait 2.5");
    json board = game.Ok("dump Board")["roots"][0];
    // One click by path and one tap by position make two; the tap at y 100 must add nothing.
    EXPECT_EQ(FindField(board, "DemoController", "taps"), 2);
    EXPECT_EQ(FindField(board, "DemoController", "plateLanded"), true);
    EXPECT_GE(FindField(board, "DemoController", "sparks").get<int>(), 2);
    json label = game.Ok("dump Canvas/Counter")["roots"][0];
    EXPECT_EQ(FindField(label, "Text", "text"), "Taps: 2");
    std::string png = game.dataDir() + "/demo.png";
    game.Ok("screenshot " + png);
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST(Demo_Play, TheExecutableAnswersEachLineBeforeTheNext) {
    int toApp[2], fromApp[2];
    ASSERT_EQ(pipe(toApp), 0);
    ASSERT_EQ(pipe(fromApp), 0);
    std::string dataDir =
        (std::filesystem::temp_directory_path() / ("demo-pipe-" + std::to_string(getpid()))).string();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child takes the pipes as its stdin and stdout and closes the far ends. If it kept the
    // write end of its own input, it could never see end of file there.
    if (pid == 0) {
        dup2(toApp[0], 0);
        dup2(fromApp[1], 1);
        close(toApp[1]);
        close(fromApp[0]);
        execl(APP_BINARY, APP_BINARY, "--headless", "--scene", "Demo", "--data-dir", dataDir.c_str(),
              "--script", "-", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and buffered output copied
        // from the test process, and 127 fails the status check at the end.
        _exit(127);
    }
    // The parent drops the child's ends too; with its own copy of the output's write end open,
    // fgets would block forever if the app died.
    close(toApp[0]);
    close(fromApp[1]);
    FILE* in = fdopen(fromApp[0], "r");
    // Sends one line and blocks until one line comes back, so an app that held its answers until
    // end of input would hang here.
    auto ask = [&](const std::string& line) {
        std::string l = line + "\n";
        EXPECT_EQ(write(toApp[1], l.data(), l.size()), static_cast<ssize_t>(l.size()));
        // An answer has to fit in 65535 characters, newline included; a longer one would be cut
        // and fail to parse.
        char buf[1 << 16];
        if (!fgets(buf, sizeof buf, in)) return json(nullptr);  // the answer must come while stdin stays open
        // With exceptions off, malformed text gives a discarded value instead of throwing.
        return json::parse(buf, nullptr, false);
    };
    EXPECT_EQ(ask("scene Demo")["scene"], "Demo");
    EXPECT_TRUE(ask("tap 540 1500")["ok"]);
    EXPECT_TRUE(ask("wait 0.5")["ok"]);
    EXPECT_TRUE(ask("dump Board")["roots"].is_array());
    std::string png = dataDir + "/shot.png";
    EXPECT_EQ(ask("screenshot " + png)["file"], png);
    EXPECT_FALSE(ask("bogus")["ok"]);
    EXPECT_TRUE(ask("quit")["ok"]);
    close(toApp[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    fclose(in);
    // Ending by a signal fails as well, not only a non-zero exit code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::exists(png));
    std::filesystem::remove_all(dataDir);
}

TEST(Demo_Play, TheBallFallsOntoTheShelfAndStopsWhileTimeIsFrozen) {
    testsupport::GameHarness game("Demo");
    auto ballY = [&] { return game.Ok("dump Board/Ball")["roots"][0]["position"][1].get<double>(); };
    double start = ballY();
    game.Ok("wait 0.3");
    double falling = ballY();
    EXPECT_LT(falling, start - 0.2);
    game.engine().time().timeScale = 0;
    game.Ok("wait 0.5");
    EXPECT_DOUBLE_EQ(ballY(), falling) << "a frozen game holds the body";
    game.engine().time().timeScale = 1;
    game.Ok("wait 2");
    // The sum is -2.5, so a resting height from about -2.58 to -2.42 is accepted.
    EXPECT_NEAR(ballY(), -3.2 + 0.2 + 0.5, 0.08) << "resting on the shelf's top";
}
