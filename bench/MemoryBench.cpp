// Memory of the built app through long play: it runs as a process (headless, then in a window on
// the display the machine allows) and a script plays every scene in turn for simulated minutes,
// with taps, and goes round the scenes again; resident (VmRSS) and peak (VmHWM) memory are read
// from /proc after each scene. Printed per scene and per round trip; counters give the peak, the
// largest resident figure and the growth of the home screen's figure from the first round to the
// last. Figures are reported, not asserted.
//
// MEMORY_BENCH_ROUNDS (default 5) and MEMORY_BENCH_MINUTES (simulated minutes per scene per
// round, default 2) set the length: by default every scene is played 10 minutes in all headless,
// and 2 rounds of 1 minute in the window (a drawn frame costs real time). BENCH_APP
// runs another build of the app (to compare before and after).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

#include "bench/ProcessRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::max(1, std::atoi(v)) : fallback;
}

bench::Display& TheDisplay() {
    static bench::Display d;
    return d;
}

// Taps land on the playfield (the middle of the screen), where boards, nuts and toys sit.
void TapAround(bench::ScriptedChild& app, std::mt19937& rng, double seconds) {
    std::uniform_real_distribution<double> x(120, 960), y(520, 1480);
    for (double t = 0; t < seconds; t += 0.5) {
        char line[64];
        std::snprintf(line, sizeof line, "tap %.0f %.0f", x(rng), y(rng));
        app.Say(line);
        app.Say("wait 0.5");
    }
}

// Colours regions the way a tap does, one every half second, in the order the picture lists them.
void ColourAround(bench::ScriptedChild& app, double seconds) {
    json regions;
    for (int i = 0; i < 300; ++i) {  // the picture loads over a few frames
        regions = json::parse(app.Say("coloring regions"), nullptr, false);
        if (regions.is_object() && regions.value("loaded", false)) break;
        app.Say("frames 1");
    }
    size_t next = 0;
    for (double t = 0; t < seconds; t += 0.5) {
        if (regions.is_object() && regions.contains("regions")) {
            const json& list = regions["regions"];
            while (next < list.size() && list[next].value("coloured", false)) ++next;
            if (next < list.size()) {
                const json& r = list[next++];
                app.Say("coloring colour " + std::to_string(r.value("group", 0)) + " " +
                        std::to_string(r.value("label", 0)));
            }
        }
        app.Say("wait 0.5");
    }
}

void BM_MemoryThroughPlay(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    // A window draws every frame, about a hundred times slower than headless play: fewer minutes.
    const int rounds = EnvInt("MEMORY_BENCH_ROUNDS", windowed ? 2 : 5);
    const double seconds = 60.0 * EnvInt("MEMORY_BENCH_MINUTES", windowed ? 1 : 2);
    const std::string mode = windowed ? "windowed" : "headless";
    std::map<std::string, std::string> env =
        windowed ? TheDisplay().env() : std::map<std::string, std::string>{};
    const fs::path data =
        fs::temp_directory_path() / ("torvix-memory-bench-" + mode + "-" + std::to_string(getpid()));
    for (auto _ : state) {
        fs::remove_all(data);
        std::vector<std::string> args = {
            bench::AppExecutable(), "--data-dir", data.string(), "--seed", "7", "--script", "-"};
        if (!windowed) args.insert(args.begin() + 1, "--headless");
        bench::ScriptedChild app(args, env, data.string() + ".log");
        if (!app.running() || app.Say("frames 1").find("\"ok\":true") == std::string::npos)
            return state.SkipWithError("the app did not start");
        // A first start asks the player's age; answer it as a player would.
        app.Say("wait 1");
        app.Say("click \"Ads Scripts/AgeGate/AgePanel/Question/Box/AgeSelection/Option[1]\"");
        app.Say("click \"Ads Scripts/AgeGate/AgePanel/Question/Box/Conform\"");
        std::mt19937 rng(7);
        double rss = 0, peak = 0, largest = 0, firstHome = 0, lastHome = 0;
        std::string largestWhere;
        std::printf("%s (%s), %d rounds of %.0f simulated minutes a scene\n", mode.c_str(),
                    windowed ? TheDisplay().name().c_str() : "offscreen", rounds, seconds / 60);
        std::printf("  %-6s %-9s %10s %10s\n", "round", "scene", "RSS MB", "peak MB");
        const std::vector<std::string> scenes = {"Home", "Torvix", "Spindar", "List", "Coloring", "Bubblix"};
        for (int round = 1; round <= rounds; ++round) {
            for (const std::string& scene : scenes) {
                if (scene == "Coloring") {
                    // One of the list's first pictures (numbered from 1), as a tap on it opens it.
                    app.Say("coloring open " + std::to_string(1 + (round - 1) % 4));
                    ColourAround(app, seconds);
                } else {
                    app.Say("goto " + scene);
                    if (scene == "Home" || scene == "List")
                        app.Say("wait " +
                                std::to_string(int(seconds)));  // browsing: scrolls are not taps here
                    else
                        TapAround(app, rng, seconds);
                }
                app.Memory(rss, peak);
                if (rss > largest) {
                    largest = rss;
                    largestWhere = scene + " round " + std::to_string(round);
                }
                if (scene == "Home") (round == 1 ? firstHome : lastHome) = rss;
                std::printf("  %-6d %-9s %10.1f %10.1f\n", round, scene.c_str(), rss, peak);
            }
            std::fflush(stdout);
        }
        app.Say("goto Home");
        app.Say("wait 2");
        app.Memory(rss, peak);
        std::printf("  end    %-9s %10.1f %10.1f   (largest resident: %s)\n", "Home", rss, peak,
                    largestWhere.c_str());
        app.Say("quit");
        fs::remove_all(data);
        state.counters["peakMB"] = peak;
        state.counters["largestRssMB"] = largest;
        state.counters["homeRound1MB"] = firstHome;
        state.counters["homeLastRoundMB"] = lastHome;
        state.counters["homeGrowthMB"] = lastHome - firstHome;
    }
    state.SetLabel(mode);
}
BENCHMARK(BM_MemoryThroughPlay)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
