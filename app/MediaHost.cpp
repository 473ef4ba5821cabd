// Rendering, physics, events and the window for one run; headless runs draw offscreen on demand.
#include "app/MediaHost.h"

#include "engine/core/Log.h"
#include "engine/core/TweenSystem.h"
#include "engine/media/physics/Physics2D.h"
#include "engine/media/physics/PhysicsSystem.h"
#include "engine/media/render/EventSystem.h"
#include "engine/media/render/RenderSystem.h"

namespace app {

struct MediaHost::Impl {
    eng::Engine& engine;
    AppOptions options;
    eng::RenderSystem* render = nullptr;
};

MediaHost::MediaHost(eng::Engine& engine, const AppOptions& options)
    : impl_(std::make_unique<Impl>(Impl{engine, options})) {}

MediaHost::~MediaHost() = default;

bool MediaHost::Open(Driver& driver, std::string& error) {
    eng::Engine& e = impl_->engine;
    // Systems are installed up front in a fixed order: physics, tweens, then drawing.
    eng::PhysicsSystem::Install(e);
    eng::TweenSystem::Install(e);
    eng::RendererConfig rc;
    if (impl_->options.headless) {
        // Half-size offscreen frames keep scripted runs quick; the layout is the same 1080 x 1920.
        rc.width = 540;
        rc.height = 960;
    } else {
        error = "windowed runs need the window module";
        return false;
    }
    std::string why;
    impl_->render = eng::RenderSystem::Install(e, rc, &why);
    if (!impl_->render) {
        error = "cannot start rendering: " + why;
        return false;
    }
    if (impl_->options.headless) impl_->render->drawEveryFrame = false;
    if (auto* events = eng::EventSystem::current()) events->SetWorldPicker(eng::Physics2D::MakeWorldPicker(e));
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
    if (impl_->render) impl_->render->Present();
}

int MediaHost::RunWindowLoop() { return 1; }

}  // namespace app
