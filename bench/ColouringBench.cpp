// Colouring pictures: loading and restoring a picture of 5,000 regions on the colouring screen
// (template read, labels, buttons, stored keys, the group-per-frame restore), the largest shipped
// picture redrawn offscreen at 1080 x 1920 (still and panning, beside an empty frame, their floor),
// and a colouring tap on the largest picture with its redraw.
#include <benchmark/benchmark.h>

#include "bench/EmptyFrameFloor.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "colouring/ColoringScene.h"
#include "colouring/PictureAsset.h"
#include "colouring/RunTimeColorModifire.h"
#include "colouring/rules/ColouringKeys.h"
#include "colouring/rules/SimpleColorEditor.h"
#include "colouring/rules/TemplateFormat.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/resources/Resources.h"
#include "frame/GlobalValues.h"
#include "platform/Current.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

namespace {

namespace fs = std::filesystem;
using namespace colouring;

// 5,000 octagon regions in 50 colours on a 100 x 50 grid, prepared like a shipped picture.
PictureTemplate SyntheticPicture() {
    PictureTemplate t;
    for (int i = 0; i < 5000; ++i) {
        const float cx = -6.2f + 0.125f * float(i % 100), cy = -3.1f + 0.125f * float(i / 100), r = 0.055f;
        Shape s;
        for (int k = 0; k < 8; ++k) {
            const float a = float(k) * 0.785398f;
            s.vertices.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        for (int k = 1; k < 7; ++k) s.indices.insert(s.indices.end(), {0, k, k + 1});
        s.bounds = BoundsOf(s.vertices);
        const int c = i % 50;
        s.fill.color = {uint8_t(30 + (c % 10) * 22), uint8_t(40 + (c / 10) * 40), uint8_t(200 - (c % 7) * 20),
                        255};
        t.drawing.layers.push_back({"r" + std::to_string(i), {s}});
    }
    t.drawing.bounds = {-6.3f, -3.2f, 12.6f, 6.4f};
    SimpleColorEditor ed(t);
    ed.GenerateColorList();
    ed.TextGenerator();
    ed.Finalize();
    return t;
}

void BM_LoadAndRestore_5000Regions(benchmark::State& state) {
    eng::Log::SetEcho(false);
    const fs::path root = fs::temp_directory_path() / "colouring-bench-assets";
    fs::create_directories(root / "Prefabs");
    const PictureTemplate tpl = SyntheticPicture();
    std::ofstream(root / "Prefabs" / "5000.json") << WriteTemplate(tpl);
    eng::Resources::SetAssetRoot(root.string());
    platform::Services services = platform::MakeTestServices();
    platform::SetCurrentServices(&services);
    // Half of the regions stored as coloured.
    for (size_t g = 0; g < tpl.groups.size(); ++g)
        for (size_t k = 0; k < tpl.groups[g].info.layerIndexs.size(); k += 2)
            services.prefs->SetInt(RegionKey(5000, int(g), tpl.groups[g].info.layerIndexs[k]), 1);
    frame::GlobalValues::currentImage = 5000;
    RunTimeColorModifire::isResume = true;
    int frames = 0;
    for (auto _ : state) {
        eng::Engine engine;
        eng::RenderSystem::Install(engine, {.width = 270, .height = 480});
        engine.RegisterScene("Coloring", BuildColoringScene);
        engine.LoadScene("Coloring");
        frames = 0;
        for (;;) {
            engine.Step(1.0f / 60);
            ++frames;
            auto* m = RunTimeColorModifire::instance.Get();
            if ((m && m->loaded()) || frames > 2000) break;
        }
    }
    state.counters["frames"] = frames;
    platform::SetCurrentServices(nullptr);
    eng::Resources::SetAssetRoot("");
    fs::remove_all(root);
}
BENCHMARK(BM_LoadAndRestore_5000Regions)->Unit(benchmark::kMillisecond)->Iterations(3);

// Saving the progress of 5,000 regions into the real preference store (SQLite, one durable write
// per changed key), the first time (every key new) and again after one more region.
void BM_Save_5000Regions_Sqlite(benchmark::State& state) {
    eng::Log::SetEcho(false);
    const PictureTemplate tpl = SyntheticPicture();
    const fs::path dir = fs::temp_directory_path() / "colouring-bench-save";
    double firstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto prefs = platform::OpenPreferenceStore(dir.string());
        PictureProgress p(5000, tpl);
        for (int g = 0; g < p.groupCount(); ++g) p.CountDown(g, 0);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        auto saved = p.SaveLayersColorInformation(p.Fraction(), 0);
        prefs->SetFloat(saved.percentageKey, saved.percentage);
        for (const auto& [k, v] : saved.regions) prefs->SetInt(k, v);
        firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["firstSaveMs"] = firstMs;
    fs::remove_all(dir);
}
BENCHMARK(BM_Save_5000Regions_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(2);

// The shipped picture with the most triangles.
struct LargestPicture {
    std::optional<PictureTemplate> tpl;
    size_t triangles = 0;
    int number = 0;
    LargestPicture() {
        for (int n = 1; n <= 102; ++n) {
            std::ifstream f(fs::path(COLOURING_ASSETS_DIR) / "Prefabs" / (std::to_string(n) + ".json"));
            std::stringstream ss;
            ss << f.rdbuf();
            auto t = ReadTemplate(ss.str());
            if (!t) continue;
            size_t tris = 0;
            for (const auto& l : t->drawing.layers)
                for (const auto& s : l.shapes) tris += s.indices.size() / 3;
            if (tris > triangles) triangles = tris, tpl = std::move(t), number = n;
        }
    }
};

// The largest picture on its own at 1080 x 1920, `pan` reference pixels further right each frame
// (0: a still view, redrawn from the software renderer's copy; else the picture drawn afresh, as
// while the player drags or zooms).
void RedrawLargestPicture(benchmark::State& state, float pan) {
    eng::Log::SetEcho(false);
    const LargestPicture best;
    if (!best.tpl) {
        state.SkipWithError("no shipped pictures");
        return;
    }
    eng::Engine engine;
    eng::RenderSystem* render = eng::RenderSystem::Install(engine, {});
    eng::GameObject* cam = engine.CreateObject("cam");
    cam->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = kStartOrthographicSize;
    auto* pic = engine.CreateObject("picture")->AddComponent<eng::VectorPictureRenderer>();
    auto asset = ToVectorAsset(best.tpl->drawing);
    // Half the regions coloured, one group highlighted: every fill kind in the frame.
    for (size_t i = 0; i < asset->layers.size(); i += 2)
        asset->layers[i].shapes[0].fill.color = {220, 90, 60, 255};
    for (int r : best.tpl->groups[0].info.layerIndexs) asset->layers[size_t(r)].shapes[0].fill.grey = true;
    pic->SetCheckerTexture(eng::Texture::Create(40, 40, eng::Color::White()));
    pic->ReplaceAsset(asset);
    render->DrawFrame();
    const float unitsPerPixel = 2 * kStartOrthographicSize / 1920;
    int frame = 0;
    for (auto _ : state) {
        if (pan != 0) {
            const float x = float(++frame % 60 - 30) * pan * unitsPerPixel;
            cam->transform().SetLocalPosition({x, 0, -10});
        }
        render->DrawFrame();
        render->renderer().Present();
    }
    if (const char* path = std::getenv("BENCH_SAVE_FRAME")) render->renderer().SavePNG(path);
    state.counters["picture"] = best.number;
    state.counters["triangles"] = double(best.triangles);
    state.counters["geometryCalls"] = render->renderer().stats().geometryCalls;
    state.counters["copyRedraws"] = pic->copyRedraws();
}

// Its floor, measured in the same run: an empty frame of the same surface (clear and flush). The goal
// is 16 ms a frame. BENCH_SAVE_FRAME=path saves the last frame drawn, to look at.
void BM_FullRedraw_LargestShippedPicture_1080x1920(benchmark::State& state) {
    RedrawLargestPicture(state, 0);
}
void BM_FullRedraw_LargestShippedPicture_Panning(benchmark::State& state) { RedrawLargestPicture(state, 3); }

BENCHMARK(BM_Floor_EmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullRedraw_LargestShippedPicture_1080x1920)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FullRedraw_LargestShippedPicture_Panning)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One tap that colours a region on the largest shipped picture (by regions): the pick among the
// highlighted shapes, the recolour and the next frame's redraw at 1080 x 1920.
void BM_TapColoursRegion_LargestPicture(benchmark::State& state) {
    eng::Log::SetEcho(false);
    int number = 0;
    size_t most = 0;
    for (int n = 1; n <= 102; ++n) {
        std::ifstream f(fs::path(COLOURING_ASSETS_DIR) / "Prefabs" / (std::to_string(n) + ".json"));
        std::stringstream ss;
        ss << f.rdbuf();
        auto t = ReadTemplate(ss.str());
        size_t regions = 0;
        if (t)
            for (const auto& g : t->groups) regions += g.labels.size();
        if (regions > most) most = regions, number = n;
    }
    eng::Resources::SetAssetRoot(COLOURING_ASSETS_DIR);
    platform::Services services = platform::MakeTestServices();
    platform::SetCurrentServices(&services);
    services.prefs->SetInt("ShowTutorial", 0);
    frame::GlobalValues::currentImage = number;
    RunTimeColorModifire::isResume = false;
    eng::Engine engine;
    eng::RenderSystem* render = eng::RenderSystem::Install(engine, {});
    engine.RegisterScene("Coloring", BuildColoringScene);
    engine.LoadScene("Coloring");
    RunTimeColorModifire* m = nullptr;
    for (int i = 0; i < 2000 && !(m && m->loaded() && m->selectedButtonIndex >= 0); ++i) {
        engine.Step(1.0f / 60);
        m = RunTimeColorModifire::instance.Get();
    }
    if (!m || !m->loaded()) {
        state.SkipWithError("the picture did not load");
        return;
    }
    const auto regions = m->Regions();  // label points on screen, fixed while the view stays
    int coloured = 0;
    for (auto _ : state) {
        const eng::Vec2* at = nullptr;
        for (const auto& r : regions)
            if (r.group == m->selectedButtonIndex && !m->progress()->IsColored(r.layer)) {
                at = &r.screen;
                break;
            }
        if (!at) {
            state.SkipWithError("no region left to tap");
            break;
        }
        coloured += m->coloring(*at) ? 1 : 0;
        render->DrawFrame();
    }
    state.counters["picture"] = number;
    state.counters["regions"] = double(most);
    state.counters["coloured"] = coloured;
    platform::SetCurrentServices(nullptr);
    eng::Resources::SetAssetRoot("");
}
BENCHMARK(BM_TapColoursRegion_LargestPicture)->Unit(benchmark::kMillisecond)->Iterations(150);

}  // namespace
BENCHMARK_MAIN();
