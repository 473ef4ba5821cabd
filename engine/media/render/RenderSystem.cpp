// Frame drawing: cameras, sorting, overlays; install and screen lookups.
#include "engine/media/render/RenderSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/Drawable.h"
#include "engine/media/render/EventSystem.h"

namespace eng {

// Draws a scene through one Renderer, which the system owns, while the engine owns the system.
// DrawFrame does the drawing and leaves the result unpresented; Render, Screenshot and
// CaptureFrame all go through it, so a capture shows the scene as it is at the call. In a frame,
// world drawables are filtered and sorted again for each camera, then screen-space ones go on top
// with no camera. The static lookups need no instance: they find the renderer or the main camera
// through the engine.
RenderSystem* RenderSystem::Install(Engine& engine, const RendererConfig& config, std::string* error) {
    auto r = Renderer::Create(config, error);
    if (!r) return nullptr;
    auto sys = std::make_unique<RenderSystem>(engine, std::move(r));
    // Taken before the move empties `sys`; the pointer returned is non-owning.
    RenderSystem* raw = sys.get();
    engine.AddSystem(std::move(sys));
    if (!engine.GetSystem<EventSystem>()) engine.AddSystem(std::make_unique<EventSystem>(engine));
    return raw;
}

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<Renderer> renderer)
    : engine_(engine), renderer_(std::move(renderer)) {}

void RenderSystem::Render() {
    if (!drawEveryFrame) return;
    DrawFrame();
    if (!renderer_->headless() && renderer_->config().presentEachFrame) renderer_->Present();
}

void RenderSystem::DrawFrame() {
    Renderer& r = *renderer_;
    const std::vector<Camera*> cameras = Camera::allCameras(&engine_);
    auto covers = [](const CameraView& view) {
        return view.pixelRect.x <= 0 && view.pixelRect.y <= 0 && view.pixelRect.w >= 1080 &&
               view.pixelRect.h >= 1920;
    };
    // A first camera filling the whole target with its colour makes the clear under it redundant (a
    // full-screen pass on the software renderer): the target is cleared to that colour instead.
    int ow = 0, oh = 0;
    r.OutputSize(ow, oh);
    const Vec2 logical = r.logicalSize();
    // Compares aspect ratios by cross-multiplying, so no rounding creeps in: 540x960 against
    // 1080x1920 gives 1036800 on both sides. Equal means no letterbox bars, which the clear would
    // otherwise paint in the camera's colour.
    const bool noBars = int64_t(ow) * int64_t(logical.y) == int64_t(oh) * int64_t(logical.x);
    const bool clearedByCamera = noBars && !cameras.empty() &&
                                 cameras.front()->clearFlags == CameraClearFlags::SolidColor &&
                                 covers(cameras.front()->View());
    r.BeginFrame(clearedByCamera ? cameras.front()->backgroundColor.WithAlpha(1) : letterboxColor);
    std::vector<Drawable*> all = Drawable::Enabled(&engine_);
    std::vector<Drawable*> world, screen;
    for (Drawable* d : all) (d->screenSpace() ? screen : world).push_back(d);

    std::vector<Drawable*> list;
    for (Camera* cam : cameras) {
        CameraView view = cam->View();
        // Full-screen cameras need no clip (a scaled clip rectangle can lose its last pixel row).
        bool full = covers(view);
        r.SetClip(full ? std::nullopt : std::optional<Rect>(view.pixelRect));
        // Only the first camera's fill can be replaced by the clear; a later one must still cover
        // what earlier cameras drew in its viewport.
        if (cam->clearFlags == CameraClearFlags::SolidColor && !(clearedByCamera && cam == cameras.front())) {
            // One pixel wider than the viewport: scaled rectangles round down and would leave a seam.
            Rect fill{view.pixelRect.x - 1, view.pixelRect.y - 1, view.pixelRect.w + 2, view.pixelRect.h + 2};
            r.FillRect(fill, cam->backgroundColor.WithAlpha(1));
        }
        list.clear();
        for (Drawable* d : world) {
            if (d->onlyCamera() && d->onlyCamera() != cam) continue;
            if (!cam->Draws(d->gameObject().layer)) continue;
            // Depth is tested at one point, so a drawable is kept or dropped whole.
            if (!view.DepthVisible(view.ToView(d->cullPosition()).z)) continue;
            list.push_back(d);
        }
        // The layer decides before the order: layer 0 with order 9 draws before layer 1 with order
        // 0. Stability keeps ties in the order Drawable::Enabled gave.
        std::stable_sort(list.begin(), list.end(), [](Drawable* a, Drawable* b) {
            int la = a->sortingLayerIndex(), lb = b->sortingLayerIndex();
            if (la != lb) return la < lb;
            return a->sortingOrder < b->sortingOrder;
        });
        DrawContext ctx{r, view, cam};
        for (Drawable* d : list) d->Draw(ctx);
    }
    // Otherwise the last camera's viewport would cut the overlays.
    r.SetClip(std::nullopt);

    std::stable_sort(screen.begin(), screen.end(),
                     [](Drawable* a, Drawable* b) { return a->sortingOrder < b->sortingOrder; });
    CameraView overlay;
    DrawContext ctx{r, overlay, nullptr};
    for (Drawable* d : screen) d->Draw(ctx);
    r.SetClip(std::nullopt);
    // Sends the last batch on, as triangles wait in the renderer until something flushes them.
    r.Flush();
    ++framesDrawn_;
}

void RenderSystem::Present() { renderer_->Present(); }

bool RenderSystem::Screenshot(const std::string& path, std::string* error) {
    DrawFrame();
    // A local string, so the reason is logged even when the caller passes no `error`.
    std::string why;
    bool ok = renderer_->SavePNG(path, &why);
    if (!ok) {
        Log::Error(Str("screenshot ", path, " failed: ", why));
        if (error) *error = why;
    }
    return ok;
}

std::shared_ptr<Texture> RenderSystem::CaptureFrame() {
    DrawFrame();
    return renderer_->Capture();
}

float RenderSystem::RasterScale(Engine& engine) {
    auto* render = engine.GetSystem<RenderSystem>();
    return render ? render->renderer().rasterScale() : 1.0f;
}

std::optional<Vec2> RenderSystem::ScreenPointOf(const GameObject& go) {
    // UI: the canvas above the object knows its layout.
    for (const GameObject* g = &go; g; g = g->parent())
        for (auto& c : g->components()) {
            auto* d = dynamic_cast<const Drawable*>(c.get());
            Vec2 p;
            if (d && d->isActiveAndEnabled() && d->LocateScreenPoint(go, p)) return p;
        }
    // A UI object that no canvas placed stops here, so its position is never read as a world
    // position.
    if (go.GetComponent<RectTransform>()) return std::nullopt;
    Camera* cam = Camera::main(&go.engine());
    if (!cam) return std::nullopt;
    Vec3 s = cam->WorldToScreenPoint(go.transform().position());
    return Vec2{s.x, s.y};
}

}  // namespace eng
