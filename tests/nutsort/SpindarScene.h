// Helpers for the Spindar scene tests: a headless game at a stored level, the board read back
// from the driver's dumps, taps on nuts at their screen points, and level pictures of a test's
// own in an asset folder that otherwise mirrors the shipped one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/media/render/Texture.h"
#include "engine/media/resources/Resources.h"
#include "nutsort/rules/NutBoard.h"
#include "nutsort/rules/Solver.h"
#include "tests/support/DumpReading.h"
#include "tests/support/GameHarness.h"

namespace spindartest {

using json = nlohmann::json;
using testsupport::FieldsAt;
using testsupport::FieldsOf;
using testsupport::GameHarness;
using testsupport::Node;

inline json Controller(GameHarness& g) { return FieldsOf(Node(g, "Spindar"), "Spindar"); }
inline json TimerFields(GameHarness& g) { return FieldsOf(Node(g, "Timer"), "Timer"); }

// The panel the HUD shows ("" when none).
inline std::string Panel(GameHarness& g) {
    return FieldsOf(Node(g, "GamePlayUI"), "GamePlayUI")["currentPanel"];
}

// A stored whole number, or its default when unset.
inline int Pref(GameHarness& g, const std::string& key) {
    const json a = g.Ok("pref get " + key);
    return a["set"].get<bool>() ? a["value"] : a["default"];
}

// Toasts shown since the last call.
inline std::vector<std::string> Toasts(GameHarness& g) {
    std::vector<std::string> out;
    const json events = g.Ok("events")["events"];
    for (const json& e : events)
        if (e["type"] == "toast" && e["event"] == "shown") out.push_back(e["text"]);
    return out;
}

struct NutView {
    int x = 0, y = 0;
    std::string tag, name, screw;
    float sx = 0, sy = 0;  // screen point
    bool lifted = false, animating = false;
    float scale = 1;
    json sprite;
};

// Every nut on the board, in scan order.
inline std::vector<NutView> Nuts(GameHarness& g) {
    std::vector<NutView> out;
    json board = Node(g, "Board");
    if (board.is_null()) return out;
    for (const json& n : board["children"]) {
        json f = FieldsOf(n, "Nut");
        if (f.is_null()) continue;
        NutView v;
        v.x = f["pos"][0];
        v.y = f["pos"][1];
        v.tag = n["tag"];
        v.name = n["name"];
        v.screw = f["screw"];
        v.lifted = f["lifted"];
        v.animating = f["animating"];
        v.sx = n["screen"][0];
        v.sy = n["screen"][1];
        v.scale = n["scale"][0];
        v.sprite = FieldsOf(n, "SpriteRenderer");
        out.push_back(v);
    }
    return out;
}

inline const NutView* At(const std::vector<NutView>& nuts, int x, int y) {
    for (const NutView& n : nuts)
        if (n.x == x && n.y == y) return &n;
    return nullptr;
}

inline void Tap(GameHarness& g, const NutView& n) {
    g.Ok("tap " + std::to_string(n.sx) + " " + std::to_string(n.sy));
}

// Whether a nut's screen point lies in the open part of the screen, between the top bar and the
// booster bar, where a tap reaches the board.
inline bool InTheOpen(const NutView& n) { return n.sy > 420 && n.sy < 1440 && n.sx > 40 && n.sx < 1040; }

// A player drags a large board until the nut at (x, y) is in the open, then it can be tapped.
inline NutView Reach(GameHarness& g, int x, int y) {
    auto find = [&] {
        for (const NutView& n : Nuts(g))
            if (n.x == x && n.y == y) return n;
        return NutView{};
    };
    NutView n = find();
    for (int attempt = 0; attempt < 3 && !InTheOpen(n); ++attempt) {
        const float dx = std::clamp(540 - n.sx, -500.0f, 500.0f),
                    dy = std::clamp(930 - n.sy, -500.0f, 500.0f);
        g.Ok("down 540 930");
        for (int i = 1; i <= 10; ++i)
            g.Ok("move " + std::to_string(540 + dx * i / 10) + " " + std::to_string(930 + dy * i / 10));
        g.Ok("up " + std::to_string(540 + dx) + " " + std::to_string(930 + dy));
        g.Run("frames 2");
        n = find();
    }
    return n;
}

inline bool WaitFor(GameHarness& g, const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds * 20) + 1; ++i) {
        if (done()) return true;
        g.Run("frames 3");
    }
    return done();
}

