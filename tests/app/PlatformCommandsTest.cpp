// The driver's service commands: preferences that reach the store, the advert double, links.
#include <gtest/gtest.h>

#include "tests/support/GameHarness.h"

using nlohmann::json;

TEST(Driver_Pref, SetThenGetEachTypeAndMissingIsNull) {
    testsupport::GameHarness game("Demo");
    // The value is json so that each type is compared as itself.
    struct Case {
        std::string set;
        std::string key;
        json expected;
    };
    // One case for each type; the inner quotes keep the two words together as one argument.
    std::vector<Case> cases = {
        {"pref set currLevel int 7", "currLevel", 7},
        {"pref set volume float 0.5", "volume", 0.5},
        {"pref set name string \"two words\"", "name", "two words"},
    };
    for (auto& c : cases) {
        game.Ok(c.set);
        // 0.5 has an exact binary form, so the float needs no tolerance.
        EXPECT_EQ(game.Ok("pref get " + c.key)["value"], c.expected) << c.set;
    }
    EXPECT_TRUE(game.Ok("pref get nothingHere")["value"].is_null());
    // Reads through the service and not through the driver, so a store private to the driver would
    // fail here.
    EXPECT_EQ(game.services().prefs->GetInt("currLevel", 0), 7) << "the driver writes the game's own store";
    // A fraction, a number past the 32-bit limit of 2147483647, text for a float, an unknown type
    // and a missing key.
    for (const char* bad : {"pref set k int 1.5", "pref set k int 99999999999", "pref set k float abc",
                            "pref set k bool 1", "pref get"})
        EXPECT_FALSE(game.Run(bad)["ok"]) << bad;
}

TEST(Driver_Services, AdsCommandsReachTheDoubleAndLinksAreRecorded) {
    testsupport::GameHarness game("Demo");
    game.Ok("ads set rewarded no");
    EXPECT_FALSE(game.services().ads->IsAvailable(platform::AdKind::kRewarded));
    game.Ok("ads set rewarded yes");
    game.Ok("ads next early");
    // Starts as true, so only the callback can turn it false.
    bool watched = true;
    game.services().ads->Show(platform::AdKind::kRewarded, [&](bool w) { watched = w; });
    // Gives the callback frames to run in while the local variable it refers to still exists.
    game.Ok("frames 2");
    EXPECT_FALSE(watched);
    json log = game.Ok("ads log")["log"];
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.dump().find("rewarded"), std::string::npos);

    game.services().device->OpenLink("https://example.org/app");
    // The refusal shows in the return value, and the attempt is still listed second below.
    EXPECT_FALSE(game.services().device->OpenLink("javascript:alert(1)"));
    json links = game.Ok("links")["links"];
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]["address"], "https://example.org/app");
    EXPECT_EQ(links[0]["opened"], true);
    EXPECT_EQ(links[1]["opened"], false) << "a refused scheme is recorded as not opened";

    game.services().analytics->LogEvent("level_start", {});
    std::string events = game.Ok("analytics")["events"].dump();
    EXPECT_NE(events.find("level_start"), std::string::npos);
}
