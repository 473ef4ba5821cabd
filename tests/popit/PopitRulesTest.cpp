// The toy template's reader and writer (a round trip, and damaged files refused with a reason),
// and the small rules: locks, fill shares and the advert cadence.
#include <gtest/gtest.h>

#include <functional>

#include "popit/rules/PopitRules.h"
#include "popit/rules/ToyDesign.h"
#include "popit/rules/ToyTemplate.h"

using namespace popit::rules;

namespace {

// A small sound toy: a square outline with two bubbles in two groups.
ToyDesign SmallToy() {
    // The centres lie 0.6 apart with a radius of 0.2, so the rims leave a gap of 0.2, and the left
    // rim at -0.5 is well inside the edge at -1. The damage cases below push single values past
    // these margins.
    ToyDesign toy;
    toy.angle = "z";
    toy.bubbleRadius = 0.2f;
    toy.SetOutline({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    // The third number is the group, an index into colors, so each of the two groups has one
    // bubble and one colour.
    toy.bubbles = {{-0.3f, 0, 0}, {0.3f, 0, 1}};
    toy.colors = {{1, 0, 0}, {0, 0, 1}};
    return toy;
}

}  // namespace

TEST(ToyTemplate, WritesAndReadsBackTheSameToy) {
    ToyDesign toy = SmallToy();
    toy.gameMode = GameMode::SimpleDimple;
    toy.isSimpleDimpleSound = true;
    std::string error;
    auto back = ReadToyTemplate(nlohmann::json::parse(WriteToyTemplate(toy)), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->gameMode, GameMode::SimpleDimple);
    EXPECT_TRUE(back->isSimpleDimpleSound);
    EXPECT_EQ(back->PosAngle, "z");
    ASSERT_EQ(back->bubbles.size(), 2u);
    EXPECT_EQ(back->bubbles[1].group, 1);
    EXPECT_FLOAT_EQ(back->bubbles[1].x, 0.3f);
    EXPECT_EQ(back->outline().size(), 4u);
    // Radius gives the distance from the centre to the outline in a direction: 1 straight at a
    // side, and the square root of 2 towards a corner at 45 degrees.
    EXPECT_NEAR(back->Radius(0), 1.0f, 1e-4f);
    EXPECT_NEAR(back->Radius(3.14159265f / 4), 1.41421f, 1e-3f) << "the square's corner";
}

TEST(ToyTemplate, RefusesDamagedTemplatesWithAReason) {
    const nlohmann::json good = nlohmann::json::parse(WriteToyTemplate(SmallToy()));
    // The reason is only a fragment looked for in the error text, so the wording around it may
    // change but the named field or fault must stay.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> damage;
        const char* reason;
    } cases[] = {
        {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); }, "object"},
        {"no angle", [](nlohmann::json& j) { j.erase("angle"); }, "angle"},
        {"unknown axis", [](nlohmann::json& j) { j["angle"] = "w"; }, "angle"},
        {"unknown mode", [](nlohmann::json& j) { j["gameMode"] = "Everything"; }, "gameMode"},
        {"zero radius", [](nlohmann::json& j) { j["bubbleRadius"] = 0; }, "bubbleRadius"},
        {"two-corner outline",
         [](nlohmann::json& j) {
             j["outline"] = {{0, 1}, {1, 0}};
         },
         "outline"},
        {"corner as text", [](nlohmann::json& j) { j["outline"][0] = "x"; }, "corner"},
        {"colour out of range",
         [](nlohmann::json& j) {
             j["colors"][0] = {2, 0, 0};
         },
         "colour"},
        {"no colours", [](nlohmann::json& j) { j["colors"] = nlohmann::json::array(); }, "colors"},
        {"bubble without group", [](nlohmann::json& j) { j["bubbles"][0].erase("group"); }, "group"},
        {"group without colour", [](nlohmann::json& j) { j["bubbles"][1]["group"] = 5; }, "no colour"},
        {"bubble outside", [](nlohmann::json& j) { j["bubbles"][0]["x"] = -0.95; }, "outside"},
        {"overlap", [](nlohmann::json& j) { j["bubbles"][1]["x"] = -0.1; }, "overlap"},
        {"group left empty", [](nlohmann::json& j) { j["bubbles"][1]["group"] = 0; }, "no bubbles"},
    };
    // Each case damages its own copy, so faults never add up. For the geometry, x = -0.95 puts a
    // rim at -1.15, past the edge at -1, and x = -0.1 leaves the centres 0.2 apart where two radii
    // need 0.4.
    for (const Case& c : cases) {
        nlohmann::json doc = good;
        c.damage(doc);
        std::string error;
        EXPECT_FALSE(ReadToyTemplate(doc, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(PopitRules, LocksFillAndCadence) {
    // Items 2 and 18 are locked until unlocked, while 0, 1 and 19 are open even without an unlock,
    // so the rows pin both ends of the lockable range.
    struct {
        int item;
        bool unlocked, locked;
    } locks[] = {{0, false, false}, {1, false, false}, {2, false, true},
                 {2, true, false},  {18, false, true}, {19, false, false}};
    for (auto& c : locks) EXPECT_EQ(IsLocked(c.item, c.unlocked), c.locked) << c.item;
    EXPECT_FLOAT_EQ(FilledAmount(2, 4), 0.5f);
    EXPECT_FLOAT_EQ(FilledAmount(3, 3), 1.0f);
    // The first number is the count so far and the second the count at which the advert falls due:
    // 2 of 3 is too early, 3 of 3 is due, and 4 of 5 is again too early.
    EXPECT_FALSE(InterstitialDue(0, 3));
    EXPECT_FALSE(InterstitialDue(2, 3));
    EXPECT_TRUE(InterstitialDue(3, 3));
    EXPECT_FALSE(InterstitialDue(4, 5));
    EXPECT_TRUE(IsSkinAfter(3));
    EXPECT_FALSE(IsSkinAfter(4));
    // A press on face 1 pushes in (0 -> 100), on face -1 back out (100 -> 0).
    EXPECT_FLOAT_EQ(PressWeight(0, -1, 100), 100);
    EXPECT_FLOAT_EQ(PressWeight(100, 1, 100), 0);
}
