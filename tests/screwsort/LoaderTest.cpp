// Reading the level bundle: every malformed input is an error string, never a crash.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "TestLevels.h"
#include "screwsort/rules/LevelBundle.h"
#include "screwsort/rules/LevelBundleWriter.h"
#include "screwsort/rules/Random.h"

using namespace screwsort;
using namespace screwsort::testing;
using nlohmann::json;

namespace {
// Feeds good and damaged bundle text to the loader and checks the error strings that come back.
// The helpers form a chain: a valid template becomes editable JSON, BundleWith wraps it as the
// bundle's only entry, and LoadError opens the text, loads one template and returns the first
// error met. The table test breaks one thing at a time and looks for a matching phrase, while the
// last test makes random edits and asks only that nothing throws and that refusals carry a
// message.
json ValidTemplateJson() { return json::parse(TemplateToJson(CoveredLevel()).dump()); }

// The key is fixed at "1", so a mutation that renames the template makes its name and its key
// disagree.
std::string BundleWith(const json& templ) {
    json root = json::object();
    root["1"] = templ;
    return root.dump();
}

// Returns an empty string when both opening and loading succeed. A search for an expected phrase
// then finds nothing, so input that is wrongly accepted fails the test.
std::string LoadError(const std::string& text, const std::string& name = "1") {
    const BundleOpen open = LevelBundle::FromText(text);
    if (!open.ok()) return open.error;
    const TemplateLoad load = open.bundle->Load(name);
    return load.ok() ? std::string() : load.error;
}
}  // namespace

TEST(ScrewRules_Loader, RoundTripKeepsTheContent) {
    const LevelTemplate level = CoveredLevel();
    const BundleOpen open = LevelBundle::FromText(WriteBundleText({level}));
    ASSERT_TRUE(open.ok()) << open.error;
    const TemplateLoad load = open.bundle->Load("1");
    ASSERT_TRUE(load.ok()) << load.error;
    EXPECT_TRUE(SameContent(*load.level, level));
}

TEST(ScrewRules_Loader, MissingFileAndMalformedText) {
    EXPECT_NE(LevelBundle::OpenFile("/nonexistent/dir/torvixlevels").error.find("cannot open level bundle"),
              std::string::npos);
    EXPECT_NE(LoadError("{\"1\": {\"name\": \"1\",").find("not valid JSON"), std::string::npos);
    EXPECT_NE(LoadError("").find("not valid JSON"), std::string::npos);
    // This is valid JSON, so it gets past the parser and is refused for having an array at its
    // root instead of an object.
    EXPECT_NE(LoadError("[1, 2]").find("keyed by template name"), std::string::npos);
    // The brackets balance, which makes the text well-formed JSON; only a limit on depth can
    // refuse it.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    EXPECT_NE(LoadError(deep).find("nests deeper"), std::string::npos);
}

TEST(ScrewRules_Loader, MissingTemplateNamesIt) {
    EXPECT_EQ(LoadError(BundleWith(ValidTemplateJson()), "21"), "level bundle has no template \"21\"");
}

