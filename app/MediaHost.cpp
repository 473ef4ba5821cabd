// Rendering, physics, events and the window for one run; headless runs draw offscreen on demand.
#include "app/MediaHost.h"

#include <filesystem>
#include <system_error>

#include "app/SceneLeftovers.h"
#include "engine/core/Log.h"
#include "engine/core/TweenSystem.h"
#include "engine/media/audio/AudioSystem.h"
#include "engine/media/physics/Physics2D.h"
#include "engine/media/render/Camera.h"
#include "engine/media/physics/PhysicsSystem.h"
#include "engine/media/render/EventSystem.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/resources/Resources.h"
#include "engine/media/window/FramePacer.h"
#include "engine/media/window/Window.h"

namespace app {

struct MediaHost::Impl {
    eng::Engine& engine;
    AppOptions options;
    eng::RenderSystem* render = nullptr;
    eng::AudioSystem* audio = nullptr;
    std::unique_ptr<eng::Window> window;
};

namespace {
// Bytes of rasterised shapes (held or not) beyond which unused ones are dropped, oldest first.
constexpr size_t kUnusedShapeBudget = size_t(24) << 20;
// Under a GPU each of them holds the GPU's copy as well, which weighs more than rasterising the
// few a scene brings back when it opens again.
constexpr size_t kUnusedGpuShapeBudget = size_t(8) << 20;

// Why `dir` cannot serve as the asset folder, or "" when it can: it must be a folder this process
// can list, holding the streaming assets (the level bundles), so missing content shows at start
// instead of being read from somewhere else.
std::string AssetFolderProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return "the assets folder " + dir + " does not exist";
    if (!fs::is_directory(dir, ec)) return "the assets folder " + dir + " is not a folder";
    const fs::directory_iterator listing(dir, ec);
    if (ec) return "the assets folder " + dir + " cannot be read (" + ec.message() + ")";
    const std::string streaming = eng::Resources::streamingAssetsPath();
    const fs::directory_iterator streamingListing(streaming, ec);
    if (ec) return "the assets folder " + dir + " has no readable streaming folder (" + streaming + ")";
    return {};
}
}  // namespace

MediaHost::MediaHost(eng::Engine& engine, const AppOptions& options)
    : impl_(std::make_unique<Impl>(Impl{engine, options})) {}

MediaHost::~MediaHost() {
    // The renderer belongs to the window: free it before the window closes, not with the engine.
    if (impl_->render && impl_->window) impl_->render->renderer().Close();
}

