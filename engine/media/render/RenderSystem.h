// The engine system that draws each frame: cameras in depth order, each drawing its world
// drawables sorted by sorting layer, order in layer and creation; then screen-space canvases by
// sort order. Windowed runs present the frame; headless ones keep it for screenshots.
//
// Set-up in one call, windowed or headless:
//   RenderSystem::Install(engine, {.window = sdlWindow});           // window owned by the caller
//   RenderSystem::Install(engine, {.width = 540, .height = 960});   // offscreen, same 1080x1920 layout
// Install also adds the EventSystem when the engine has none.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/media/render/Renderer.h"

namespace eng {

class RenderSystem : public EngineSystem {
public:
    // nullptr (and `error`) when no renderer can be made.
    static RenderSystem* Install(Engine& engine, const RendererConfig& config = {},
                                 std::string* error = nullptr);

    RenderSystem(Engine& engine, std::unique_ptr<Renderer> renderer);

    void Render() override;
    // Draws the current state of the scene without presenting it.
    void DrawFrame();
    void Present();
    // Draws the current state and saves it as PNG; false (and a logged reason) on failure.
    bool Screenshot(const std::string& path, std::string* error = nullptr);
    // Draws the current state and returns it as a texture (screen capture for sharing).
    std::shared_ptr<Texture> CaptureFrame();

    Renderer& renderer() { return *renderer_; }
    int framesDrawn() const { return framesDrawn_; }
    Color letterboxColor = Color::Black();
    // Headless scripted runs draw only when asked (screenshots), which keeps long runs quick.
    bool drawEveryFrame = true;

    // Where an object shows on screen (reference pixels): a UI object through its canvas, a world
    // object through the main camera; nullopt when it is not on any active canvas or camera.
    static std::optional<Vec2> ScreenPointOf(const GameObject& go);

    // Texels per reference pixel that art is rasterised at for `engine`'s renderer (fewer in a
    // small window on a GPU; 1 with no renderer).
    static float RasterScale(Engine& engine);

private:
    Engine& engine_;
    std::unique_ptr<Renderer> renderer_;
    int framesDrawn_ = 0;
};

}  // namespace eng
