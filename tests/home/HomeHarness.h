// Helpers for the home screen's tests: a headless game that opens on "Home" with fresh
// process-wide settings, and reads of the scene through the driver's dumps.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/GlobalValues.h"
#include "platform/Device.h"
#include "tests/support/DumpReading.h"
#include "tests/support/GameHarness.h"

namespace hometest {

using nlohmann::json;
using testsupport::FieldsAt;
using testsupport::FieldsOf;
using testsupport::GameHarness;
using testsupport::Node;

// Process-wide values a previous test may have changed.
inline void ResetProcessValues() {
    frame::GlobalValues::ActiveMiniGame.clear();
    frame::GlobalValues::isAmazon = false;
    frame::GlobalValues::isFirstTime = true;
}

inline json Field(GameHarness& g, const std::string& path, const std::string& type,
                  const std::string& field) {
    json n = Node(g, path);
    if (!n.is_object()) return nullptr;
    for (const json& c : n["components"])
        if (c["type"] == type) return c["fields"].value(field, json(nullptr));
    return nullptr;
}

inline bool Active(GameHarness& g, const std::string& path) {
    json n = Node(g, path);
    return n.is_object() && n.value("activeInHierarchy", false);
}

inline double ScaleX(GameHarness& g, const std::string& path) {
    return Node(g, path)["scale"][0].get<double>();
}

inline std::string Scene(GameHarness& g) { return g.Ok("time")["scene"]; }

inline int Pref(GameHarness& g, const std::string& key) {
    json v = g.Ok("pref get " + key)["value"];
    return v.is_number() ? v.get<int>() : 0;  // unset keys read as their default, 0
}

// How many roots of the whole dump carry this name.
inline int RootsNamed(GameHarness& g, const std::string& name) {
    int n = 0;
    const json all = g.Ok("dump");
    for (const json& r : all["roots"]) n += r["name"] == name;
    return n;
}

// The addresses the device was asked to open, in order.
inline std::vector<std::string> Links(GameHarness& g) {
    std::vector<std::string> out;
    const json answer = g.Ok("links");
    for (const json& l : answer["links"])
        if (l["type"] == "link") out.push_back(l["address"]);
    return out;
}

inline platform::ScriptedDevice& Device(GameHarness& g) {
    return *dynamic_cast<platform::ScriptedDevice*>(g.services().device.get());
}

// The round icons pop in one after another (0.3 s apart); a player taps them once they are there.
inline void WaitForIcons(GameHarness& g) { g.Ok("wait 2"); }

// Paths of the hub.
inline const char* kMusicCross = "Canvas/Icons/Music/MusicCross";
inline const char* kMenu = "Canvas/MiniGamePnl";
inline std::string CellPath(int row, int cell) {
    return std::string(kMenu) + "/Box/Content/Row" + std::to_string(row) + "/" + std::to_string(cell);
}

}  // namespace hometest
