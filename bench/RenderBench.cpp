// Cost of one rendered frame, offscreen at 1080 x 1920: 2,000 sprites and 200 labels, beside an
// empty frame.
#include <benchmark/benchmark.h>

#include "bench/EmptyFrameFloor.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/SpriteRenderer.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/Text.h"

namespace {

using namespace eng;

struct Scene {
    Engine engine;
    RenderSystem* render = nullptr;
    std::vector<Text*> labels;

    Scene() {
        render = RenderSystem::Install(engine, {});
        GameObject* cam = engine.CreateObject("cam");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        // A few distinct pieces, as a level has: bevelled, shadowed screw heads and plates.
        std::vector<ShapeDef> defs;
        const uint32_t hues[] = {0xff5a5f, 0xffb400, 0x2ec4b6, 0x3a86ff, 0x9b5de5};
        for (uint32_t h : hues) {
            ShapeDef d = ShapeDef::Circle(0, Color::Hex(h));
            d.bevelWidth = 8;
            d.shadowBlur = 6;
            defs.push_back(d);
        }
        ShapeDef plate = ShapeDef::RoundedRect(0, 0, 16, Color(0.7f, 0.85f, 1, 0.6f));
        plate.outlineWidth = 4;
        defs.push_back(plate);
        RandomSource& rnd = engine.random();
        for (int i = 0; i < 2000; ++i) {
            GameObject* go = engine.CreateObject("s");
            go->transform().SetLocalPosition({rnd.Range(-2.6f, 2.6f), rnd.Range(-4.6f, 4.6f), 0});
            if (i % 10 == 0) go->transform().SetLocalAngle(rnd.Range(0.0f, 360.0f));  // some pieces turn
            auto* sr = go->AddComponent<SpriteRenderer>();
            const ShapeDef& d = defs[size_t(i) % defs.size()];
            sr->SetShape(d, d.kind == ShapeKind::Circle ? Vec2{0.35f, 0.35f} : Vec2{1.2f, 0.5f});
            sr->sortingOrder = i % 7;
        }
        GameObject* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < 200; ++i) {
            GameObject* go = engine.CreateObject("label", canvas);
            auto* rt = go->AddComponent<RectTransform>();
            rt->SetSizeDelta({240, 60});
            rt->SetAnchoredPosition({float(i % 4) * 260 - 390, float(i / 4) * 36 - 900});
            Text* t = go->AddComponent<Text>();
            t->text = "Coins " + std::to_string(i * 137);
            t->fontSize = 36;
            t->outlineWidth = 4;
            labels.push_back(t);
        }
        render->DrawFrame();  // rasterise shapes and labels once, as loading a scene would
    }
};

// The floor, measured in the same run: an empty frame of the same surface (clear and flush).
BENCHMARK(BM_Floor_EmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Frame_2000Sprites_200Labels(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.render->DrawFrame();
    state.counters["geometryCalls"] = scene.render->renderer().stats().geometryCalls;
}
BENCHMARK(BM_Frame_2000Sprites_200Labels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same frame with every label's text changing (a worst case: all counters ticking).
void BM_Frame_AllLabelsChanging(benchmark::State& state) {
    Scene scene;
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (Text* t : scene.labels) t->text = "Coins " + std::to_string(n);
        scene.render->DrawFrame();
    }
}
BENCHMARK(BM_Frame_AllLabelsChanging)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
BENCHMARK_MAIN();