bool MediaHost::Open(Driver& driver, std::string& error) {
    eng::Engine& e = impl_->engine;
    const AppOptions& o = impl_->options;
    // The build's assets are the default only when --assets is not given.
    const std::string assets = o.assetsDir.empty() ? std::string(APP_DEFAULT_ASSETS) : o.assetsDir;
    eng::Resources::SetAssetRoot(assets);
    if (std::string problem = AssetFolderProblem(assets); !problem.empty()) {
        error = problem + " (pass --assets DIR with the game's assets)";
        return false;
    }
    // Systems are installed up front in a fixed order: physics, tweens, audio, then drawing.
    eng::PhysicsSystem::Install(e);
    eng::TweenSystem::Install(e);
    eng::AudioSettings as;
    as.backend = o.headless ? eng::AudioBackend::Silent : eng::AudioBackend::Device;
    impl_->audio = &eng::AudioSystem::Install(e, as);
    eng::RendererConfig rc;
    if (o.headless) {
        // Half-size offscreen frames keep scripted runs quick; the layout is the same 1080 x 1920.
        rc.width = 540;
        rc.height = 960;
    } else {
        eng::WindowDef wd;
        wd.width = o.windowWidth;
        wd.height = o.windowHeight;
        std::string why;
        impl_->window = eng::Window::Open(wd, &why);
        if (!impl_->window) {
            error = "cannot open a window (" + why + "); run with --headless where there is no display";
            return false;
        }
        rc.window = impl_->window->sdl();
        eng::AudioSystem* audio = impl_->audio;
        impl_->window->AddPauseListener([audio](bool paused) { audio->SetPaused(paused); });
    }
    std::string why;
    impl_->render = eng::RenderSystem::Install(e, rc, &why);
    if (!impl_->render) {
        error = "cannot start rendering: " + why;
        return false;
    }
    if (impl_->options.headless) impl_->render->drawEveryFrame = false;
    // Shapes no object holds any more are kept only within a small budget while a scene plays,
    // and none outlive the scene after the one that drew them: otherwise every scene visited keeps
    // its art (and a GPU's copy of it) for the whole run.
    eng::ShapeCache::SetBudget(impl_->render->renderer().software() ? kUnusedShapeBudget
                                                                    : kUnusedGpuShapeBudget);
    InstallSceneLeftoverRelease(e);
    if (auto* events = eng::EventSystem::current())
        events->SetWorldPicker(eng::Physics2D::MakeWorldPicker(e));
    driver.screenPointOf = [](const eng::GameObject& go) { return eng::RenderSystem::ScreenPointOf(go); };
    driver.touchTargetAt = [](eng::Vec2 screen) {
        eng::EventSystem* events = eng::EventSystem::current();
        if (!events) return Driver::TouchTarget{};
        eng::EventSystem::Target t = events->Pick(screen);
        return Driver::TouchTarget{t.hit, t.handler, t.ui, t.interactable, -1};
    };
    driver.collidersAt = [&e](eng::Vec2 screen) {
        std::vector<const eng::GameObject*> out;
        eng::Camera* cam = eng::Camera::main(&e);
        if (!cam) return out;
        for (eng::GameObject* g : eng::Physics2D::MakeWorldPicker(e)(cam->ScreenToWorldPoint(screen)))
            if (g && !g->pendingDestroy() && g->activeInHierarchy()) out.push_back(g);
        return out;
    };
    driver.lastPress = [] {
        eng::EventSystem* events = eng::EventSystem::current();
        if (!events) return Driver::TouchTarget{};
        const eng::EventSystem::Press& p = events->lastPress();
        return Driver::TouchTarget{p.hit.Get(), p.handler.Get(), p.ui, p.interactable, p.frame};
    };
    driver.screenshot = [this](const std::string& path) {
        std::string err;
        bool ok = impl_->render->Screenshot(path, &err);
        if (!ok) eng::Log::Error("screenshot failed: " + err);
        return ok;
    };
    driver.AddCommand("textures", [this](const Args&) {
        nlohmann::json list = nlohmann::json::array();
        int64_t bytes = 0;
        for (const auto& t : impl_->render->renderer().UploadedTextures()) {
            bytes += int64_t(t.width) * t.height * 4;
            list.push_back({{"name", t.name}, {"width", t.width}, {"height", t.height}});
        }
        return nlohmann::json{{"ok", true}, {"count", list.size()}, {"bytes", bytes}, {"textures", list}};
    });
    return true;
}

void MediaHost::Present() {
    if (impl_->render && impl_->window) impl_->render->Present();
}

void MediaHost::PumpWindow() {
    if (impl_->window) impl_->window->PumpEvents(impl_->engine);
}

int MediaHost::RunWindowLoop() {
    if (!impl_->window) return 1;
    eng::Engine& e = impl_->engine;
    eng::Window& win = *impl_->window;
    eng::FramePacer pacer(e.time());
    while (!win.quitRequested() && !e.quitRequested()) {
        win.PumpEvents(e);
        if (win.TakeRedrawRequest() && impl_->render) impl_->render->renderer().Invalidate();
        if (win.paused()) {
            // In the background nothing is drawn and the loop sleeps in the event wait.
            win.WaitWhilePaused(e);
            pacer.Reset();
            continue;
        }
        e.Step(pacer.Tick());
        pacer.Wait();
    }
    return 0;
}

}  // namespace app
