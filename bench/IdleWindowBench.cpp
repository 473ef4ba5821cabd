// The idle frame in a real window, beside two floors measured in the same run on the same private
// Xvfb (GL through Mesa's CPU rasteriser): the first scene (Home, its age question answered and its
// intros settled) stepped through the engine's own frame (its frame kept in the window's back buffer
// and shown in part, kept in a retained texture copied to the window, or drawn whole), a LOVE idle loop (an empty love.draw) in
// a window of the same size, and a bare SDL GL loop that clears and presents. All are unpaced
// (vsync off): the figure is the wall time a frame costs, with the CPU of all the process's threads
// beside it for the in-process rows (Mesa rasterises on several). The wall-time ratios are printed
// at the end.
//
// LOVE runs as a child process and times its own frames (its start is not counted); the row is
// skipped with a message when `love` is not installed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "bench/ProcessRun.h"
#include "engine/core/Log.h"
#include "engine/media/render/RenderSystem.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kWarmFrames = 60;

bench::Display& TheDisplay() {
    static bench::Display d;
    return d;
}

// Points this process's SDL at the private display, unpaced.
void UseDisplay() {
    for (auto& [k, v] : TheDisplay().env()) {
        if (v.empty())
            unsetenv(k.c_str());
        else
            setenv(k.c_str(), v.c_str(), 1);
    }
    setenv("SDL_RENDER_VSYNC", "0", 1);
}

// Milliseconds per frame of every repetition, by row, for the ratios printed after the run.
std::map<std::string, std::vector<double>>& Figures() {
    static std::map<std::string, std::vector<double>> f;
    return f;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Times the benchmark's own loop and files the mean frame time under `row`.
class FrameClock {
public:
    explicit FrameClock(benchmark::State& state) : state_(state) {}
    void Start() { t0_ = std::chrono::steady_clock::now(); }
    void Stop(const std::string& row) {
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0_).count();
        if (state_.iterations() > 0) Figures()[row].push_back(s * 1000 / double(state_.iterations()));
    }

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point t0_;
};

void BM_WindowIdle_Home(benchmark::State& state) {
    eng::Log::SetEcho(false);
    UseDisplay();
    app::AppOptions o;
    o.windowWidth = kWidth;
    o.windowHeight = kHeight;
    o.dataDir = (fs::temp_directory_path() / "torvix-idle-window-bench").string();
    app::AppHost host(o);
    std::string error;
    if (!host.Start(error)) return state.SkipWithError(error.c_str());
    // A first start asks the player's age; answer it as a player would, then let the intros settle.
    host.driver().Execute("wait 1");
    host.driver().Execute("click \"Ads Scripts/AgeGate/AgePanel/Question/Box/AgeSelection/Option[1]\"");
    host.driver().Execute("click \"Ads Scripts/AgeGate/AgePanel/Question/Box/Conform\"");
    for (int i = 0; i < 180; ++i) host.engine().Step(1.0f / 60);
    auto* render = host.engine().GetSystem<eng::RenderSystem>();
    // 2: kept in the back buffer where it keeps its pixels (the default), 1: in a retained texture,
    // 0: not kept, every changed frame drawn whole.
    const int keep = int(state.range(0));
    const bool retained = keep >= 1;
    render->renderer().SetRetainedFrame(retained);
    render->renderer().SetDirectFrame(keep == 2);
    host.engine().Step(1.0f / 60);  // the back buffer is checked at the first frame it may hold
    const eng::Renderer& r = render->renderer();
    const int presented = r.presentedFrames(), unchanged = r.unchangedFrames(), partial = r.partialFrames(),
              shownInPart = r.partialPresents();
    FrameClock clock(state);
    clock.Start();
    double redrawn = 0;
    for (auto _ : state) {
        host.engine().Step(1.0f / 60);
        redrawn += double(r.lastRedrawnPixels());
    }
    const char* row = keep == 0 ? "Home, drawn whole" : keep == 1 ? "Home, texture" : "Home";
    clock.Stop(row);
    const bool direct = r.directFrame();
    state.counters["presented"] = r.presentedFrames() - presented;
    state.counters["shownInPart"] = r.partialPresents() - shownInPart;
    state.counters["unchanged"] = r.unchangedFrames() - unchanged;
    state.counters["partial"] = r.partialFrames() - partial;
    state.counters["geometryCalls"] = r.stats().geometryCalls;
    // Of the window's pixels, the share drawn again per frame.
    state.counters["redrawnShare"] =
        redrawn / std::max<double>(1, double(state.iterations())) / (kWidth * kHeight);
    // The frame as drawn in parts against the same frame drawn whole: they must be equal.
    auto inParts = render->renderer().Capture();
    render->renderer().SetRetainedFrame(false);
    auto whole = render->renderer().Capture();
    size_t differ = 0;
    if (inParts && whole && inParts->pixels().size() == whole->pixels().size())
        for (size_t i = 0; i < whole->pixels().size(); ++i)
            differ += inParts->pixels()[i] != whole->pixels()[i];
    state.counters["bytesUnlikeWhole"] = double(differ);
    state.SetLabel(keep == 2 && !direct ? "the back buffer does not keep its pixels: kept in a texture"
                                        : TheDisplay().name());
}
BENCHMARK(BM_WindowIdle_Home)
    ->Arg(2)
    ->Arg(1)
    ->Arg(0)
    ->MeasureProcessCPUTime()  // Mesa draws on its own threads: their CPU counts
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The LOVE program: an empty love.draw under LOVE's own love.run; it writes the mean frame time
// (seconds) of `frames` frames after a warm-up to the file named on its command line.
fs::path WriteLoveGame() {
    fs::path dir = fs::temp_directory_path() / "torvix-idle-love";
    fs::create_directories(dir);
    std::ofstream(dir / "conf.lua") << "function love.conf(t)\n"
                                       "  t.window.width = "
                                    << kWidth << "\n  t.window.height = " << kHeight
                                    << "\n"
                                       "  t.window.vsync = 0\n"
                                       "  t.modules.audio = false\n"
                                       "  t.modules.sound = false\n"
                                       "end\n";
    std::ofstream(dir / "main.lua")
        << "local out, frames, warm = arg[2], tonumber(arg[3]), " << kWarmFrames
        << "\n"
           "local n, t0 = 0, 0\n"
           "function love.update()\n"
           "  n = n + 1\n"
           "  if n == warm then t0 = love.timer.getTime() end\n"
           "  if n == warm + frames then\n"
           "    local f = io.open(out, 'w')\n"
           "    f:write(string.format('%.9f', (love.timer.getTime() - t0) / frames))\n"
           "    f:close()\n"
           "    love.event.quit()\n"
           "  end\n"
           "end\n"
           "function love.draw() end\n";
    return dir;
}

