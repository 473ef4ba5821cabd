// The nut puzzle at its largest level (picture 274: 256 nuts): setting the board up (rules alone, and the
// whole scene load), and one frame of it in play with a screw lifted, with and without the
// offscreen render at 1080 x 1920 (beside an empty frame, its floor); and the boosters' searches on
// that board.
#include <benchmark/benchmark.h>

#include "bench/EmptyFrameFloor.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/TweenSystem.h"
#include "engine/media/physics/PhysicsSystem.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/Texture.h"
#include "engine/media/resources/Resources.h"
#include "nutsort/Spindar.h"
#include "nutsort/SpindarPrefs.h"
#include "nutsort/SpindarScene.h"
#include "nutsort/rules/Boosters.h"
#include "nutsort/rules/NutBoard.h"

namespace {

using namespace eng;

// The picture with the most nuts (256; 20 x 20).
constexpr int kLargest = 274;

// The build's assets sit beside this program's folder: <build>/bench/.. /assets.
void UseBuildAssets() {
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    Resources::SetAssetRoot((exe.parent_path().parent_path() / "assets").string());
}

nutsort::Picture LargestPicture() {
    UseBuildAssets();
    auto t = Resources::LoadTexture("Spindar Levels/" + std::to_string(kLargest));
    nutsort::Picture p;
    if (!t) return p;
    p.width = t->width();
    p.height = t->height();
    for (const Color& c : t->GetPixels()) p.pixels.push_back({c.r, c.g, c.b, c.a});
    return p;
}

void BM_NutBoardSetUpRules(benchmark::State& state) {
    const nutsort::Picture p = LargestPicture();
    unsigned long long seed = 1;
    for (auto _ : state) {
        nutsort::NutBoard b = nutsort::NutBoard::texutreReading(p);
        nutsort::SplitMix a(seed), c(++seed);
        b.Shuffle(kLargest, a, c);
        benchmark::DoNotOptimize(b.unSolvedNuts.size());
    }
    state.counters["nuts"] = static_cast<double>(nutsort::NutBoard::texutreReading(p).allNuts.size());
}

// The boosters' searches on the largest board: the hint's and the swap's scans, and auto-solve's
// two passes (a copy of the board each round, as the passes change it).
void BM_NutBoosterSearches(benchmark::State& state) {
    const nutsort::Picture p = LargestPicture();
    nutsort::NutBoard b = nutsort::NutBoard::texutreReading(p);
    nutsort::SplitMix a(1), c(2);
    b.Shuffle(kLargest, a, c);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nutsort::HintSource(b));
        benchmark::DoNotOptimize(nutsort::FindSwapPair(b));
    }
    state.counters["unsolved"] = static_cast<double>(b.unSolvedNuts.size());
}

void BM_NutAutoSolvePasses(benchmark::State& state) {
    const nutsort::Picture p = LargestPicture();
    nutsort::NutBoard b = nutsort::NutBoard::texutreReading(p);
    nutsort::SplitMix a(1), c(2);
    b.Shuffle(kLargest, a, c);
    for (auto _ : state) {
        nutsort::NutBoard copy = b;
        benchmark::DoNotOptimize(nutsort::AutoSolve(copy).size());
    }
}

struct Level {
    Engine engine;
    RenderSystem* render = nullptr;

    Level() {
        UseBuildAssets();
        PhysicsSystem::Install(engine);
        TweenSystem::Install(engine);
        render = RenderSystem::Install(engine, {});
        render->drawEveryFrame = false;
        nutsort::Level_SP(kLargest);
        engine.RegisterScene(nutsort::kSpindarSceneName, nutsort::BuildSpindarScene);
        engine.LoadScene(nutsort::kSpindarSceneName);
    }
    bool Loaded() const {
        const nutsort::Spindar* s = nutsort::Spindar::instance();
        return s && s->loaded;
    }
};

void BM_NutSceneSetUp(benchmark::State& state) {
    for (auto _ : state) {
        Level level;
        while (!level.Loaded()) level.engine.Step(1.0f / 60);
    }
}

void RunFrames(benchmark::State& state, bool draw) {
    Level level;
    for (int i = 0; i < 180; ++i) level.engine.Step(1.0f / 60);  // loaded, the intro wave over
    nutsort::Spindar* s = nutsort::Spindar::instance();
    // A lifted screw keeps its tweens and raised draw orders in play.
    if (s && !s->board.unSolvedNuts.empty())
        s->handleNutClick(s->allNuts[static_cast<size_t>(s->board.unSolvedNuts.front())].Get());
    level.render->drawEveryFrame = draw;
    const int rasterised = eng::ShapeCache::rasterizations();
    for (auto _ : state) level.engine.Step(1.0f / 60);
    if (const char* path = std::getenv("BENCH_SAVE_FRAME"); path && draw)
        level.render->renderer().SavePNG(path);
    state.counters["rasterisedPerFrame"] =
        double(eng::ShapeCache::rasterizations() - rasterised) / double(state.iterations());
    state.counters["nuts"] = s ? static_cast<double>(s->allNuts.size()) : 0;
}

void BM_NutLargestLevelFrameLogic(benchmark::State& state) { RunFrames(state, false); }
// The frame with its render; its floor, measured in the same run, is an empty frame of the same
// surface (clear and flush), the least a frame can cost. The goal is 16 ms a frame.
// BENCH_SAVE_FRAME=path saves the last frame drawn, to look at.
void BM_NutLargestLevelFrameWithRender(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK(BM_NutBoardSetUpRules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NutBoosterSearches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NutAutoSolvePasses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NutSceneSetUp)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NutLargestLevelFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_EmptyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NutLargestLevelFrameWithRender)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