// Loaded, and the intro wave has grown every nut to full size.
inline bool Ready(GameHarness& g) {
    if (!Controller(g).value("loaded", false)) return false;
    for (const NutView& n : Nuts(g))
        if (n.scale < 0.999f) return false;
    return true;
}

// A game on a fresh data folder whose stored level is `level`.
inline std::unique_ptr<GameHarness> StartAt(int level, uint64_t seed = 1) {
    auto g = std::make_unique<GameHarness>("Demo", seed);
    g->Ok("pref set Spindra_Level int " + std::to_string(level));
    g->Ok("scene Spindar");
    EXPECT_TRUE(WaitFor(
        *g, [&] { return Ready(*g); }, 10));
    return g;
}

// The board as the rules see it, rebuilt from the dump (for the bot).
inline nutsort::NutBoard BoardFromDump(GameHarness& g) {
    json c = Controller(g);
    nutsort::NutBoard b;
    b.width = c["textureSize"][0];
    b.height = c["textureSize"][1];
    int colours = 0;
    for (const NutView& v : Nuts(g)) {
        nutsort::NutCell cell;
        cell.x = v.x;
        cell.y = v.y;
        cell.name = std::stoi(v.name);
        cell.screw = v.screw.empty() ? -1 : std::stoi(v.screw);
        colours = std::max({colours, cell.name + 1, cell.screw + 1});
        const int i = static_cast<int>(b.allNuts.size());
        if (v.tag == "unsolve") cell.state = nutsort::NutState::unsolve, b.unSolvedNuts.push_back(i);
        if (v.tag == "solve") cell.state = nutsort::NutState::solve;
        if (v.tag == "empty") cell.state = nutsort::NutState::empty;
        if (v.tag == "Multi") cell.state = nutsort::NutState::Multi, b.multiNuts.push_back(i);
        if (v.tag == "MultiAd") cell.state = nutsort::NutState::MultiAd, b.multiNuts.push_back(i);
        if (cell.x == c["emptyNut"][0] && cell.y == c["emptyNut"][1]) b.emptyNut = i;
        b.allNuts.push_back(cell);
    }
    b.colorList.resize(static_cast<size_t>(colours));
    b.unsolvedCountAtStart = c["unsolvedCountAtStart"];
    return b;
}

// Plays the level to the end as a player would: reads the board, asks the solver, taps nuts.
// Unlocking a multi nut taps it and lets the scripted advert be watched.
inline bool PlayToWin(GameHarness& g) {
    const nutsort::NutBoard b = BoardFromDump(g);
    const nutsort::Solution s = nutsort::Solve(b);
    if (!s.solved) return false;
    // The nut's place now: a large board is dragged first when the nut is under the HUD.
    auto view = [&](int i) {
        return Reach(g, b.allNuts[static_cast<size_t>(i)].x, b.allNuts[static_cast<size_t>(i)].y);
    };
    int taps = 0;
    for (const nutsort::SolverStep& step : s.steps) {
        if (step.kind == nutsort::SolverStep::Unlock) {
            g.Ok("ads set rewarded yes");
            Tap(g, view(step.nut));
            g.Run("wait 1");
            continue;
        }
        Tap(g, view(step.nut));
        g.Run(++taps % 2 == 0 ? "wait 0.55" : "frames 2");
    }
    return true;
}

