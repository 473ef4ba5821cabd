// Opening the picture list with a saved thumbnail for each of the 102 pictures: from the scene
// load to the first frame that shows the grid, and to every visible cell having its picture.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "colouring/list/ListManager.h"
#include "colouring/list/ListScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/render/Texture.h"
#include "engine/media/resources/Resources.h"
#include "frame/GlobalValues.h"
#include "platform/Current.h"
#include "platform/Services.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void BM_OpenList_102Thumbnails(benchmark::State& state) {
    eng::Log::SetEcho(false);
    const fs::path data = fs::temp_directory_path() / "colouring-list-bench";
    fs::remove_all(data);
    fs::create_directories(data / "Screenshots");
    // Thumbnails as the capture writes them: about 600 x 600 pixels at camera size 20.
    auto thumb = eng::Texture::Create(600, 600, eng::Color::Hex(0xffcc88));
    for (int n = 1; n <= 102; ++n)
        thumb->SavePNG((data / "Screenshots" / (std::to_string(n) + ".png")).string());
    eng::Resources::SetAssetRoot(COLOURING_ASSETS_DIR);
    eng::Resources::SetPersistentDataPath(data.string());
    platform::Services services = platform::MakeTestServices();
    platform::SetCurrentServices(&services);
    double readyMs = 0, visibleMs = 0;
    int visible = 0;
    for (auto _ : state) {
        frame::GlobalValues::Country = "Default";
        eng::Engine engine;
        eng::RenderSystem::Install(engine, {.width = 270, .height = 480});
        engine.RegisterScene("List", colouring::BuildListScene);
        const auto t0 = Clock::now();
        engine.LoadScene("List");
        auto* m = static_cast<colouring::ListManager*>(nullptr);
        for (int f = 0; f < 600; ++f) {
            engine.Step(1.0f / 60);
            m = colouring::ListManager::instance.Get();
            if (m && m->ready()) break;
        }
        readyMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        // The cells in and near the view get their pictures over the next frames.
        int last = -1;
        while (m && m->thumbnailsLoaded() != last) {
            last = m->thumbnailsLoaded();
            engine.Step(1.0f / 60);
        }
        visibleMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        visible = m ? m->thumbnailsLoaded() : 0;
    }
    state.counters["gridShownMs"] = readyMs;
    state.counters["nearCellsDrawnMs"] = visibleMs;
    state.counters["thumbnailsLoaded"] = visible;
    platform::SetCurrentServices(nullptr);
    frame::GlobalValues::Country.clear();
    fs::remove_all(data);
}
BENCHMARK(BM_OpenList_102Thumbnails)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
