// The settings panel on the hub and on the puzzle's screen: stored states on opening, the sound
// mark's 0.2 s animation, switches stored, the routing to the puzzle's sound player, and the
// colour marks on the screw heads.
#include <gtest/gtest.h>

#include <filesystem>

#include "screwsort/rules/ColourMarks.h"
#include "tests/home/HomeHarness.h"
#include "tests/screwsort/TorvixScene.h"

using namespace hometest;

namespace {

// Opens the settings panel on the hub and on the puzzle's screen, flips its switches and compares
// three things: the stored preference, the mark named Blank that shows a switch is off, and the
// audio sources behind it. Stored values are written while another scene is open, since the panel
// and the screws take their state from them. The puzzle test depends on ActiveMiniGame, a
// process-wide value, so the fixture resets it around each test. The last test reads the screws
// out of a scene dump and checks their symbols against the colour rules.
const std::string kPanel = "Canvas/SettingPanel";
std::string Blank(const std::string& panel, const char* sw) { return panel + "/Box/" + sw + "/Blank"; }

class Home_Settings : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessValues(); }
    void TearDown() override { ResetProcessValues(); }
};

TEST_F(Home_Settings, OpensWithTheStoredStatesAndStoresEverySwitch) {
    GameHarness g("Demo");
    g.Ok("pref set isSoundOn int 0");
    g.Ok("pref set isVibrationOn int 2");  // anything but 1 reads as off
    g.Ok("scene Home");
    WaitForIcons(g);
    g.Ok("click Canvas/Icons/Settings");
    g.Ok("wait 0.5");
    ASSERT_TRUE(Active(g, kPanel));
    EXPECT_TRUE(Active(g, Blank(kPanel, "SoundSwitch")));
    EXPECT_FALSE(Active(g, Blank(kPanel, "MusicSwitch")));
    EXPECT_TRUE(Active(g, Blank(kPanel, "VibrationSwitch")));
    EXPECT_TRUE(Active(g, Blank(kPanel, "ColourMarksSwitch")));  // off until the player asks

    // Sound on: the mark shrinks away over 0.2 s.
    g.Ok("click " + kPanel + "/Box/SoundSwitch");
    EXPECT_EQ(Pref(g, "isSoundOn"), 1);
    g.Ok("wait 0.1");
    // Halfway through the 0.2 s the scale must be strictly between its ends; the wide limits
    // tolerate easing and whole-frame timing.
    const double half = ScaleX(g, Blank(kPanel, "SoundSwitch"));
    EXPECT_GT(half, 0.05);
    EXPECT_LT(half, 0.95);
    // Together with the first wait this makes 0.22 s, just past the end of the animation.
    g.Ok("wait 0.12");
    EXPECT_NEAR(ScaleX(g, Blank(kPanel, "SoundSwitch")), 0.0, 1e-3);
    // Sound off again: the mark grows back from nothing.
    g.Ok("click " + kPanel + "/Box/SoundSwitch");
    EXPECT_EQ(Pref(g, "isSoundOn"), 0);
    g.Ok("wait 0.25");
    EXPECT_NEAR(ScaleX(g, Blank(kPanel, "SoundSwitch")), 1.0, 1e-3);

    struct Case {
        const char* sw;
        const char* key;
        int stored;
    } cases[] = {{"MusicSwitch", "isMusicOn", 0},
                 {"VibrationSwitch", "isVibrationOn", 1},
                 {"ColourMarksSwitch", "isColourMarksOn", 1}};
    // Each expected value is the opposite of the state on opening: music was on and becomes 0,
    // while vibration, stored as 2 and read as off, becomes 1.
    for (const Case& c : cases) {
        g.Ok(std::string("click ") + kPanel + "/Box/" + c.sw);
        EXPECT_EQ(Pref(g, c.key), c.stored) << c.sw;
        // These marks are checked with no wait after the click, unlike the sound mark, which is
        // given time to animate.
        EXPECT_EQ(Active(g, Blank(kPanel, c.sw)), c.stored == 0) << c.sw;
    }
    // Music off stops the shell's music.
    EXPECT_EQ(Field(g, "Sound Manager", "AudioSource", "isPlaying"), false);

    g.Ok("click " + kPanel + "/Box/Close");
    g.Ok("wait 0.5");
    EXPECT_FALSE(Active(g, kPanel));
}

