// Helpers for the colouring scene tests: opening a picture as the list does, waiting for it to
// load, reading its regions and stored keys through the driver.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"

namespace colouringtest {

using json = nlohmann::json;
using testsupport::GameHarness;

inline json Regions(GameHarness& g) { return g.Ok("coloring regions"); }

// Opens picture n (resuming or starting over) and waits for the restoring routine to finish.
inline json Open(GameHarness& g, int n, bool resume) {
    g.Ok("coloring open " + std::to_string(n) + (resume ? " resume" : ""));
    for (int i = 0; i < 200; ++i) {
        json r = Regions(g);
        if (r.value("loaded", false)) return r;
        g.Run("frames 1");
    }
    ADD_FAILURE() << "picture " << n << " did not load";
    return Regions(g);
}

inline json Controller(GameHarness& g) {
    json a = g.Run("dump RunTimeColorModifire");
    for (const json& c : a["roots"][0]["components"])
        if (c["type"] == "RunTimeColorModifire") return c["fields"];
    return nullptr;
}

inline json Pref(GameHarness& g, const std::string& key) { return g.Run("pref get " + key); }
inline int PrefInt(GameHarness& g, const std::string& key, int def = -999) {
    json a = Pref(g, key);
    return a.contains("value") && a["value"].is_number() ? a["value"].get<int>() : def;
}

inline void Colour(GameHarness& g, int group, int label) {
    g.Ok("coloring colour " + std::to_string(group) + " " + std::to_string(label));
}

}  // namespace colouringtest
