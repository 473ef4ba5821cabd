// Shared set-up for render and UI tests: a headless engine with a renderer, a camera, a canvas,
// and pixel reads in reference coordinates.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/render/Sprite.h"
#include "engine/media/render/SpriteRenderer.h"
#include "engine/media/ui/Canvas.h"

namespace testing_render {

using namespace eng;

struct Rgb {
    int r, g, b, a;
};

// Reads the captured frame at a reference-pixel point.
inline Rgb At(const Texture& frame, Vec2 ref) {
    int x = std::clamp(int(ref.x * frame.width() / 1080.0f), 0, frame.width() - 1);
    int y = std::clamp(int(ref.y * frame.height() / 1920.0f), 0, frame.height() - 1);
    const uint8_t* p = &frame.pixels()[(size_t(y) * frame.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

inline bool Near(Rgb a, Rgb b, int tol = 8) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

class HeadlessScene : public ::testing::Test {
protected:
    explicit HeadlessScene(int w = 540, int h = 960) {
        Log::SetEcho(false);
        RendererConfig cfg;
        cfg.width = w;
        cfg.height = h;
        render = RenderSystem::Install(engine, cfg);
    }
    ~HeadlessScene() override { Log::SetEcho(true); }

    Camera* AddCamera(float orthoSize = 5, Vec3 at = {0, 0, -10}) {
        GameObject* go = engine.CreateObject("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetLocalPosition(at);
        Camera* c = go->AddComponent<Camera>();
        c->orthographicSize = orthoSize;
        c->backgroundColor = Color::Black();
        return c;
    }

    // A sprite of one flat colour, `size` world units square.
    SpriteRenderer* AddSquare(const std::string& name, Color c, Vec2 at, float size = 2) {
        GameObject* go = engine.CreateObject(name);
        go->transform().SetLocalPosition({at.x, at.y, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(Texture::Create(8, 8, c), 8 / size);
        return sr;
    }

    Canvas* AddCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* go = engine.CreateObject(name);
        Canvas* c = go->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // A child UI object centred at a reference-pixel point (origin top left) with a size.
    GameObject* AddUi(GameObject* parent, const std::string& name, Vec2 centerPx, Vec2 size) {
        GameObject* go = engine.CreateObject(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({centerPx.x - 540, 960 - centerPx.y});
        return go;
    }

    std::shared_ptr<Texture> Frame() { return render->CaptureFrame(); }

    Engine engine;
    RenderSystem* render = nullptr;
};

}  // namespace testing_render
