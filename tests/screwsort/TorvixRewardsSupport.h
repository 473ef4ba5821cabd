// Shared moves of the booster, reward and HUD scene tests: a small level that can be lost and
// won, playing it as a player would, and reading the coin balance and the screens.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "TestLevels.h"
#include "TorvixScene.h"
#include "platform/Preferences.h"

namespace torvixtest {

using namespace screwsort;
using screwsort::testing::Box;
using screwsort::testing::Plain;
using screwsort::testing::S;

// Red box first, then two blue boxes; six blue screws and two red; a bar of `bar` slots. Five
// blue taps fill a 5-slot bar while the red box stands: the level is lost. Reds first wins.
inline LevelTemplate RescueLevel(int bar = 5) {
    return LooseLevel({S(0, ColorName::DarkBlue), S(0, ColorName::DarkBlue), S(0, ColorName::DarkBlue),
                       S(0, ColorName::DarkBlue), S(0, ColorName::DarkBlue), S(0, ColorName::DarkBlue),
                       S(0, ColorName::Red), S(0, ColorName::Red)},
                      {Box(ColorName::Red, Plain(2)), Box(ColorName::DarkBlue, Plain(3)),
                       Box(ColorName::DarkBlue, Plain(3))},
                      bar);
}

// A game whose bundle repeats `level` as levels 1..20, started at `currLevel` with `coins`.
struct Game {
    StreamingFolder folder;
    std::unique_ptr<GameHarness> g;
    // With a data folder, the preferences are stored there as on a device and outlive the game.
    Game(const LevelTemplate& level, int currLevel, int coins, const std::vector<std::string>& prefs = {},
         const std::string& dataDir = {})
        : folder(Repeated(level, 20)) {
        platform::Services services = testsupport::AnsweredServices();
        if (!dataDir.empty()) {
            services.prefs = platform::OpenPreferenceStore(dataDir);
            services.prefs->SetInt("AgeConsent", 1);  // an answered age question, as above
        }
        g = std::make_unique<GameHarness>("Demo", 1, std::move(services), dataDir);
        g->Ok("pref set currLevel int " + std::to_string(currLevel));
        g->Ok("pref set TotalCoins int " + std::to_string(coins));
        for (const std::string& p : prefs) g->Ok("pref set " + p);
        g->Ok("scene Torvix");
        g->Ok("wait 1.5");  // the level's entrance
    }
    GameHarness& operator*() { return *g; }
};

inline int StoredInt(GameHarness& g, const std::string& key) {
    const json v = g.Ok("pref get " + key)["value"];
    return v.is_number() ? v.get<int>() : 0;
}

inline bool WaitSequence(GameHarness& g, const std::string& which, double seconds = 8) {
    return WaitFor(
        g, [&] { return Hud(g)["sequence"] == which; }, seconds);
}

// Taps every board screw of `color`, one at a time, letting the board settle between taps.
inline void TapEach(GameHarness& g, const std::string& color, int count) {
    for (int i = 0; i < count; ++i) {
        std::vector<ScrewView> s = OnBoard(g, color);
        ASSERT_FALSE(s.empty()) << "no " << color << " screw left";
        Tap(g, s.front());
        ASSERT_TRUE(Settle(g));
    }
}

// Five blue screws into the 5-slot bar while the red box stands.
inline void LoseRescueLevel(GameHarness& g) {
    std::vector<ScrewView> blue = OnBoard(g, "DarkBlue");
    ASSERT_GE(blue.size(), 5u);
    for (int i = 0; i < 5; ++i) Tap(g, blue[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(WaitFor(
        g, [&] { return Hud(g)["levelFailShown"] == true; }, 6));
}

inline void WinRescueLevel(GameHarness& g) {
    TapEach(g, "Red", static_cast<int>(OnBoard(g, "Red").size()));
    TapEach(g, "DarkBlue", static_cast<int>(OnBoard(g, "DarkBlue").size()));
    ASSERT_TRUE(WaitSequence(g, "complete"));
}

// Saves a picture of the screen when TORVIX_SHOTS names a folder (for looking at the screens).
inline void Shot(GameHarness& g, const std::string& name) {
    if (const char* dir = std::getenv("TORVIX_SHOTS"))
        g.Ok("screenshot " + std::string(dir) + "/" + name + ".png");
}

// The booster bar pops in with the level's entrance.
inline bool WaitForBoosterBar(GameHarness& g) {
    return WaitFor(
        g,
        [&] {
            const json bar = Node(g, "Canvas/PerkBar");
            return bar.is_object() && bar["scale"][0].get<float>() > 0.999f;
        },
        6);
}

inline json PerkOf(GameHarness& g, const std::string& kind) {
    return Fields(g, "Canvas/PerkBar/" + kind, "Perk");
}

inline std::string CoinsShown(GameHarness& g) { return Hud(g)["coinsText"].get<std::string>(); }

// Events the analytics service received, by name, in order.
inline std::vector<json> Events(GameHarness& g, const std::string& name) {
    std::vector<json> out;
    const json answer = g.Ok("analytics");
    for (const json& e : answer["events"])
        if (e.value("event", "") == name) out.push_back(e);
    return out;
}

inline json Param(const json& event, const std::string& name) {
    for (const json& p : event["params"])
        if (p[0] == name) return p[1];
    return nullptr;
}

}  // namespace torvixtest
