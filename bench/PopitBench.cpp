// Cost of one rendered frame of the pop-it game's largest toy (the most bubbles), offscreen at
// 1080 x 1920 against an empty frame's floor: lit, half its bubbles pressed through, slightly
// tilted as a drag leaves it.
#include <benchmark/benchmark.h>

#include "bench/EmptyFrameFloor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/Mesh3D.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/resources/Resources.h"
#include "popit/ToyFactory.h"
#include "popit/rules/ToyDesign.h"

namespace {

using namespace eng;

// The shipped template with the most bubbles, read from the build's assets.
popit::rules::ToyDesign LargestToy() {
    Resources::SetAssetRoot(APP_DEFAULT_ASSETS);
    popit::rules::ToyDesign best;
    for (int n = 0; n < popit::rules::kTotalToys; ++n) {
        auto toy = popit::LoadToyDesign(popit::kToyPrefix + std::to_string(n));
        if (toy && toy->bubbles.size() > best.bubbles.size()) best = *toy;
    }
    return best;
}

void BM_Frame_LargestToy(benchmark::State& state) {
    Engine engine;
    RenderSystem* render = RenderSystem::Install(engine, {});
    GameObject* cam = engine.CreateObject("cam");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;
    GameObject* light = engine.CreateObject("light");
    light->AddComponent<DirectionalLight>();
    light->transform().SetLocalRotation(Quat::Euler({38, 28, 0}));
    popit::rules::ToyDesign design = LargestToy();
    GameObject* toy = popit::BuildToy(engine, design, nullptr);
    toy->transform().SetLocalPosition({0, 1.7f, 0});
    toy->transform().SetLocalRotation(Quat::Euler({3, 5, 0}));
    int i = 0;
    for (auto* mr : toy->GetComponentsInChildren<MeshRenderer3D>())
        if (mr->mesh && !mr->mesh->blendShapes.empty() && (i++ % 2 == 0)) mr->SetBlendShapeWeight(0, 100);
    render->DrawFrame();
    for (auto _ : state) render->DrawFrame();
    state.counters["bubbles"] = double(design.bubbles.size());
    state.counters["geometryCalls"] = double(render->renderer().stats().geometryCalls);
}
BENCHMARK(BM_Floor_EmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame_LargestToy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
BENCHMARK_MAIN();
