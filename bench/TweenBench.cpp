// The cost of one frame with 1,000 objects each running an endless yoyo move.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Tweens.h"

using namespace eng;

static void BM_TweenFrame1000Moves(benchmark::State& state) {
    Engine engine;
    GameObject* root = engine.CreateObject("root");
    for (int i = 0; i < 1000; ++i) {
        // Odd movers hang under root and even ones have no parent, so 500 of each are measured.
        GameObject* go = engine.CreateObject("mover", i % 2 ? root : nullptr);
        go->transform().SetLocalPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
        // Each target lies one unit above its start: mover 41 goes from (1, 1) to (1, 2).
        // Durations run from 0.5 to 1.499 seconds, so the moves drift out of step.
        Tweens::Move(go, {static_cast<float>(i % 40), static_cast<float>(i / 40) + 1, 0}, 0.5f + 0.001f * i)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    engine.Step(1.0f / 60);  // starts every tween
    for (auto _ : state) engine.Step(1.0f / 60);
    // Counts 1,000 moves per step, so the reported rate is moves per second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TweenFrame1000Moves)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
