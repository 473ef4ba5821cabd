// What a scene leaves behind once the player has left it: the textures its art held are gone (the
// `textures` command lists what still holds a renderer's copy), and a return trip holds what the
// first visit did.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/GameHarness.h"

using nlohmann::json;
using testsupport::GameHarness;

namespace {

// Names of the textures holding a renderer's copy after a frame is drawn (headless runs draw only
// when asked, as a screenshot does).
std::multiset<std::string> Held(GameHarness& game, const std::string& shot) {
    game.Ok("screenshot " + shot);
    const json listed = game.Ok("textures");
    std::multiset<std::string> names;
    for (const json& t : listed["textures"]) names.insert(t.value("name", ""));
    return names;
}

TEST(SceneMemory, LeavingASceneDropsItsArtAndARoundTripHoldsNoMore) {
    GameHarness game("Home");
    const std::string shot = game.dataDir() + "/frame.png";
    game.Ok("wait 2");
    const std::multiset<std::string> home = Held(game, shot);
    ASSERT_FALSE(home.empty());
    for (const char* scene : {"Torvix", "Spindar", "Bubblix"}) {
        SCOPED_TRACE(scene);
        game.Ok(std::string("goto ") + scene);
        game.Ok("wait 2");
        const std::multiset<std::string> there = Held(game, shot);
        std::set<std::string> own;  // named art this scene showed and the home screen does not
        for (const std::string& n : there)
            if (!n.empty() && !home.count(n)) own.insert(n);
        EXPECT_FALSE(own.empty());
        // Nor does the home screen's own art outlive it: its mode pictures are made again there.
        for (const char* picture : {"Minigame/Coloring", "Minigame/Spindar", "Minigame/Torvix"}) {
            EXPECT_EQ(home.count(picture), 1u) << picture;
            EXPECT_EQ(there.count(picture), 0u) << picture << " outlived the home screen";
        }
        game.Ok("goto Home");
        game.Ok("wait 2");
        const std::multiset<std::string> back = Held(game, shot);
        for (const std::string& n : own) EXPECT_EQ(back.count(n), 0u) << n << " outlived its scene";
        EXPECT_LE(back.size(), home.size() + 2) << "the home screen holds more textures after a visit";
    }
}

}  // namespace