void BM_WindowIdle_Love(benchmark::State& state) {
    const std::string love = bench::FindOnPath("love");
    if (love.empty()) return state.SkipWithError("love is not installed: no LOVE row (apt-get install love)");
    const fs::path game = WriteLoveGame();
    const fs::path out = fs::temp_directory_path() / "torvix-idle-love.out";
    const fs::path none = "/dev/null";
    const int frames = 600;
    double total = 0;
    for (auto _ : state) {
        fs::remove(out);
        bench::RunResult run = bench::RunToExit({love, game.string(), out.string(), std::to_string(frames)},
                                                TheDisplay().env(), none.string());
        double perFrame = 0;
        std::ifstream(out) >> perFrame;
        if (!run.ok || perFrame <= 0) return state.SkipWithError("the LOVE loop did not run");
        state.SetIterationTime(perFrame);
        total += perFrame;
    }
    if (state.iterations() > 0) Figures()["LOVE"].push_back(total * 1000 / double(state.iterations()));
    state.SetLabel("love.run with an empty love.draw (its loop sleeps 1 ms a frame)");
}
BENCHMARK(BM_WindowIdle_Love)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Floor_BareSdlGlFrame(benchmark::State& state) {
    UseDisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    SDL_Window* w = SDL_CreateWindow("floor", 0, 0, kWidth, kHeight, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) {
        if (w) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return state.SkipWithError(SDL_GetError());
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    auto frame = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        SDL_SetRenderDrawColor(r, 43, 35, 80, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
    };
    for (int i = 0; i < kWarmFrames; ++i) frame();
    FrameClock clock(state);
    clock.Start();
    for (auto _ : state) frame();
    clock.Stop("bare SDL GL");
    state.SetLabel(info.name);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_Floor_BareSdlGlFrame)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void PrintRatios() {
    auto& f = Figures();
    std::printf("\nIdle window frame, %dx%d, medians of the repetitions (ms):\n", kWidth, kHeight);
    for (auto& [row, v] : f) std::printf("  %-18s %8.3f\n", row.c_str(), Median(v));
    auto ratio = [&](const char* a, const char* b) {
        if (f.count(a) && f.count(b) && Median(f[b]) > 0)
            std::printf("  %s / %s = %.2f\n", a, b, Median(f[a]) / Median(f[b]));
    };
    ratio("Home", "LOVE");
    ratio("Home", "bare SDL GL");
    ratio("Home, texture", "LOVE");
    ratio("Home, drawn whole", "LOVE");
    ratio("Home", "Home, texture");
    ratio("Home", "Home, drawn whole");
    ratio("LOVE", "bare SDL GL");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatios();
    return 0;
}
