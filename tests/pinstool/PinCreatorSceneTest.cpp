// The creator played as an author would: pins of a picture, lines tapped on them, the file written.
#include <gtest/gtest.h>

#include "tests/pinstool/PinSceneSupport.h"

namespace pinscene {
namespace {

using testsupport::GameHarness;

TEST(PinScene_Creator, PinsOfAThreeByTwoPictureNumberColumnByColumnBottomUp) {
    GameHarness game("JSONCreator");
    PictureFolder pictures;
    pictures.Add(1, 3, 2, WhereColour);
    PinTool tool(game);
    tool.Reload();

    const json pins = tool.Node("Creator/Pins")["children"];
    ASSERT_EQ(pins.size(), 6u);
    const json origin = pins[0]["position"];
    // (pixel x, pixel y) of pins 0..5: pin 1 is pixel (0, 1), pin 2 is pixel (1, 0).
    const int where[6][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE("pin " + std::to_string(n));
        const json& pin = pins[static_cast<size_t>(n)];
        EXPECT_EQ(pin["name"], std::to_string(n));
        const colour c = WhereColour(where[n][0], where[n][1]);
        EXPECT_EQ(PinTool::Fields(pin, "PinButton")["colour"],
                  (json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}));
        EXPECT_NEAR(pin["position"][0].get<float>() - origin[0].get<float>(), 0.2f * where[n][0], 1e-4);
        EXPECT_NEAR(pin["position"][1].get<float>() - origin[1].get<float>(), 0.2f * where[n][1], 1e-4);
        EXPECT_EQ(pin["rotation"].get<float>(), 0.0f);
    }
    EXPECT_EQ(tool.Creator()["PinName"], 6);
}

TEST(PinScene_Creator, TheAppsCoinWalletStaysOffTheToolsButtons) {
    // Opened from the home screen, whose wallet sits where the tool's Redraw and Read buttons are.
    GameHarness game("Home");
    const auto walletShown = [&] {
        return game.Ok("dump \"Coins Wallet\" 0")["roots"][0]["activeInHierarchy"].get<bool>();
    };
    ASSERT_TRUE(walletShown());
    game.Ok("scene JSONCreator");
    EXPECT_FALSE(walletShown());
    game.Ok("scene Home");
    EXPECT_TRUE(walletShown());
}

TEST(PinScene_Creator, PicturesPastTheToolsLimitsAreRefusedOnTheStatusLine) {
    GameHarness game("JSONCreator");
    PictureFolder pictures;
    PinTool tool(game);
    struct Case {
        int width, height;
        std::string message;
    };
    const Case cases[] = {
        {2000, 2000,
         "Picture \"Images/1\" could not be read: it is a picture of 2000 x 2000 pixels, over the "
         "limit of 256 pixels a side."},
        {257, 1, "over the limit of 256 pixels a side"},
        {100, 100,
         "Picture \"Images/1\" has more than 4096 opaque pixels; the pins tool makes at most 4096 pins."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        pictures.Add(1, c.width, c.height, [](int, int) { return colour{200, 40, 40, 255}; });
        tool.Reload();
        EXPECT_NE(tool.Status().find(c.message), std::string::npos) << tool.Status();
        EXPECT_EQ(tool.Node("Creator/Pins")["children"].size(), 0u);
    }
    // At the limits the picture makes its pins.
    pictures.Add(1, 256, 16, [](int x, int y) {
        return colour{9, 9, 9, static_cast<uint8_t>(x < 256 && y == 0 ? 255 : 0)};
    });
    tool.Reload();
    EXPECT_EQ(tool.Node("Creator/Pins")["children"].size(), 256u) << tool.Status();
    pictures.Add(1, 64, 64, WhereColour);
    tool.Reload();
    EXPECT_EQ(tool.Creator()["PinName"], 4096) << tool.Status();
}

TEST(PinScene_Creator, OnlyPixelsWithAnAlphaByteAboveZeroBecomePins) {
    GameHarness game("JSONCreator");
    PictureFolder pictures;
    // Column 0 bottom-up: clear, alpha byte 1 (the faintest a picture file holds), clear, opaque.
    const uint8_t alpha[4] = {0, 1, 0, 255};
    pictures.Add(1, 1, 4, [&](int, int y) { return colour{200, 40, 90, alpha[y]}; });
    PinTool tool(game);
    tool.Reload();

    const json pins = tool.Node("Creator/Pins")["children"];
    ASSERT_EQ(pins.size(), 2u);
    EXPECT_EQ(PinTool::Fields(pins[0], "PinButton")["colour"]["a"], 1);
    EXPECT_EQ(PinTool::Fields(pins[1], "PinButton")["colour"]["a"], 255);
    EXPECT_NEAR(pins[1]["position"][1].get<float>() - pins[0]["position"][1].get<float>(), 0.4f, 1e-4);
}

TEST(PinScene_Creator, LineThroughThreeFourFiveIsWrittenInTheColourOfPinFour) {
    GameHarness game("JSONCreator");
    PictureFolder pictures;
    pictures.Add(1, 3, 2, WhereColour);
    PinTool tool(game);
    tool.Reload();

    tool.Click("StartLevel");
    tool.RecordLine(false, {3, 4, 5});
    tool.Click("Write");

    // Pin 4 is pixel (2, 0): r = 21, g = 1.
    EXPECT_EQ(
        ReadWhole(tool.LevelFile(1)),
        R"({"listLineNames":[[3,4,5]],"listLinesDirection":[false],"listColors":[{"r":21,"g":1,"b":7,"a":255}]})");
    EXPECT_TRUE(tool.Logged("[info] pin clicked =  4"));
    EXPECT_TRUE(tool.Logged("[info] " + tool.LevelFile(1).string()));
    EXPECT_EQ(tool.Status(), "Wrote 1 line of picture 1 to " + tool.LevelFile(1).string());
}

// The two lines of the level format's own example, tapped on a picture whose pins 13 and 41
// carry the example's red and half-transparent green.
TEST(PinScene_Creator, ReproducesTheExampleLevelFileByteForByte) {
    GameHarness game("JSONCreator");
    PictureFolder pictures;
    pictures.Add(1, 7, 6, [](int x, int y) {
        const int pin = 6 * x + y;  // every pixel opaque: six pins per column
        if (pin == 13) return colour{255, 0, 0, 255};
        if (pin == 41) return colour{0, 255, 0, 128};
        return colour{90, 100, 120, 255};
    });
    PinTool tool(game);
    tool.Reload();

    tool.Click("StartLevel");
    tool.RecordLine(true, {12, 13, 30});
    tool.RecordLine(false, {40, 41});
    tool.Click("Write");

    EXPECT_EQ(ReadWhole(tool.LevelFile(1)),
              R"({"listLineNames":[[12,13,30],[40,41]],"listLinesDirection":[true,false],)"
              R"("listColors":[{"r":255,"g":0,"b":0,"a":255},{"r":0,"g":255,"b":0,"a":128}]})");
}

TEST(PinScene_Creator, RepeatedTapsAndTapsOutsideALineAddNothing) {
    GameHarness game("JSONCreator");
    PinTool tool(game);

    tool.TapPin(5);  // before a level
    tool.Click("StartLevel");
    tool.TapPin(5);  // before a line
    tool.Click("StartLine");
    tool.TapPin(5);  // before a direction
    tool.Click("DirectionPanel/Clockwise");
    for (int n : {5, 5, 6, 6, 5}) tool.TapPin(n);

    const json creator = tool.Creator();
    EXPECT_EQ(creator["linesData"], (json{{5, 6, 5}}));
    EXPECT_EQ(creator["lastPinName"], "5");
    const json line = PinTool::Fields(tool.Node("Creator/Lines")["children"][0], "LineRenderer");
    EXPECT_EQ(line["positionCount"], 3);
}

TEST(PinScene_Creator, UndoAfterTwoLinesKeepsTheFirstOnBoardAndInTheFile) {
    GameHarness game("JSONCreator");
    PictureFolder pictures;
    pictures.Add(1, 3, 2, WhereColour);
    PinTool tool(game);
    tool.Reload();

    tool.Click("StartLevel");
    tool.RecordLine(true, {0, 2, 4});
    tool.RecordLine(false, {1, 3});
    tool.Click("Undo");
    game.Ok("frames 1");  // the undone line object goes at the end of the frame
    tool.Click("Write");

    EXPECT_EQ(
        ReadWhole(tool.LevelFile(1)),
        R"({"listLineNames":[[0,2,4]],"listLinesDirection":[true],"listColors":[{"r":11,"g":1,"b":7,"a":255}]})");
    const json lines = tool.Node("Creator/Lines")["children"];
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(PinTool::Fields(lines[0], "PinLine")["positions"].size(), 3u);
    EXPECT_EQ(tool.Creator()["currLineIndex"], 1);
}

TEST(PinScene_Creator, WritingPictureSevenTwiceLeavesOneFileWithTheSecondLevel) {
    GameHarness game("JSONCreator");
    PictureFolder pictures;
    pictures.Add(1, 3, 2, WhereColour);
    pictures.Add(7, 3, 2, WhereColour);
    PinTool tool(game);
    tool.Reload();
    tool.Click("NextPicture");
    ASSERT_EQ(tool.Creator()["imageNumber"], 7);

    tool.Click("StartLevel");
    tool.RecordLine(true, {0, 1});
    tool.Click("Write");
    tool.Click("Undo");
    tool.RecordLine(false, {5, 4, 3});
    tool.Click("Write");

    EXPECT_EQ(
        ReadWhole(tool.LevelFile(7)),
        R"({"listLineNames":[[5,4,3]],"listLinesDirection":[false],"listColors":[{"r":21,"g":1,"b":7,"a":255}]})");
    std::vector<std::string> sevens;
    for (const auto& entry : fs::directory_iterator(game.dataDir()))
        if (entry.path().filename().string().rfind("7", 0) == 0)
            sevens.push_back(entry.path().filename().string());
    EXPECT_EQ(sevens, std::vector<std::string>{"7"});
}

TEST(PinScene_Creator, ResetStartsOverOnTheSamePictureAndUnwrittenLinesKeepThePicture) {
    GameHarness game("JSONCreator");
    PictureFolder pictures;
    pictures.Add(1, 3, 2, WhereColour);
    pictures.Add(7, 3, 2, WhereColour);
    PinTool tool(game);
    tool.Reload();
    tool.Click("NextPicture");
    tool.Click("StartLevel");
    tool.RecordLine(true, {0, 1});

    // Another picture would reload the scene and drop the line, so it waits for a write or a reset.
    tool.Click("PrevPicture");
    EXPECT_EQ(tool.Status(), "Write or reset this level before choosing another picture.");
    EXPECT_EQ(tool.Creator()["imageNumber"], 7);

    tool.Click("Reset");
    const json creator = tool.Creator();
    EXPECT_EQ(creator["imageNumber"], 7);
    EXPECT_EQ(creator["levelStarted"], false);
    EXPECT_EQ(creator["linesData"], json::array());
    EXPECT_TRUE(tool.Node("Creator/Lines")["children"].empty());
    EXPECT_TRUE(tool.Shown("Canvas/StartLevel"));
    EXPECT_FALSE(tool.Shown("Canvas/Write"));
    EXPECT_FALSE(fs::exists(tool.LevelFile(7)));
}

// Each refusal leaves the recorded level as it was, says why on the message line and in the log.
TEST(PinScene_Creator, ShortLineAndUndoWithoutALineAreRefusedWithAMessage) {
    GameHarness game("JSONCreator");
    PinTool tool(game);
    tool.Click("StartLevel");

    EXPECT_FALSE(tool.Shown("Canvas/Undo"));  // not offered before a line ended

    tool.Click("StartLine");
    tool.Click("DirectionPanel/Clockwise");
    tool.TapPin(20);
    tool.Click("EndLine");
    const std::string shortLine = "A line needs at least two pins; this one has 1.";
    EXPECT_EQ(tool.Status(), shortLine);
    EXPECT_TRUE(tool.Logged("[warn] " + shortLine));
    EXPECT_EQ(tool.Creator()["lineStarted"], true);  // still open: more pins may follow
    EXPECT_EQ(tool.Creator()["lineColors"], json::array());

    // Undo, offered now, drops the unfinished line; a second undo has nothing left.
    ASSERT_TRUE(tool.Shown("Canvas/Undo"));
    tool.Click("Undo");
    EXPECT_EQ(tool.Creator()["linesData"], json::array());
    EXPECT_EQ(tool.Creator()["lineDirections"], json::array());
    tool.Click("Undo");
    EXPECT_EQ(tool.Status(), "There is no line to undo.");
    EXPECT_TRUE(tool.Logged("[warn] There is no line to undo."));

    // The next line records normally after both refusals.
    tool.RecordLine(false, {20, 21});
    tool.Click("Write");
    const json written = json::parse(ReadWhole(tool.LevelFile(1)));
    EXPECT_EQ(written["listLineNames"], (json{{20, 21}}));
    EXPECT_EQ(written["listLinesDirection"], (json{false}));
}

}  // namespace
}  // namespace pinscene