TEST_F(Home_Settings, OnThePuzzleSwitchesGoToItsSoundPlayerWhileItIsTheActiveMiniGame) {
    const std::string panel = "ShellSettings/SettingPanel";
    for (bool active : {true, false}) {
        // Chosen before the harness is built, so the puzzle starts with the value already in
        // place.
        frame::GlobalValues::ActiveMiniGame = active ? "Torvix" : "";
        GameHarness g("Torvix");
        g.Ok("wait 0.5");
        g.Ok("click ShellButtons/SettingsButton");
        g.Ok("wait 0.5");
        ASSERT_TRUE(Active(g, panel));
        g.Ok("click " + panel + "/Box/MusicSwitch");
        g.Ok("click " + panel + "/Box/SoundSwitch");
        EXPECT_EQ(Pref(g, "isMusicOn"), 0);
        EXPECT_EQ(Pref(g, "isSoundOn"), 0);
        // The preferences change in both passes, but the puzzle's own sources are muted only when
        // it is the active mini-game; with an empty name they must stay audible.
        EXPECT_EQ(Field(g, "ScrewSoundManager/backgroundSource", "AudioSource", "mute"), active) << active;
        EXPECT_EQ(Field(g, "ScrewSoundManager/screwClick", "AudioSource", "mute"), active) << active;
    }
}

// Every screw of the first level, with its colour-mark object's sprite (empty when none).
std::map<int, std::string> MarksOfScrews(GameHarness& g) {
    std::map<int, std::string> out;
    json all = g.Run("dump");
    for (const json& root : all["roots"])
        torvixtest::Walk(root, [&](const json& n, const json*) {
            // The walk visits every node of the dump, and those without a Screw component are
            // skipped here.
            const json* f = torvixtest::FieldsAt(n, "Screw");
            if (!f) return;
            std::string mark;
            for (const json& c : n["children"])
                if (c["name"] == "ColourMark") mark = torvixtest::FieldsOf(c, "SpriteRenderer")["sprite"];
            // Colour and sprite are packed into one text split by a colon, such as
            // "colour:sprite"; a screw without a mark object ends in the colon.
            out[(*f)["screwId"].get<int>()] = (*f)["binderColor"].get<std::string>() + ":" + mark;
        });
    return out;
}

TEST_F(Home_Settings, ColourMarksOnEveryScrewHeadShowItsColoursSymbolAndNoneWhenOff) {
    // Each pass has its own game, and the second leaves the preference unset, so it also covers
    // the default of no marks.
    for (bool on : {true, false}) {
        GameHarness g("Demo");
        if (on) g.Ok("pref set isColourMarksOn int 1");
        g.Ok("scene Torvix");
        g.Ok("wait 3");
        const auto marks = MarksOfScrews(g);
        // Without this an empty map would skip the loop below and the test would pass having
        // checked no screw.
        ASSERT_FALSE(marks.empty());
        for (const auto& [id, text] : marks) {
            const std::string colour = text.substr(0, text.find(':'));
            const std::string mark = text.substr(text.find(':') + 1);
            if (!on) {
                EXPECT_EQ(mark, "") << id;
                continue;
            }
            std::string expect;
            // The dump gives the colour as text, so the enum is searched for the value that prints
            // the same, and the sprite name is built from its symbol.
            for (int c = 0; c < screwsort::kColorNameCount; ++c)
                if (screwsort::ToString(static_cast<screwsort::ColorName>(c)) == colour)
                    expect = "Mark" + std::string(screwsort::ToString(
                                          screwsort::ColourMark(static_cast<screwsort::ColorName>(c))));
            EXPECT_EQ(mark, expect) << id << " " << colour;
        }
        if (on) {
            // The picture goes to the temporary folder under a fixed name; only the command's
            // success is checked, not the pixels.
            const auto shot = std::filesystem::temp_directory_path() / "home-colour-marks.png";
            EXPECT_EQ(g.Ok("screenshot " + shot.string())["ok"], true);
        }
    }
}

}  // namespace
