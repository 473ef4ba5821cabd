// The house-advert overlay as a player meets it: a card over the game, closed early or watched.
#include <gtest/gtest.h>

#include "tests/support/GameHarness.h"

using nlohmann::json;

namespace {
platform::Services HouseAdServices() {
    platform::Services s = testsupport::AnsweredServices();
    platform::HouseAdSettings settings;
    settings.rewarded = {true, 3, 0};  // three seconds, closable at once
    auto house = std::make_unique<platform::HouseAdService>(settings);
    // The raw pointer is taken before ownership moves into s.ads. Moving the unique_ptr leaves the
    // object where it is, so the pointer stays valid for as long as s.ads keeps it.
    s.houseAds = house.get();
    s.scriptedAds = nullptr;
    s.ads = std::move(house);
    return s;
}

// Gives null when the object has no AdOverlay component, so the comparisons on its fields then
// fail.
json OverlayFields(testsupport::GameHarness& game) {
    json d = game.Ok("dump AdOverlay")["roots"][0];
    for (auto& c : d["components"])
        if (c["type"] == "AdOverlay") return c["fields"];
    return nullptr;
}
}  // namespace

TEST(App_AdOverlay, ClosingEarlyReportsNotWatchedAndWaitingReportsWatched) {
    testsupport::GameHarness game("Demo", 1, HouseAdServices());
    game.services().ads->Start([](bool) {});
    game.Ok("frames 1");
    int results = 0;
    // Starts as true so that the first early close has to write false to pass.
    bool lastWatched = true;
    // The result arrives through the callback in a later frame, not from Show itself, so the
    // counters are captured by reference and two frames run before the card is inspected.
    auto show = [&] {
        game.services().ads->Show(platform::AdKind::kRewarded, [&](bool watched) {
            ++results;
            lastWatched = watched;
        });
        game.Ok("frames 2");
    };

    show();
    EXPECT_EQ(OverlayFields(game)["shown"], true);
    EXPECT_EQ(OverlayFields(game)["countdown"], "Ends in 3 s");
    game.Ok("click AdOverlay/Card/Close");
    game.Ok("frames 2");
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(lastWatched);
    EXPECT_EQ(OverlayFields(game)["shown"], false);

    show();
    // While the card is up, a tap on the game's button does not reach it.
    game.Ok("tap 540 1500");
    json board = game.Ok("dump Board")["roots"][0];
    for (auto& c : board["components"]) {
        if (c["type"] == "DemoController") { EXPECT_EQ(c["fields"]["taps"], 0); }
    }
    // Just past the three seconds set above, so the same Close button now reports the advert as
    // watched.
    game.Ok("wait 3.2");
    EXPECT_EQ(OverlayFields(game)["countdown"], "Reward ready!");
    game.Ok("screenshot " +
            std::string(std::getenv("AD_SHOT") ? std::getenv("AD_SHOT") : game.dataDir() + "/advert.png"));
    game.Ok("click AdOverlay/Card/Close");
    game.Ok("frames 2");
    // Two shows and two results: each close reports exactly once.
    EXPECT_EQ(results, 2);
    EXPECT_TRUE(lastWatched);
}
