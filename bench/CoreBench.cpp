// Frame cost of the engine core: many objects, and many running routines.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {
class Spinner : public eng::Component {
public:
    void Update() override {
        // Turns by 90 a second, so each 1/60 s step adds 1.5.
        transform().SetLocalAngle(transform().localAngle() + 90 * eng::Time::deltaTime());
    }
};

class Waiter : public eng::Component {
public:
    int laps = 0;
    eng::Routine Loop() {
        // Never returns, so the routine stays alive for the whole run. A wait of 0.05 s spans
        // about three 1/60 s steps, so many steps only check the wait.
        for (;;) {
            co_await eng::WaitSeconds{0.05f};
            ++laps;
        }
    }
};
}  // namespace

static void BM_Frame_1000Updating(benchmark::State& state) {
    eng::Engine engine;
    for (int i = 0; i < 1000; ++i) engine.CreateObject("o")->AddComponent<Spinner>();
    // One step outside the timed loop keeps the first frame's work out of the figure.
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_Frame_1000Updating);

static void BM_Frame_1000Routines(benchmark::State& state) {
    eng::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto* w = engine.CreateObject("r")->AddComponent<Waiter>();
        w->StartRoutine(w->Loop());
    }
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    // Should read 1000, as Loop has no end; less would mean routines had stopped.
    state.counters["routines"] = static_cast<double>(engine.runningRoutineCount());
}
BENCHMARK(BM_Frame_1000Routines);

BENCHMARK_MAIN();
