// Cost of one physics step: 300 boxes and circles falling into a walled pit and piling up.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/media/physics/Colliders.h"
#include "engine/media/physics/PhysicsSystem.h"
#include "engine/media/physics/Rigidbody2D.h"

namespace {
constexpr int kBodies = 300;
constexpr int kStepsPerDrop = 240;  // 4 s of fall and settling, then the pile is rebuilt

struct Pit {
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
    eng::PhysicsSystem* physics = &eng::PhysicsSystem::Install(*engine);

    Pit() {
        auto wall = [&](eng::Vec2 at, eng::Vec2 size) {
            auto* go = engine->CreateObject("wall");
            go->transform().SetPosition(at);
            go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        };
        wall({0, -0.5f}, {12, 1});
        wall({-6.5f, 8}, {1, 18});
        wall({6.5f, 8}, {1, 18});
        for (int i = 0; i < kBodies; ++i) {
            auto* go = engine->CreateObject("body");
            // Rows of 15, 0.6 m apart, every other row shifted so the pile does not stand in columns.
            float x = -4.5f + 0.6f * static_cast<float>(i % 15) + (i / 15 % 2 ? 0.3f : 0.0f);
            go->transform().SetPosition({x, 1.0f + 0.6f * static_cast<float>(i / 15)});
            if (i % 2)
                go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.2f);
            else
                go->AddComponent<eng::BoxCollider2D>()->SetSize({0.4f, 0.4f});
            go->AddComponent<eng::Rigidbody2D>();
        }
    }
};
}  // namespace

static void BM_PhysicsStep_300Bodies(benchmark::State& state) {
    auto pit = std::make_unique<Pit>();
    int steps = 0;
    for (auto _ : state) {
        pit->physics->FixedStep(1.0f / 60.0f);
        if (++steps == kStepsPerDrop) {
            state.PauseTiming();
            pit = std::make_unique<Pit>();
            steps = 0;
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = static_cast<double>(pit->physics->bodyCount());
}
BENCHMARK(BM_PhysicsStep_300Bodies)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
