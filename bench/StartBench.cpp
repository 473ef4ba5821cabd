// Start-up, idle and background costs of the app, each beside its floor measured in the same run:
// start to the first drawn frame of the first scene against an empty software renderer's start;
// an idle frame of that scene, headless and in a window, against an empty frame and a bare SDL
// window loop; frames drawn while in the background.
// Peak memory (the process's high-water mark) is reported as a counter.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppHost.h"
#include "engine/core/Log.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/render/ShapeDef.h"

namespace {

double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

app::AppOptions Headless() {
    app::AppOptions o;
    o.headless = true;
    o.dataDir = (std::filesystem::temp_directory_path() / "torvix-start-bench").string();
    return o;
}

// Builds the host, loads the first scene and draws its first frame at the phone's 1080 x 1920.
std::unique_ptr<app::AppHost> StartApp() {
    auto host = std::make_unique<app::AppHost>(Headless());
    std::string error;
    if (!host->Start(error)) return nullptr;
    if (auto* render = host->engine().GetSystem<eng::RenderSystem>()) render->DrawFrame();
    return host;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    eng::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        eng::ShapeCache::Clear();  // every start rasterises its shapes afresh, as a cold start does
        state.ResumeTiming();
        auto host = StartApp();
        if (!host) state.SkipWithError("the app did not start");
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor: SDL's software renderer on an offscreen surface, one cleared frame, closed again.
void BM_Floor_EmptyRendererStart(benchmark::State& state) {
    for (auto _ : state) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(s);
    }
}
BENCHMARK(BM_Floor_EmptyRendererStart)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One frame of the first scene with nothing touched, drawn (headless runs draw at half size).
void BM_IdleFrame_FirstScene(benchmark::State& state) {
    eng::Log::SetEcho(false);
    auto host = StartApp();
    if (!host) return state.SkipWithError("the app did not start");
    auto* render = host->engine().GetSystem<eng::RenderSystem>();
    for (int i = 0; i < 120; ++i) host->engine().Step(1.0f / 60);  // intros settle
    render->drawEveryFrame = true;
    int before = render->framesDrawn();
    for (auto _ : state) host->engine().Step(1.0f / 60);
    state.counters["framesDrawn"] = render->framesDrawn() - before;
}
BENCHMARK(BM_IdleFrame_FirstScene)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor of a frame: an empty engine's step drawing an empty frame of the same surface.
void BM_Floor_EmptyFrame(benchmark::State& state) {
    eng::Engine engine;
    eng::RenderSystem::Install(engine, {.width = 540, .height = 960});
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_Floor_EmptyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same in a window (SDL's dummy video and audio drivers, so it runs anywhere): while nothing
// moves, frames are stepped but not sent to the screen.
void BM_IdleWindowFrame_FirstScene(benchmark::State& state) {
    eng::Log::SetEcho(false);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    app::AppOptions o = Headless();
    o.headless = false;
    app::AppHost host(o);
    std::string error;
    if (!host.Start(error)) return state.SkipWithError(error.c_str());
    auto* render = host.engine().GetSystem<eng::RenderSystem>();
    for (int i = 0; i < 180; ++i) host.engine().Step(1.0f / 60);  // intros settle
    const eng::Renderer& r = render->renderer();
    int presented = r.presentedFrames(), unchanged = r.unchangedFrames();
    for (auto _ : state) host.engine().Step(1.0f / 60);
    state.counters["presented"] = r.presentedFrames() - presented;
    state.counters["unchanged"] = r.unchangedFrames() - unchanged;
}
BENCHMARK(BM_IdleWindowFrame_FirstScene)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Its floor: a bare SDL loop clearing and presenting a window of the same size and driver.
void BM_Floor_BareWindowFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* w = SDL_CreateWindow("floor", 0, 0, 540, 960, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    if (!r) return state.SkipWithError(SDL_GetError());
    for (auto _ : state) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        SDL_SetRenderDrawColor(r, 43, 35, 80, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_Floor_BareWindowFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Ten seconds of frames in the background: none may be drawn (the window loop also sleeps then).
void BM_BackgroundTenSeconds(benchmark::State& state) {
    eng::Log::SetEcho(false);
    auto host = StartApp();
    if (!host) return state.SkipWithError("the app did not start");
    auto* render = host->engine().GetSystem<eng::RenderSystem>();
    render->drawEveryFrame = true;
    host->engine().SetApplicationPaused(true);
    int drawn = 0;
    for (auto _ : state) {
        int before = render->framesDrawn();
        for (int i = 0; i < 600; ++i) host->engine().Step(1.0f / 60);
        drawn += render->framesDrawn() - before;
    }
    state.counters["framesDrawnPer10s"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BackgroundTenSeconds)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
