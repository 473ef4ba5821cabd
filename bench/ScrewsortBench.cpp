// Cost of one frame of the busiest screw puzzle level (template "20": 18 plates, 41 screws)
// in mid-play: screws flying, plates hanging and falling. Logic and physics alone, and with the
// offscreen render at 1080 x 1920.
#include <benchmark/benchmark.h>

#include "bench/EmptyFrameFloor.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/TweenSystem.h"
#include "engine/media/physics/PhysicsSystem.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/SpriteResample.h"
#include "screwsort/rules/LevelBundle.h"
#include "screwsort/rules/Solver.h"
#include "screwsort/GameManager.h"
#include "screwsort/LevelBundleStore.h"
#include "screwsort/Screw.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/TorvixScene.h"

namespace {

using namespace eng;

struct Level20 {
    Engine engine;
    RenderSystem* render = nullptr;
    std::vector<int> taps;
    std::size_t next = 0;

    Level20() {
        PhysicsSystem::Install(engine);
        TweenSystem::Install(engine);
        render = RenderSystem::Install(engine, {});
        screwsort::ScrewGlobalValues::currLevel(19);
        engine.RegisterScene(screwsort::kTorvixSceneName, screwsort::BuildTorvixScene);
        engine.LoadScene(screwsort::kTorvixSceneName);
        render->drawEveryFrame = false;
        for (int i = 0; i < 90; ++i) engine.Step(1.0f / 60);  // the first box arrives
        const screwsort::BundleOpen open =
            screwsort::LevelBundle::OpenFile(screwsort::LevelBundleStore::BundlePath());
        if (open.ok())
            if (auto load = open.bundle->Load("20"); load.ok())
                taps = screwsort::rules::Solve(*load.level).taps;
        // Play into the level: some boxes done, plates hanging from their last screw.
        for (int i = 0; i < 12; ++i) TapNext(40);
    }

    // Takes the next screw of the winning order, as a tap would, and lets `frames` pass.
    void TapNext(int frames) {
        auto* gm = screwsort::scene::GameManager::instance();
        if (gm && next < taps.size()) {
            for (auto* s : engine.FindObjectsOfType<screwsort::scene::Screw>())
                if (s->screwId == taps[next]) gm->TryToMoveScrew(s);
            ++next;
        }
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
    }
};

// Every 20 frames another screw is taken, so flights, box changes and freed plates keep going.
void RunFrames(benchmark::State& state, bool draw) {
    auto level = std::make_unique<Level20>();
    level->render->drawEveryFrame = draw;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 20 == 0) {
            if (level->next >= level->taps.size()) {
                state.PauseTiming();
                level = std::make_unique<Level20>();
                level->render->drawEveryFrame = draw;
                state.ResumeTiming();
            }
            level->TapNext(0);
        }
        level->engine.Step(1.0f / 60);
    }
}

void BM_TorvixBusiestLevelLogicAndPhysics(benchmark::State& state) { RunFrames(state, false); }

// Drawing alone: one mid-play frame of the level at 1080 x 1920, redrawn. Its floor, measured in the
// same run, is an empty frame of the same surface (clear and flush), the least a frame can cost;
// the goal is 16 ms a frame. BENCH_SAVE_FRAME=path saves the last frame drawn, to look at.
void BM_TorvixBusiestLevelDrawOnly(benchmark::State& state) {
    ShapeCache::Clear();  // so the figures below are this level's alone
    Level20 level;
    Renderer& r = level.render->renderer();
    level.render->DrawFrame();
    const size_t loadedBytes = ShapeCache::bytes();
    for (auto _ : state) {
        level.render->DrawFrame();
        r.Present();
    }
    if (const char* path = std::getenv("BENCH_SAVE_FRAME")) r.SavePNG(path);
    state.counters["geometryCalls"] = r.stats().geometryCalls;
    state.counters["triangles"] = r.stats().triangles;
    // Textures of procedural shapes: rasterised for the level, and the copies resampled to the size
    // they are drawn at (made while redrawing).
    state.counters["shapeCacheMBLoaded"] = double(loadedBytes) / (1 << 20);
    state.counters["resampledMB"] = double(ResampledSpriteBytes()) / (1 << 20);
}
void BM_TorvixBusiestLevelWithRender(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK(BM_TorvixBusiestLevelLogicAndPhysics)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TorvixBusiestLevelDrawOnly)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Floor_EmptyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TorvixBusiestLevelWithRender)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
