// Helpers for the Torvix scene tests: a headless game, reading the scene through the driver's
// dumps, waiting for the board to settle, and levels written into a temporary streaming folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "TestLevels.h"
#include "engine/media/resources/Resources.h"
#include "screwsort/rules/LevelBundleWriter.h"
#include "tests/support/DumpReading.h"
#include "tests/support/GameHarness.h"

namespace torvixtest {

using json = nlohmann::json;
using testsupport::FieldsAt;
using testsupport::FieldsOf;
using testsupport::GameHarness;
using testsupport::Node;

inline json Fields(GameHarness& g, const std::string& path, const std::string& type) {
    return FieldsOf(Node(g, path), type);
}

inline json Manager(GameHarness& g) { return Fields(g, "GameManager", "GameManager"); }
inline json Hud(GameHarness& g) { return Fields(g, "UIManager", "UIManager"); }

// Visits every node of a dump, parents before children; `parent` is null for the root.
inline void Walk(const json& node, const std::function<void(const json& node, const json* parent)>& fn,
                 const json* parent = nullptr) {
    fn(node, parent);
    for (const json& child : node["children"]) Walk(child, fn, &node);
}

struct ScrewView {
    int id = -1;
    std::string color, type;
    float x = 0, y = 0;    // screen point
    bool onBoard = false;  // its picking collider is on
    std::string parentName;
};

// Every screw of the scene (or below `path`), wherever it is (board, flight, slot), by id.
inline std::map<int, ScrewView> Screws(GameHarness& g, const std::string& path = "") {
    std::map<int, ScrewView> out;
    json all = g.Run(path.empty() ? std::string("dump") : "dump \"" + path + "\"");
    for (const json& root : all["roots"])
        Walk(root, [&](const json& n, const json* parent) {
            const json* fp = FieldsAt(n, "Screw");
            if (!fp) return;
            const json& f = *fp;
            ScrewView v;
            v.id = f["screwId"];
            v.color = f["binderColor"];
            v.type = f["binderType"];
            if (n["screen"].is_array()) {
                v.x = n["screen"][0];
                v.y = n["screen"][1];
            }
            v.onBoard = f["collider2d"][0];
            v.parentName = parent ? (*parent)["name"].get<std::string>() : "";
            out[v.id] = v;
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

// No screw flies, the conveyor stands still, no freed plate is still falling across the board
// and the level's plates have popped in.
inline bool Settled(const json& gm) {
    return gm["flyingScrews"] == 0 && gm["boxState"] == "NotMoving" && gm["platesInMotion"] == 0 &&
           gm["introPlaying"] == false;
}

inline bool Settle(GameHarness& g, double maxSeconds = 8) {
    return WaitFor(
        g, [&] { return Settled(Manager(g)) || Hud(g)["sequence"] != "none"; }, maxSeconds);
}

inline void Tap(GameHarness& g, const ScrewView& s) {
    g.Ok("tap " + std::to_string(s.x) + " " + std::to_string(s.y));
}

// A streaming-assets folder of its own for one test, holding `bundleText` as "torvixlevels"
// (or nothing); the engine reads bundles from it while the object lives.
class StreamingFolder {
public:
    explicit StreamingFolder(std::optional<std::string> bundleText) {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("torvix-streaming-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        if (bundleText) {
            std::FILE* f = std::fopen((dir_ / "torvixlevels").c_str(), "wb");
            std::fwrite(bundleText->data(), 1, bundleText->size(), f);
            std::fclose(f);
        }
        eng::Resources::SetStreamingAssetsPath(dir_.string());
    }
    explicit StreamingFolder(const std::vector<screwsort::LevelTemplate>& levels)
        : StreamingFolder(screwsort::WriteBundleText(levels)) {}
    ~StreamingFolder() {
        eng::Resources::SetStreamingAssetsPath("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    StreamingFolder(const StreamingFolder&) = delete;
    StreamingFolder& operator=(const StreamingFolder&) = delete;

private:
    std::filesystem::path dir_;
};

// A game on a fresh data folder that starts at `currLevel` (0-based).
inline std::unique_ptr<GameHarness> StartAt(int currLevel, uint64_t seed = 1) {
    auto g = std::make_unique<GameHarness>("Demo", seed);
    g->Ok("pref set currLevel int " + std::to_string(currLevel));
    g->Ok("scene Torvix");
    return g;
}

// Loose plates in rows of up to five, one screw each, every screw free to take.
inline screwsort::LevelTemplate LooseLevel(const std::vector<screwsort::ScrewDef>& screws,
                                           std::vector<screwsort::BoxData> boxes, int bar,
                                           const std::string& name = "1") {
    using namespace screwsort;
    LayerDef layer{8, {}};
    const std::size_t perRow = 5;
    const std::size_t rows = (screws.size() + perRow - 1) / perRow;
    for (std::size_t i = 0; i < screws.size(); ++i) {
        const double x = -2.4 + 1.2 * static_cast<double>(i % perRow);
        const double y = 0.6 * static_cast<double>(rows - 1) - 1.2 * static_cast<double>(i / perRow);
        std::string plate = "P";
        plate += std::to_string(i);
        layer.plates.push_back(
            screwsort::testing::SquarePlate(plate.c_str(), {x, y}, 0.45, {{x, y}}, {screws[i]}));
    }
    LevelTemplate t = screwsort::testing::MakeLevel({layer}, std::move(boxes), bar);
    t.name = name;
    return t;
}

// The same level under several template names (levels "1".."n" of a test bundle).
inline std::vector<screwsort::LevelTemplate> Repeated(screwsort::LevelTemplate level, int count) {
    std::vector<screwsort::LevelTemplate> out;
    for (int i = 1; i <= count; ++i) {
        level.name = std::to_string(i);
        out.push_back(level);
    }
    return out;
}

inline std::vector<ScrewView> OnBoard(GameHarness& g, const std::string& color = "",
                                      const std::string& type = "") {
    std::vector<ScrewView> out;
    for (auto& [id, s] : Screws(g))
        if (s.onBoard && (color.empty() || s.color == color) && (type.empty() || s.type == type))
            out.push_back(s);
    return out;
}

// Slot components of a container (in order), with each slot's world x added as "x".
inline std::vector<json> SlotsOf(GameHarness& g, const std::string& path) {
    std::vector<json> out;
    json node = Node(g, path);
    if (node.is_null()) return out;
    for (const json& child : node["children"]) {
        json f = FieldsOf(child, "Slot");
        if (f.is_null() || child["name"] == "ExtraSlot") continue;
        f["x"] = child["position"][0];
        f["localX"] = child["localPosition"][0];
        f["scale"] = child["scale"][0];
        out.push_back(f);
    }
    return out;
}

inline std::vector<json> BarSlots(GameHarness& g) { return SlotsOf(g, "WaitingBarParent/WaitingBar"); }
inline std::vector<json> BoxSlots(GameHarness& g, int box) {
    return SlotsOf(g, "Boxes/Box " + std::to_string(box));
}

}  // namespace torvixtest
