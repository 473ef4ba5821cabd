// The level file in the data folder: named by picture number, replaced whole, read back with clear errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "pinstool/rules/LevelFile.h"
#include "pinstool/rules/LevelJson.h"
#include "pinstool/rules/PictureNumber.h"

using namespace pinstool;
namespace fs = std::filesystem;

namespace {

// Checks how levels are stored on disk and how picture numbers are read from text. Each fixture
// test gets its own empty temporary folder, writes or plants entries in it, then compares its
// names and raw bytes with what WriteLevelFile, ReadLevelFile and LevelToJson report. Refusals are
// matched by a piece of their message, so the wording around that piece may change. The last test
// needs no folder and runs ParsePictureNumber over accepted and refused texts.
class PinRules_LevelFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in this buffer with a unique suffix, so it needs a
        // writable string, and the folder's name is known only after the call.
        std::string pattern = (fs::path(::testing::TempDir()) / "pinsXXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Lists direct entries only, files and folders alike. Comparing the whole set catches a stray
    // file as well as a missing one, in whatever order the system lists them.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    // Binary mode keeps comparisons byte for byte. A file that cannot be opened gives an empty
    // string, not an error.
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Put(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the next read.
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    fs::path folder;
};

const Level kLong{{{12, 13, 30, 31, 32, 33}, {40, 41}, {1, 2}},
                  {true, false, true},
                  {{255, 0, 0, 255}, {0, 255, 0, 128}, {9, 9, 9, 9}}};
const Level kShort{{{5, 6}}, {false}, {{1, 2, 3, 4}}};

TEST_F(PinRules_LevelFile, WritingPictureSevenTwiceLeavesOneFileHoldingTheSecondLevel) {
    ASSERT_TRUE(WriteLevelFile(folder, 7, kLong).ok());
    const LevelFileWrite second = WriteLevelFile(folder, 7, kShort);  // shorter: a leftover tail would show
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_EQ(Names(), std::set<std::string>{"7"});  // no temp file left beside it
    EXPECT_EQ(Contents(folder / "7"), LevelToJson(kShort));
    const LevelFileRead read = ReadLevelFile(folder, 7);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.level, kShort);
}

TEST_F(PinRules_LevelFile, RoundTripThroughTheFileKeepsTheLevelAndReportsPathAndText) {
    const LevelFileWrite written = WriteLevelFile(folder, 12, kLong);
    ASSERT_TRUE(written.ok()) << written.error;
    EXPECT_EQ(written.path, (folder / "12").string());
    EXPECT_EQ(Contents(folder / "12"), written.text);  // exactly the logged text, no newline added
    const LevelFileRead read = ReadLevelFile(folder, 12);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.path, written.path);
    EXPECT_EQ(read.level, kLong);
}

TEST_F(PinRules_LevelFile, MissingDataFolderIsCreated) {
    // Two nested folders are missing here, so creating just the last one would not be enough.
    const fs::path inner = folder / "data" / "pins";
    ASSERT_TRUE(WriteLevelFile(inner, 0, kShort).ok());
    EXPECT_EQ(ReadLevelFile(inner, 0).level, kShort);
}

TEST_F(PinRules_LevelFile, MissingFileSaysSo) {
    const LevelFileRead read = ReadLevelFile(folder, 9);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find("There is no level file for picture 9"), std::string::npos) << read.error;
    // The path is reported even when the read fails.
    EXPECT_EQ(read.path, (folder / "9").string());
}

TEST_F(PinRules_LevelFile, MalformedFileSaysWhatIsWrong) {
    // The second text stops before its brackets close; the third is whole JSON that lacks one
    // list, so its case shows that the JSON reader's own reason reaches the file error.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {"{\"listLineNames\":[[1,2]", "not valid JSON"},
        {"{\"listLineNames\":[[1,2]],\"listLinesDirection\":[true]}", "no \"listColors\""},
    };
    for (const auto& [text, saying] : cases) {
        Put("3", text);
        const LevelFileRead read = ReadLevelFile(folder, 3);
        EXPECT_FALSE(read.ok()) << text;
        EXPECT_NE(read.error.find("is broken"), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(saying), std::string::npos) << read.error;
    }
}

TEST_F(PinRules_LevelFile, FolderInPlaceOfTheFileIsReportedAndKept) {
    // The child folder lets the check below show that a failed write removes neither the folder
    // nor what it holds.
    fs::create_directories(folder / "4" / "inside");
    EXPECT_NE(ReadLevelFile(folder, 4).error.find("not a readable file"), std::string::npos);
    const LevelFileWrite written = WriteLevelFile(folder, 4, kShort);
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.error.find("Could not replace"), std::string::npos) << written.error;
    EXPECT_TRUE(fs::is_directory(folder / "4" / "inside"));
    EXPECT_EQ(Names(), std::set<std::string>{"4"});  // the failed temp file was removed
}

TEST_F(PinRules_LevelFile, NegativePictureNumberWritesAndReadsNothing) {
    const LevelFileWrite written = WriteLevelFile(folder, -1, kShort);
    EXPECT_NE(written.error.find("not a picture number"), std::string::npos) << written.error;
    // The refusal comes before anything is created, so not even a file named -1 appears.
    EXPECT_TRUE(Names().empty());
    EXPECT_NE(ReadLevelFile(folder, -1).error.find("not a picture number"), std::string::npos);
    EXPECT_NE(WriteLevelFile("", 1, kShort).error.find("No data folder"), std::string::npos);
}

TEST(PinRules_PictureNumber, OnlyPlainDigitsWithinIntAreAPictureNumber) {
    // Leading zeros are accepted, so 007 and 7 mean the same picture; the last entry is the
    // largest 32-bit int.
    const std::pair<const char*, int> good[] = {{"7", 7}, {"0", 0}, {"007", 7}, {"2147483647", 2147483647}};
    for (const auto& [text, number] : good) EXPECT_EQ(ParsePictureNumber(text), number) << text;
    // The whole text must be digits: a valid start as in "7a" or "7/.." is not enough. 2147483648
    // is one past the int range, and the twenty-digit number does not fit in 64 bits either.
    for (const char* bad : {"", "-1", "+7", " 7", "7 ", "7a", "../7", "7/..", "/etc/passwd", "0x10", "1e3",
                            "2147483648", "99999999999999999999"}) {
        EXPECT_EQ(ParsePictureNumber(bad), std::nullopt) << '"' << bad << '"';
    }
}

}  // namespace
