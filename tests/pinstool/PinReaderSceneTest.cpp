// The reader: a level authored by taps and written, drawn back; missing and broken inputs explained.
#include <gtest/gtest.h>

#include "tests/pinstool/PinSceneSupport.h"

namespace pinscene {
namespace {

using testsupport::GameHarness;

// Positions of a board's pins by number, as the dump shows them.
std::vector<json> PinPositions(PinTool& tool, const std::string& board) {
    std::vector<json> out;
    const json pins = tool.Node(board + "/Pins")["children"];
    for (const auto& pin : pins) out.push_back(pin["position"]);
    return out;
}

TEST(PinScene_Reader, DrawsBackTheLevelAuthoredOnPictureOne) {
    GameHarness game("JSONCreator");
    PinTool tool(game);
    tool.Click("StartLevel");
    tool.RecordLine(true, {14, 26, 38, 39});
    tool.RecordLine(false, {60, 61, 73});
    tool.Click("Write");
    const json authored = tool.Creator();
    const std::string file = ReadWhole(tool.LevelFile(1));

    // The file holds what was tapped, each line in the colour of its second pin as the board shows it.
    const json written = json::parse(file);
    EXPECT_EQ(written["listLineNames"], (json{{14, 26, 38, 39}, {60, 61, 73}}));
    EXPECT_EQ(written["listLinesDirection"], (json{true, false}));
    EXPECT_EQ(written["listColors"][0], PinTool::Fields(tool.Node("Creator/Pins/26"), "PinButton")["colour"]);
    EXPECT_EQ(written["listColors"][1], PinTool::Fields(tool.Node("Creator/Pins/61"), "PinButton")["colour"]);

    tool.Click("Read");
    const json reader = tool.Reader();
    EXPECT_EQ(reader["linesData"], written["listLineNames"]);
    EXPECT_EQ(reader["lineDirections"], written["listLinesDirection"]);
    EXPECT_EQ(reader["lineColors"], written["listColors"]);
    EXPECT_EQ(reader["PinName"], authored["PinName"]);
    EXPECT_EQ(tool.Status(), "Read the level of picture 1: 2 lines.");
    EXPECT_FALSE(tool.Shown("Creator"));

    // Each drawn line runs through the reader's own pins, in order, in its recorded colour.
    const std::vector<json> pins = PinPositions(tool, "Reader");
    const json lines = tool.Node("Reader/Lines")["children"];
    ASSERT_EQ(lines.size(), 2u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        const json drawn = PinTool::Fields(lines[i], "PinLine");
        const json& numbers = written["listLineNames"][i];
        ASSERT_EQ(drawn["positions"].size(), numbers.size());
        for (size_t k = 0; k < numbers.size(); ++k) {
            const json& at = pins[numbers[k].get<size_t>()];
            EXPECT_NEAR(drawn["positions"][k][0].get<float>(), at[0].get<float>(), 1e-4);
            EXPECT_NEAR(drawn["positions"][k][1].get<float>(), at[1].get<float>(), 1e-4);
        }
        const json c = written["listColors"][i];
        EXPECT_EQ(drawn["colour"]["r"], c["r"]);
        EXPECT_EQ(drawn["colour"]["g"], c["g"]);
        EXPECT_EQ(drawn["colour"]["b"], c["b"]);
    }

    // Back gives the author the level being recorded, unchanged, and reading wrote nothing.
    tool.Click("Back");
    game.Ok("frames 1");
    EXPECT_FALSE(tool.Node("Canvas").is_null());
    EXPECT_EQ(tool.Creator()["linesData"], authored["linesData"]);
    EXPECT_EQ(tool.Node("Creator/Lines")["children"].size(), 2u);
    EXPECT_TRUE(tool.Shown("Canvas/StartLine"));
    EXPECT_TRUE(tool.Shown("Canvas/Write"));
    EXPECT_FALSE(tool.Shown("Canvas/StartLevel"));
    EXPECT_EQ(ReadWhole(tool.LevelFile(1)), file);
}

// What the data folder and the pictures hold before Read is pressed, and what the author is told.
struct BadReaderInput {
    const char* name;
    std::function<void(const PictureFolder&, const fs::path& levelFile)> before;  // after the scene opened
    std::string message;  // the start of the message, before any path or parser detail
    bool picturePins;     // whether the picture's pins are still drawn
    friend void PrintTo(const BadReaderInput& c, std::ostream* os) { *os << c.name; }
};

class PinScene_ReaderBadInput : public ::testing::TestWithParam<BadReaderInput> {};

TEST_P(PinScene_ReaderBadInput, SaysWhyAndDrawsNoLine) {
    const BadReaderInput& c = GetParam();
    GameHarness game("JSONCreator");
    PictureFolder pictures;
    pictures.Add(1, 3, 2, WhereColour);
    PinTool tool(game);
    tool.Reload();
    c.before(pictures, tool.LevelFile(1));
    const bool hadFile = fs::exists(tool.LevelFile(1));
    const std::string fileBefore = hadFile ? ReadWhole(tool.LevelFile(1)) : "";

    tool.Click("Read");
    const std::string shown = tool.Status();
    EXPECT_EQ(shown.rfind(c.message, 0), 0u) << shown;
    EXPECT_TRUE(tool.Logged("[error] " + shown));
    EXPECT_EQ(tool.Reader()["error"], shown);
    EXPECT_TRUE(tool.Node("Reader/Lines")["children"].empty());
    EXPECT_EQ(tool.Node("Reader/Pins")["children"].empty(), !c.picturePins);
    // Reading never touches the file.
    EXPECT_EQ(fs::exists(tool.LevelFile(1)), hadFile);
    if (hadFile) { EXPECT_EQ(ReadWhole(tool.LevelFile(1)), fileBefore); }
}

const std::string kGoodLevel =
    R"({"listLineNames":[[0,1]],"listLinesDirection":[true],"listColors":[{"r":1,"g":2,"b":3,"a":255}]})";

INSTANTIATE_TEST_SUITE_P(
    Cases, PinScene_ReaderBadInput,
    ::testing::Values(
        BadReaderInput{"NoLevelFile", [](const PictureFolder&, const fs::path&) {},
                       "There is no level file for picture 1", true},
        BadReaderInput{
            "FileIsNotJson",
            [](const PictureFolder&, const fs::path& f) { WriteWhole(f, "{\"listLineNames\":[[0,"); },
            "The level file ", true},
        BadReaderInput{"FileListsDifferInLength",
                       [](const PictureFolder&, const fs::path& f) {
                           WriteWhole(f,
                                      R"({"listLineNames":[[0,1]],"listLinesDirection":[],"listColors":[]})");
                       },
                       "The level file ", true},
        BadReaderInput{
            "FileNamesAPinThePictureLacks",
            [](const PictureFolder&, const fs::path& f) {
                WriteWhole(
                    f,
                    R"({"listLineNames":[[0,9]],"listLinesDirection":[true],"listColors":[{"r":1,"g":2,"b":3,"a":255}]})");
            },
            "The level file of picture 1 does not fit its pins.", true},
        BadReaderInput{"PictureRemoved",
                       [](const PictureFolder& p, const fs::path& f) {
                           WriteWhole(f, kGoodLevel);
                           fs::remove(p.File(1));
                       },
                       "Picture \"Images/1\" was not found.", false},
        BadReaderInput{"PictureBroken",
                       [](const PictureFolder& p, const fs::path& f) {
                           WriteWhole(f, kGoodLevel);
                           p.AddBroken(1);
                       },
                       "Picture \"Images/1\" could not be read", false}),
    [](const ::testing::TestParamInfo<BadReaderInput>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pinscene
