// Start to exit of the built app as a process, in a window, beside its floor in the same run: an
// empty SDL program that opens a window of the same size, presents one frame and exits
// (EmptyWindow.cpp). The app plays a script that waits for its first interactive frame (the first
// scene built and drawn, then one more frame that takes input) and quits.
// Each iteration runs both, one after the other, so the ratio is measured under the same load.
// Wall time is spawn to exit (and, as a counter, spawn to the answer that follows the first
// interactive frame, beside spawn to the empty window's first presented frame); peak memory is the
// child's high-water mark from wait4.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/ProcessRun.h"

namespace {

namespace fs = std::filesystem;

bench::Display& TheDisplay() {
    static bench::Display d;
    return d;
}

std::string ScriptFile() {
    fs::path p = fs::temp_directory_path() / "torvix-process-start.script";
    std::ofstream(p) << "frames 1\nquit\n";
    return p.string();
}

// 0: windows on the display the machine allows (Xvfb, else X, else dummy); 1: SDL's dummy driver.
std::map<std::string, std::string> Env(int driver) {
    if (driver == 0) return TheDisplay().env();
    return {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}, {"DISPLAY", ""}};
}

void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const int driver = int(state.range(0));
    auto env = Env(driver);
    const std::string script = ScriptFile();
    const std::string data = (fs::temp_directory_path() / "torvix-process-start-data").string();
    std::vector<std::string> app = {bench::AppExecutable(), "--data-dir", data, "--script", "-"};
    std::vector<std::string> empty = {EMPTY_WINDOW_EXECUTABLE};
    // Untimed: the first run makes the data folder (a returning player's start is timed) and
    // brings both programs and their libraries into the page cache.
    if (!bench::RunToExit(app, env, script).ok || !bench::RunToExit(empty, env, script).ok)
        return state.SkipWithError("the app or the empty window program did not run");
    double appPeak = 0, emptyPeak = 0, emptySeconds = 0, appSeconds = 0, appFirstFrame = 0;
    double emptyFirstFrame = 0;
    for (auto _ : state) {
        bench::RunResult a = bench::RunToExit(app, env, script);
        bench::RunResult f = bench::RunToExit(empty, env, script);
        if (!a.ok || !f.ok) return state.SkipWithError("a run failed");
        state.SetIterationTime(a.seconds);
        appSeconds += a.seconds;
        appFirstFrame += a.firstLineSeconds;
        emptySeconds += f.seconds;
        emptyFirstFrame += f.firstLineSeconds;
        appPeak = std::max(appPeak, a.peakMB);
        emptyPeak = std::max(emptyPeak, f.peakMB);
    }
    const double n = double(state.iterations());
    state.counters["appPeakMB"] = appPeak;
    state.counters["emptyWindowMs"] = emptySeconds / n * 1000;
    state.counters["emptyPeakMB"] = emptyPeak;
    state.counters["timeRatio"] = appSeconds / emptySeconds;
    // Spawn to the answer to `frames 1` (the first interactive frame drawn), before the app's
    // orderly exit (closing audio waits for the audio thread's sleep), against spawn to the empty
    // window's first presented frame: both starts without their exits.
    state.counters["appFirstFrameMs"] = appFirstFrame / n * 1000;
    state.counters["emptyFirstFrameMs"] = emptyFirstFrame / n * 1000;
    state.counters["firstFrameRatio"] = emptyFirstFrame > 0 ? appFirstFrame / emptyFirstFrame : 0;
    state.counters["peakRatio"] = emptyPeak > 0 ? appPeak / emptyPeak : 0;
    state.SetLabel(driver == 0 ? TheDisplay().name() : "SDL dummy video driver");
}
BENCHMARK(BM_ProcessStartToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
