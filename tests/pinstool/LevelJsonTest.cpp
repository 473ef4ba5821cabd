// The level text: exact bytes out, and a reader that accepts any level and names what is wrong otherwise.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "pinstool/rules/LevelJson.h"

using namespace pinstool;

namespace {

// Pins down the level text in both directions: LevelToJson must give these exact bytes, and
// ParseLevelJson must read them back to the same Level. The reader is then given looser spacing
// and member order, a table of broken texts, and thousands of randomly edited copies of this
// example. The rule throughout is all or nothing: a result is either a level whose three lists
// have equal length, or an error beside an empty level.
const char kExample[] = R"({"listLineNames":[[12,13,30],[40,41]],"listLinesDirection":[true,false],)"
                        R"("listColors":[{"r":255,"g":0,"b":0,"a":255},{"r":0,"g":255,"b":0,"a":128}]})";

// The same level as kExample in memory; the two must be changed together, or the byte comparison
// fails.
Level ExampleLevel() {
    return Level{{{12, 13, 30}, {40, 41}}, {true, false}, {{255, 0, 0, 255}, {0, 255, 0, 128}}};
}

TEST(PinRules_Json, WritesTheTwoLineExampleByteForByte) { EXPECT_EQ(LevelToJson(ExampleLevel()), kExample); }

TEST(PinRules_Json, WritesAnEmptyLevelAsThreeEmptyLists) {
    EXPECT_EQ(LevelToJson(Level{}), R"({"listLineNames":[],"listLinesDirection":[],"listColors":[]})");
}

TEST(PinRules_Json, ReadsBackWhatItWrites) {
    // The extremes a level can hold: the lowest and highest pin numbers, and colour bytes 0 and
    // 255. The middle line has no pins, and the reader accepts it: the two-pin minimum belongs to
    // recording a line, not to the text format.
    const Level edges{
        {{0, INT_MAX}, {}, {7}}, {false, true, false}, {{0, 0, 0, 0}, {255, 255, 255, 255}, {1, 2, 3, 4}}};
    for (const Level& level : {ExampleLevel(), edges, Level{}}) {
        const ParsedLevel parsed = ParseLevelJson(LevelToJson(level));
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        EXPECT_EQ(parsed.level, level);
    }
}

TEST(PinRules_Json, ReadsSpacedTextMembersInAnyOrderAndIgnoresOthers) {
    // Brackets inside a string must not count as nesting, which the note checks. The colour's
    // members come in reverse order, so they have to be matched by name: r 0, g 255, b 0, a 128.
    const ParsedLevel parsed = ParseLevelJson(R"(
      { "note": "drawn by hand [[[[[[[[[[[[",
        "listColors": [ {"a": 128, "b": 0, "g": 255, "r": 0, "extra": 1} ],
        "listLinesDirection": [ true ],
        "listLineNames": [ [ 40, 41 ] ] }
    )");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // The extra parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(parsed.level, (Level{{{40, 41}}, {true}, {{0, 255, 0, 128}}}));
}

// One refused text: a label for failure messages, the text itself, and a piece that the error must
// contain.
struct BadText {
    const char* what;
    std::string text;
    const char* saying;
};

// Joins the fragments unchecked, so a case can break one list and keep the others well formed.
std::string Wrap(const std::string& lines, const std::string& directions, const std::string& colours) {
    return R"({"listLineNames":)" + lines + R"(,"listLinesDirection":)" + directions + R"(,"listColors":)" +
           colours + "}";
}

TEST(PinRules_Json, MalformedTextIsRefusedWithWhatIsWrong) {
    const std::string red = R"([{"r":255,"g":0,"b":0,"a":255}])";
    // Each case aims at one reason. Cutting at 40 characters ends just inside the second member's
    // name. In the length cases every list is valid alone: two lines and two directions against
    // one colour, then one line and one colour against no directions. The last case also lacks two
    // lists, yet must be refused for its depth, so nesting counts even inside a member that is
    // otherwise ignored.
    const BadText cases[] = {
        {"empty", "", "not valid JSON"},
        {"cut short", std::string(kExample).substr(0, 40), "not valid JSON"},
        {"trailing text", std::string(kExample) + "x", "not valid JSON"},
        {"array root", "[]", "does not hold a JSON object"},
        {"no lists", "{}", "no \"listLineNames\""},
        {"no colours", R"({"listLineNames":[],"listLinesDirection":[]})", "no \"listColors\""},
        {"lines not a list", Wrap("3", "[]", "[]"), "\"listLineNames\" is not a list"},
        {"line not a list", Wrap("[3]", "[true]", red), "not a list of pin numbers"},
        {"negative pin", Wrap("[[1,-1]]", "[true]", red), "not a pin number"},
        {"fraction pin", Wrap("[[1,2.5]]", "[true]", red), "not a pin number"},
        {"text pin", Wrap(R"([[1,"2"]])", "[true]", red), "not a pin number"},
        {"pin past int", Wrap("[[1,2147483648]]", "[true]", red), "not a pin number"},
        {"direction as number", Wrap("[[1,2]]", "[1]", red), "not true or false"},
        {"colour byte 256", Wrap("[[1,2]]", "[true]", R"([{"r":256,"g":0,"b":0,"a":255}])"), "\"r\""},
        {"colour byte negative", Wrap("[[1,2]]", "[true]", R"([{"r":0,"g":-1,"b":0,"a":255}])"), "\"g\""},
        {"colour without alpha", Wrap("[[1,2]]", "[true]", R"([{"r":0,"g":0,"b":0}])"), "\"a\""},
        {"colour as list", Wrap("[[1,2]]", "[true]", "[[255,0,0,255]]"), "not a colour"},
        {"more lines than colours", Wrap("[[1,2],[3,4]]", "[true,false]", red), "differ in length"},
        {"fewer directions", Wrap("[[1,2]]", "[]", red), "differ in length"},
        {"nested too deep", std::string(40, '[') + std::string(40, ']'), "nested too deeply"},
        {"deep in an extra member", R"({"x":[[[[[[[[[[1]]]]]]]]]],"listLineNames":[]})", "nested too deeply"},
    };
    for (const BadText& c : cases) {
        const ParsedLevel parsed = ParseLevelJson(c.text);
        EXPECT_FALSE(parsed.ok()) << c.what;
        EXPECT_NE(parsed.error.find(c.saying), std::string::npos) << c.what << ": " << parsed.error;
        EXPECT_EQ(parsed.level, Level{}) << c.what << ": a refused text must not hand back half a level";
    }
}

TEST(PinRules_Json, ErrorQuotesAHugeValueCutShort) {
    const std::string hugeText = "\"" + std::string(5000, 'z') + "\"";
    const ParsedLevel parsed = ParseLevelJson(Wrap("[[" + hugeText + "]]", "[true]", "[{}]"));
    EXPECT_FALSE(parsed.ok());
    // The refused value alone is over 5000 characters, so an error under 200 must have shortened
    // it.
    EXPECT_LT(parsed.error.size(), 200u) << parsed.error;
}

// Damaged copies of a real file: each is either a whole level or refused with a reason, never half of one.
TEST(PinRules_Json, DamagedExampleTextsGiveAWholeLevelOrAReason) {
    std::mt19937 random(20240611);  // fixed seed: the same texts on every run
    // JSON punctuation, number characters and the letters of true and false, so that many edits
    // stay close to valid JSON and get past the reader's first checks.
    const std::string alphabet = "{}[],:\"0123456789-.etruflsa \\";
    const std::string example = kExample;
    for (int round = 0; round < 3000; ++round) {
        std::string text = example;
        const int edits = 1 + static_cast<int>(random() % 4);
        // The emptiness test guards the remainder below, since taking it by a size of zero is
        // undefined.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            // Drawn for erasures too, though they don't use it. Adding or removing a draw changes
            // all the texts that follow, despite the fixed seed.
            const char ch = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0:
                    text[at] = ch;
                    break;
                case 1:
                    text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), ch);
                    break;
                default:
                    // Removes one to three characters; erase stops at the end of the text if fewer
                    // remain.
                    text.erase(at, 1 + random() % 3);
                    break;
            }
        }
        const ParsedLevel parsed = ParseLevelJson(text);
        if (parsed.ok()) {
            // Contents are not compared with the example, because an edit such as one changed
            // digit can give a different but valid level.
            EXPECT_EQ(parsed.level.listLineNames.size(), parsed.level.listColors.size()) << text;
            EXPECT_EQ(parsed.level.listLineNames.size(), parsed.level.listLinesDirection.size()) << text;
        } else {
            EXPECT_EQ(parsed.level, Level{}) << text;
        }
    }
}

}  // namespace
