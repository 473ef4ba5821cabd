// The driver's answer shapes and errors over a small hand-built scene.
#include <gtest/gtest.h>

#include "app/driver/Driver.h"
#include "engine/core/Log.h"

using namespace app;
using nlohmann::json;

namespace {
// Counts the frames in which a press begins and shows the number through Inspect, which is how the
// tests read it from a dump.
class Counter : public eng::Component {
public:
    int presses = 0;
    void Update() override {
        if (eng::Input::GetMouseButtonDown()) ++presses;
    }
    void Inspect(eng::Inspector& in) const override { in.Field("presses", presses); }
};

struct DriverTest : ::testing::Test {
    // Must stay above the driver, which is built from a reference to it: members are constructed
    // in this order and destroyed in reverse.
    eng::Engine engine;
    Driver driver{engine};
    void SetUp() override {
        eng::Log::SetEcho(false);
        // This only registers the builder. The objects exist once a test runs "scene Board", so
        // tests that inspect them must send that command first.
        engine.RegisterScene("Board", [](eng::Engine& e) {
            auto* root = e.CreateObject("Board");
            auto* screw = e.CreateObject("Screw", root);
            screw->tag = "Screw";
            screw->transform().SetLocalPosition({1, 2, 0});
            screw->AddComponent<Counter>();
        });
    }
    // The echo setting is shared by the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { eng::Log::SetEcho(true); }
};
}  // namespace

TEST(Driver_CommandLine, SplitsWordsQuotesAndEscapes) {
    struct Case {
        std::string line;
        Args words;
    };
    // Covers the edges of splitting: runs of spaces make no empty words, a backslash keeps a space
    // inside a word, "" is kept as an empty word, and an empty line gives no words at all.
    std::vector<Case> cases = {
        {"tap 10 20", {"tap", "10", "20"}},
        {"  pref set name string \"two words\"  ", {"pref", "set", "name", "string", "two words"}},
        {"click Canvas/Play\\ Button", {"click", "Canvas/Play Button"}},
        {"pref set k string \"\"", {"pref", "set", "k", "string", ""}},
        {"", {}},
    };
    for (auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

TEST_F(DriverTest, EveryLineGetsOneAnswerAndErrorsSayWhy) {
    struct Case {
        std::string line;
        bool ok;
        std::string errorPart;
    };
    // No line here loads Board, so the lookups fail for want of any such object. Among the
    // coordinates, 1e39 is beyond the largest float, about 3.4e38, and is refused like infinity,
    // while 1e9 is far off the screen but finite and so accepted.
    std::vector<Case> cases = {
        {"dance", false, "unknown command"},
        {"wait abc", false, "usage: wait"},
        {"wait -1", false, "usage: wait"},
        {"frames 2", true, ""},
        {"tap 1", false, "usage: tap"},
        {"tap nan 10", false, "coordinates must be finite numbers, not \"nan\""},
        {"tap 10 inf", false, "finite numbers"},
        {"down 1e39 0", false, "finite numbers"},
        {"move 0 -infinity", false, "finite numbers"},
        {"pinch 540 960 100 nan 1", false, "finite numbers"},
        {"tap 100 1e9", true, ""},
        {"scene Nowhere", false, "Nowhere"},
        {"click Board/None", false, "no object"},
        {"dump Board/None", false, "no object"},
        {"find colour red", false, "usage: find"},
        {"key home", false, "usage: key back"},
        {"key back twice", false, "usage: key back [down|up]"},
        {"key back up", true, ""},
        {"dump Board x", false, "usage: dump"},
        {"dump Board 1 2", false, "usage: dump"},
        {"dump Board[1]", false, "no object"},
        {"dump / 0", true, ""},
        {"log x", false, "usage: log"},
    };
    // All lines go to the same driver in order, so a refused command must also leave it able to
    // answer the next one.
    for (auto& c : cases) {
        json a = driver.Execute(c.line);
        EXPECT_EQ(a["ok"], c.ok) << c.line;
        if (!c.ok) {
            // Only part of the message is compared, which leaves the rest of the wording free to
            // change.
            EXPECT_NE(a["error"].get<std::string>().find(c.errorPart), std::string::npos) << a.dump();
        }
    }
}

TEST_F(DriverTest, SceneTimeDumpAndFindAnswerInTheirShapes) {
    json s = driver.Execute("scene Board");
    ASSERT_TRUE(s["ok"]) << s.dump();
    json t = driver.Execute("time");
    EXPECT_EQ(t["scene"], "Board");
    for (const char* k : {"time", "unscaledTime", "timeScale", "frame"}) EXPECT_TRUE(t.contains(k)) << k;

    // Sent before the dump so that the press is already counted. Counter reads the mouse button
    // without testing what was hit, so any position would do.
    driver.Execute("tap 100 100");
    json d = driver.Execute("dump Board");
    ASSERT_TRUE(d["ok"]);
    // Refers into d, as screw does below, so d must outlive both.
    const json& board = d["roots"][0];
    EXPECT_EQ(board["name"], "Board");
    const json& screw = board["children"][0];
    EXPECT_EQ(screw["tag"], "Screw");
    EXPECT_EQ(screw["localPosition"], json({1.0, 2.0, 0.0}));
    EXPECT_EQ(screw["components"][0]["type"], "Counter");
    EXPECT_EQ(screw["components"][0]["fields"]["presses"], 1) << "one tap is one press";
    for (const char* k :
         {"layer", "active", "activeInHierarchy", "position", "scale", "rotation", "screen", "children"})
        EXPECT_TRUE(screw.contains(k)) << k;

    json f = driver.Execute("find tag Screw");
    ASSERT_EQ(f["objects"].size(), 1u);
    EXPECT_EQ(f["objects"][0]["path"], "Board/Screw");
}

TEST_F(DriverTest, WaitAdvancesWholeFixedSteps) {
    driver.Execute("scene Board");
    double before = driver.Execute("time")["unscaledTime"];
    driver.Execute("wait 1");
    double after = driver.Execute("time")["unscaledTime"];
    // The tolerance allows for rounding as the steps add up, but not for a missing or extra step.
    EXPECT_NEAR(after - before, 1.0, 1e-6);
    // The wait below still has to return although game time stands still, so it cannot be measured
    // in game time.
    engine.time().timeScale = 0;
    double g0 = driver.Execute("time")["time"];
    driver.Execute("wait 0.5");
    // Compared exactly, because a frozen clock must add nothing at all.
    EXPECT_EQ(driver.Execute("time")["time"], g0) << "game time is frozen at timeScale 0";
}
