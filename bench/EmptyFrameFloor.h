// The floor every drawn-frame benchmark is read against: an empty 1080 x 1920 offscreen frame drawn
// and presented, measured in the same run so the ratio holds on a busy machine.
#pragma once
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/media/render/RenderSystem.h"

inline void BM_Floor_EmptyFrame(benchmark::State& state) {
    eng::Engine engine;
    eng::RenderSystem* render = eng::RenderSystem::Install(engine, {});
    for (auto _ : state) {
        render->DrawFrame();
        render->renderer().Present();
    }
}
