// Rendering, physics, events and the window for one run; headless runs draw offscreen on demand.
#include "app/MediaHost.h"

#include "engine/core/Log.h"
#include "engine/core/TweenSystem.h"
#include "engine/media/audio/AudioSystem.h"
#include "engine/media/physics/Physics2D.h"
#include "engine/media/physics/PhysicsSystem.h"
#include "engine/media/render/EventSystem.h"
#include "engine/media/render/RenderSystem.h"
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

MediaHost::MediaHost(eng::Engine& engine, const AppOptions& options)
    : impl_(std::make_unique<Impl>(Impl{engine, options})) {}

MediaHost::~MediaHost() {
    // The renderer belongs to the window: free it before the window closes, not with the engine.
    if (impl_->render && impl_->window) impl_->render->renderer().Close();
}

bool MediaHost::Open(Driver& driver, std::string& error) {
    eng::Engine& e = impl_->engine;
    const AppOptions& o = impl_->options;
    eng::Resources::SetAssetRoot(o.assetsDir.empty() ? std::string(APP_DEFAULT_ASSETS) : o.assetsDir);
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
    if (auto* events = eng::EventSystem::current())
        events->SetWorldPicker(eng::Physics2D::MakeWorldPicker(e));
    driver.screenPointOf = [](const eng::GameObject& go) { return eng::RenderSystem::ScreenPointOf(go); };
    driver.screenshot = [this](const std::string& path) {
        std::string err;
        bool ok = impl_->render->Screenshot(path, &err);
        if (!ok) eng::Log::Error("screenshot failed: " + err);
        return ok;
    };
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
    while (!win.quitRequested()) {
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