TEST(ScrewRules_Loader, MalformedTemplatesAreRefusedWithTheirPlace) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*mutate)(json&);
        const char* expected;  // part of the error
    };
    const Case cases[] = {
        {"missing boxData", [](json& t) { t.erase("boxData"); }, "missing field \"boxData\""},
        {"colour as text", [](json& t) { t["boxData"][0]["busColor"] = "Red"; },
         "busColor: must be an integer"},
        {"colour out of range", [](json& t) { t["boxData"][0]["busColor"] = 12; }, "busColor: out of range"},
        {"huge integer", [](json& t) { t["boxData"][0]["busColor"] = 18446744073709551615ull; },
         "out of range"},
        {"kind out of range", [](json& t) { t["layers"][0]["plates"][0]["screws"][0]["binderType"] = 2; },
         "binderType: out of range"},
        {"point with one number",
         [](json& t) { t["layers"][0]["plates"][0]["holes"][0] = json::array({1.0}); },
         "a point must be [x, y]"},
        {"layers not an array", [](json& t) { t["layers"] = json::object(); }, "layers: must be an array"},
        {"name differs from key", [](json& t) { t["name"] = "2"; }, "must equal the template's key"},
        {"bad tint", [](json& t) { t["layers"][0]["plates"][0]["tint"] = "#12345G"; }, "not hexadecimal"},
        {"concave piece",
         [](json& t) {
             // The point (0,0) dents the right side: going from (1,-1) through it to (1,1) turns
             // right, where a counter-clockwise convex polygon turns only left.
             t["layers"][0]["plates"][0]["pieces"][0] = json::parse("[[-1,-1],[1,-1],[0,0],[1,1],[-1,1]]");
         },
         "is not a convex counter-clockwise polygon"},
        {"clockwise piece",
         [](json& t) {
             // The same kind of square, convex but listed clockwise, so only the winding is wrong.
             t["layers"][0]["plates"][0]["pieces"][0] = json::parse("[[-1,-1],[-1,1],[1,1],[1,-1]]");
         },
         "convex counter-clockwise"},
        {"piece of nine points",
         [](json& t) {
             json piece = json::array();
             // Steps of 0.698 radians are about 40 degrees, so the nine points go once round the
             // unit circle counter-clockwise. The piece is convex and only its point count breaks
             // the rule.
             for (int k = 0; k < 9; ++k)
                 piece.push_back(json::array({std::cos(k * 0.698), std::sin(k * 0.698)}));
             t["layers"][0]["plates"][0]["pieces"][0] = piece;
         },
         "needs 3 to 8 points"},
        {"self-crossing outline",
         [](json& t) {
             // The first edge and the third are the two diagonals of a square and cross at the
             // origin.
             t["layers"][0]["plates"][0]["outline"] = json::parse("[[-1,-1],[1,1],[1,-1],[-1,1]]");
         },
         "crosses itself"},
        {"hole off the plate",
         [](json& t) {
             t["layers"][0]["plates"][0]["holes"][1] = json::array({0.95, -0.5});
         },
         "not fully on the plate"},
        {"screw in a missing hole", [](json& t) { t["layers"][0]["plates"][0]["screws"][1]["hole"] = 5; },
         "which does not exist"},
        {"screws and slots disagree", [](json& t) { t["boxData"][0]["busColor"] = 1; }, "box slots for them"},
        {"wrong totalSlots", [](json& t) { t["totalSlots"] = 5; }, "totalSlots is 5"},
        {"box of one slot", [](json& t) { t["boxData"][0]["busSlots"] = json::array({0}); },
         "a box holds 2, 3 or 4"},
        {"waiting bar of zero", [](json& t) { t["slotsCountOfWaitingBar"] = 0; }, "slotsCountOfWaitingBar"},
        {"layers out of order", [](json& t) { t["layers"][1]["layer"] = 8; }, "rising numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one mutation from leaking into the next and hiding its
        // error.
        json t = ValidTemplateJson();
        c.mutate(t);
        const std::string error = LoadError(BundleWith(t));
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
        // Whatever the fault, the error must also say which template it is in.
        EXPECT_NE(error.find("template \"1\""), std::string::npos) << "got: " << error;
    }
}

TEST(ScrewRules_Loader, MutatedBundlesNeverThrow) {
    const std::string valid = WriteBundleText({CoveredLevel(), DigLevel(3)});
    // The fixed seed repeats the same edits on each run, so a failure can be reproduced.
    SplitMixRandom random(4242);
    // These are characters JSON itself uses, so some edited texts can still parse and reach the
    // checks behind the parser.
    const char bytes[] = "{}[],:\"0123456789-.eE tfn\\";
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        std::string text = valid;
        const int edits = random.Range(1, 6);
        for (int e = 0; e < edits; ++e) {
            const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())));
            text[at] = bytes[random.Range(0, static_cast<int>(sizeof bytes - 1))];
        }
        EXPECT_NO_THROW({
            const BundleOpen open = LevelBundle::FromText(text);
            if (!open.ok()) {
                EXPECT_FALSE(open.error.empty());
                ++refused;
            } else {
                // A bundle can open and still hold a template that is refused, so each name is
                // loaded. An edit may also leave a valid level, which is why acceptance is no
                // failure here.
                for (const std::string& name : open.bundle->Names()) {
                    const TemplateLoad load = open.bundle->Load(name);
                    if (!load.ok()) {
                        EXPECT_FALSE(load.error.empty());
                        ++refused;
                    }
                }
            }
        });
    }
    // Guards against a run in which no edit did damage and the error checks were never reached.
    EXPECT_GT(refused, 0);
}