// An asset folder for one test: the shipped assets, with "Spindar Levels" holding the given
// pictures instead. The engine reads from it while the object lives.
class PictureFolder {
public:
    explicit PictureFolder(const std::vector<std::pair<int, nutsort::Picture>>& pictures) {
        namespace fs = std::filesystem;
        original_ = eng::Resources::assetRoot();
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("spindar-assets-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_ / "Spindar Levels");
        for (const auto& entry : fs::directory_iterator(original_))
            if (entry.path().filename() != "Spindar Levels")
                fs::create_directory_symlink(fs::absolute(entry.path()), dir_ / entry.path().filename());
        for (const auto& [number, p] : pictures) {
            auto t = eng::Texture::Create(p.width, p.height);
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    const nutsort::Rgba c = p.At(x, y);
                    t->SetPixel(x, y, {c.r, c.g, c.b, c.a});
                }
            EXPECT_TRUE(t->SavePNG((dir_ / "Spindar Levels" / (std::to_string(number) + ".png")).string()));
        }
        eng::Resources::SetAssetRoot(dir_.string());
    }
    ~PictureFolder() {
        eng::Resources::SetAssetRoot(original_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

private:
    std::filesystem::path dir_;
    std::string original_;
};

// A w x h picture of one colour, with alpha 1.
inline nutsort::Picture Filled(int w, int h, nutsort::Rgba c) {
    nutsort::Picture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(static_cast<size_t>(w * h), c);
    return p;
}

inline void Load(GameHarness& g, int level) {
    g.Ok("pref set Spindra_Level int " + std::to_string(level));
    g.Ok("scene Spindar");
    ASSERT_TRUE(WaitFor(
        g, [&] { return Ready(g); }, 10));
}

const nutsort::Rgba kRed{0.9f, 0.1f, 0.1f, 1}, kBlue{0.1f, 0.3f, 0.9f, 1}, kGreen{0.1f, 0.8f, 0.2f, 1},
    kYellow{1.0f, 0.9f, 0.1f, 1}, kMarker{0.2f, 0.1f, 0.0f, 1};

// Four colours of four nuts and a marker: the full shuffle of level 7 deals it at random.
inline nutsort::Picture Quartet() {
    nutsort::Picture p = Filled(4, 5, kRed);
    const nutsort::Rgba rows[4] = {kRed, kBlue, kGreen, kYellow};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) p.pixels[static_cast<size_t>(y * 4 + x)] = rows[(x + y) % 4];
    for (int x = 0; x < 4; ++x) p.pixels[static_cast<size_t>(16 + x)] = {0, 0, 0, 0};
    p.pixels[17] = kMarker;
    return p;
}

// Moves that end with the hole blocked (searched on the rules), or none.
inline bool FindBlocking(nutsort::NutBoard b, std::vector<std::pair<int, int>>& moves, int depth,
                         const std::function<bool(const nutsort::NutBoard&)>& also = nullptr) {
    if (depth == 0 || b.Won()) return false;
    const int hole = b.emptyNut;
    for (int u : std::vector<int>(b.unSolvedNuts)) {
        if (b.allNuts[static_cast<size_t>(u)].screw != b.allNuts[static_cast<size_t>(hole)].name) continue;
        nutsort::NutBoard next = b;
        next.handleNutClick(u);
        auto ev = next.handleNutClick(hole);
        moves.push_back({u, hole});
        if (!ev.empty() && ev.back().kind == nutsort::EventKind::Deadlocked && (!also || also(next)))
            return true;
        if (FindBlocking(next, moves, depth - 1, also)) return true;
        moves.pop_back();
    }
    return false;
}

// Loads level 7 until its random deal can be blocked; the moves that block it.
inline std::vector<std::pair<int, int>> LoadBlockable(
    GameHarness& g, const std::function<bool(const nutsort::NutBoard&)>& also = nullptr) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        Load(g, 7);
        std::vector<std::pair<int, int>> moves;
        nutsort::NutBoard b = BoardFromDump(g);
        // Search as if the marker stayed locked, whatever happens on the board later.
        if (!b.isDeadLock() && FindBlocking(b, moves, 12, also)) return moves;
    }
    ADD_FAILURE() << "no blockable deal of the test picture";
    return {};
}

inline void Play(GameHarness& g, const std::vector<std::pair<int, int>>& moves) {
    const nutsort::NutBoard b = BoardFromDump(g);
    for (const auto& [from, to] : moves) {
        const std::vector<NutView> nuts = Nuts(g);
        const auto& f = b.allNuts[static_cast<size_t>(from)];
        const auto& t = b.allNuts[static_cast<size_t>(to)];
        Tap(g, *At(nuts, f.x, f.y));
        g.Run("frames 2");
        Tap(g, *At(nuts, t.x, t.y));
        g.Run("frames 6");
    }
}

}  // namespace spindartest
