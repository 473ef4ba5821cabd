// Helpers for the Bubblix scene tests: a headless game, the controller and bubbles read through
// the driver's dumps, and presses made as a finger would make them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/DumpReading.h"
#include "tests/support/GameHarness.h"

namespace bubblixtest {

using json = nlohmann::json;
using testsupport::FieldsAt;
using testsupport::FieldsOf;
using testsupport::GameHarness;
using testsupport::Node;

inline json Game(GameHarness& g) { return FieldsOf(Node(g, "PopitGame"), "PopitGame"); }

inline void Walk(const json& node, const std::function<void(const json&)>& fn) {
    fn(node);
    for (const json& child : node["children"]) Walk(child, fn);
}

struct Bubble {
    std::string path;
    float x = 0, y = 0;  // screen point
    int side = 1, presses = 0, group = 0;
    float weight = 0;
};

// Every bubble of the toy on screen, in the toy's child order (groups top down, rows left to right).
inline std::vector<Bubble> Bubbles(GameHarness& g) {
    std::vector<Bubble> out;
    json stand = Node(g, "Stand");
    if (!stand.is_object()) return out;
    Walk(stand, [&](const json& n) {
        json f = FieldsOf(n, "Pop");
        if (!f.is_object()) return;
        Bubble b;
        b.path = n["path"];
        b.x = n["screen"][0];
        b.y = n["screen"][1];
        b.side = f["side"];
        b.presses = f["presses"];
        b.group = f["group"];
        b.weight = f["weight"];
        out.push_back(b);
    });
    return out;
}

inline bool WaitFor(GameHarness& g, const std::function<bool()>& done, double maxSeconds,
                    int stepFrames = 3) {
    const int steps = static_cast<int>(maxSeconds * 60 / stepFrames) + 1;
    for (int i = 0; i < steps; ++i) {
        if (done()) return true;
        g.Run("frames " + std::to_string(stepFrames));
    }
    return done();
}

// Waits until the toy has arrived and takes presses.
inline bool Ready(GameHarness& g) {
    return WaitFor(
               g, [&] { return Game(g)["canPop"] == true; }, 3) &&
           (g.Ok("wait 0.6"), true);
}

inline void Tap(GameHarness& g, const Bubble& b) {
    g.Ok("tap " + std::to_string(b.x) + " " + std::to_string(b.y));
}

// Presses every bubble of the face that is up, one tap each.
inline void PressFace(GameHarness& g) {
    for (const Bubble& b : Bubbles(g)) Tap(g, b);
}

// Plays the toy on screen face by face until it has left and the next one takes presses.
inline void PlayToy(GameHarness& g) {
    int played = Game(g)["totalModelPlayed"];
    int total = Game(g)["TotalFlips"];
    for (int face = 1; face <= total; ++face) {
        PressFace(g);
        EXPECT_TRUE(WaitFor(
            g, [&] { return Game(g)["ModelFlip"] == face || Game(g)["totalModelPlayed"] != played; }, 2));
        if (face == total) break;
        WaitFor(
            g, [&] { return Game(g)["canPop"] == true; }, 2);
        g.Ok("wait 0.5");  // the flip turn ends
    }
    WaitFor(
        g, [&] { return Game(g)["totalModelPlayed"] != played && Game(g)["canPop"] == true; }, 4);
    g.Ok("wait 0.6");
}

// A seed whose first toy has dressing mode `mode` (searched from `from`).
inline uint64_t SeedWithFirstMode(const std::string& mode, uint64_t from = 1) {
    for (uint64_t seed = from; seed < from + 200; ++seed) {
        GameHarness g("Bubblix", seed);
        g.Ok("frames 2");
        if (Game(g)["gameMode"] == mode) return seed;
    }
    ADD_FAILURE() << "no seed starts with a " << mode << " toy";
    return from;
}

inline std::vector<json> Events(GameHarness& g, const std::string& type) {
    std::vector<json> out;
    const json answer = g.Run("events");
    for (const json& e : answer["events"])
        if (e["type"] == type) out.push_back(e);
    return out;
}

}  // namespace bubblixtest
