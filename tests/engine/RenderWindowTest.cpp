// Drawing into a window (SDL's dummy video driver): letterboxed portrait layout and read-back.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "RenderFixture.h"

namespace testing_render {
namespace {

// A window on SDL's dummy video driver, closed after the test (its engine, scoped in the test, goes
// first).
class Render_Window : public ::testing::Test {
protected:
    SDL_Window* Open(int w, int h, Uint32 flags = 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
        videoUp_ = true;
        window_ = SDL_CreateWindow("test", 0, 0, w, h, flags);
        return window_;
    }
    // The engine's renderer on that window (vsync off unless asked, so frames never wait).
    static RenderSystem* Install(Engine& engine, SDL_Window* window, bool vsync = false) {
        RendererConfig cfg;
        cfg.window = window;
        cfg.vsync = vsync;
        return RenderSystem::Install(engine, cfg);
    }
    void TearDown() override {
        if (window_) SDL_DestroyWindow(window_);
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

private:
    SDL_Window* window_ = nullptr;
    bool videoUp_ = false;
};

TEST_F(Render_Window, LandscapeWindowLetterboxesThePortraitScreen) {
    SDL_Window* window = Open(900, 800, SDL_WINDOW_ALLOW_HIGHDPI);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        Engine engine;
        RenderSystem* rs = Install(engine, window, true);
        ASSERT_NE(rs, nullptr);
        EXPECT_FALSE(rs->renderer().headless());
        GameObject* go = engine.CreateObject("cam");
        go->AddComponent<Camera>()->backgroundColor = Color(1, 0, 0);
        auto frame = rs->CaptureFrame();
        ASSERT_NE(frame, nullptr);
        // 800 px tall at 9:16 is 450 px wide; the bars are not part of the picture.
        EXPECT_EQ(frame->height(), 800);
        EXPECT_EQ(frame->width(), 450);
        EXPECT_TRUE(Near(At(*frame, {2, 2}), {255, 0, 0, 255}));
        EXPECT_TRUE(Near(At(*frame, {1078, 1918}), {255, 0, 0, 255}));
        engine.Step(1 / 60.0f);  // renders and presents
        EXPECT_EQ(rs->framesDrawn(), 2);
    }
}

TEST_F(Render_Window, UnchangedFramesAreNotPresentedAgain) {
    SDL_Window* window = Open(270, 480);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        Engine engine;
        RenderSystem* rs = Install(engine, window);
        ASSERT_NE(rs, nullptr);
        const Renderer& r = rs->renderer();
        GameObject* cam = engine.CreateObject("cam");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = Color::Black();
        GameObject* go = engine.CreateObject("square");
        auto tex = Texture::Create(8, 8, Color(1, 0, 0));
        go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(tex, 8);
        auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) engine.Step(1 / 60.0f);
        };
        step(1);
        EXPECT_EQ(r.presentedFrames(), 1);
        step(10);  // nothing moves: nothing is sent to the screen
        EXPECT_EQ(r.presentedFrames(), 1);
        EXPECT_EQ(r.unchangedFrames(), 10);
        go->transform().SetLocalPosition({0.5f, 0, 0});  // a move is drawn, once
        step(3);
        EXPECT_EQ(r.presentedFrames(), 2);
        tex->SetPixel(0, 0, Color(0, 0, 1));  // so are new pixels in a drawn texture
        tex->Apply();
        step(2);
        EXPECT_EQ(r.presentedFrames(), 3);
        rs->renderer().Invalidate();  // the window was uncovered
        step(1);
        EXPECT_EQ(r.presentedFrames(), 4);
        // A capture still reads the frame, though the screen was left alone.
        auto frame = rs->CaptureFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(Near(At(*frame, {540 + 96, 960}), {255, 0, 0, 255}));
        EXPECT_TRUE(Near(At(*frame, {540 - 96, 960}), {0, 0, 0, 255}));
    }
}

TEST_F(Render_Window, ShapesLetTheirPixelsGoOnceAGpuHasThemAndMakeThemAgainWhenRead) {
    SDL_Window* window = Open(270, 480);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        Engine engine;
        RenderSystem* rs = Install(engine, window);
        ASSERT_NE(rs, nullptr);
        GameObject* cam = engine.CreateObject("cam");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = Color::Black();
        ShapeDef def = ShapeDef::Circle(64, Color(0, 1, 0));
        def.name = "released-circle";
        def.gloss = 0.37f;  // a look no other test caches
        auto* shape = engine.CreateObject("shape")->AddComponent<SpriteRenderer>();
        shape->SetShape(def, {2, 2});
        auto plain = Texture::Create(8, 8, Color(1, 0, 0));
        GameObject* other = engine.CreateObject("plain");
        other->transform().SetLocalPosition({3, 0, 0});
        other->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(plain, 8);
        Texture& shapeTexture = *shape->sprite->texture;
        const std::vector<uint8_t> before = shapeTexture.pixels();
        EXPECT_TRUE(shapeTexture.pixelsResident());

        engine.Step(1 / 60.0f);
        // A GPU renderer holds the only copy after the upload; drawing on the CPU (SDL's dummy
        // video driver has no GPU) keeps ours, which it reads.
        EXPECT_EQ(shapeTexture.pixelsResident(), rs->renderer().software());
        EXPECT_TRUE(plain->pixelsResident());
        auto frame = rs->CaptureFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(Near(At(*frame, {540, 960}), {0, 255, 0, 255}, 40));
        EXPECT_FALSE(plain->ReleasePixels());  // nothing could make these again
        EXPECT_TRUE(plain->pixelsResident());
        ASSERT_TRUE(shapeTexture.ReleasePixels());
        EXPECT_FALSE(shapeTexture.pixelsResident());

        // A read makes them again, the same bytes.
        int rasterised = ShapeCache::rasterizations();
        EXPECT_EQ(shapeTexture.pixels(), before);
        EXPECT_EQ(ShapeCache::rasterizations(), rasterised + 1);
        EXPECT_TRUE(shapeTexture.pixelsResident());
        // Once written to, the pixels are the only copy and stay.
        shapeTexture.SetPixel(0, 0, Color(1, 1, 1));
        shapeTexture.Apply();
        engine.Step(1 / 60.0f);
        EXPECT_FALSE(shapeTexture.ReleasePixels());
        EXPECT_TRUE(shapeTexture.pixelsResident());
    }
}

// A window keeps its frame and draws a changed one only where it changed: every frame of a play
// with moving, appearing, disappearing, re-ordered, re-coloured and clipped things must read the
// same, pixel for pixel, as that frame drawn whole straight into the window.
class Render_WindowRetained : public Render_Window,
                              public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Render_WindowRetained, FramesDrawnWhereTheyChangedEqualFramesDrawnWhole) {
    const auto [w, h] = GetParam();
    SDL_Window* window = Open(w, h);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        Engine engine;
        RenderSystem* rs = Install(engine, window);
        ASSERT_NE(rs, nullptr);
        Renderer& r = rs->renderer();
        GameObject* camGo = engine.CreateObject("cam");
        camGo->transform().SetLocalPosition({0, 0, -10});
        Camera* cam = camGo->AddComponent<Camera>();
        cam->backgroundColor = Color(0.1f, 0.1f, 0.2f);
        cam->cullingMask = 1u;
        // A second camera over part of the screen: its fill and sprites draw under a clip.
        GameObject* insetGo = engine.CreateObject("inset");
        insetGo->transform().SetLocalPosition({0, 0, -10});
        Camera* inset = insetGo->AddComponent<Camera>();
        inset->rect = {0.2f, 0.3f, 0.5f, 0.35f};
        inset->depth = 1;
        inset->backgroundColor = Color(0.3f, 0.2f, 0.1f);
        inset->cullingMask = 2u;

        // Soft-edged sprites, so blending and filtering show in the pixels.
        auto soft = [](Color c) {
            auto t = Texture::Create(16, 16, Color::Clear());
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    float d = std::hypot(x - 7.5f, y - 7.5f) / 8;
                    t->SetPixel(x, y, c.WithAlpha(Clamp01(1.2f - d)));
                }
            t->Apply();
            return t;
        };
        auto add = [&](const char* name, TexturePtr tex, Vec2 at, float size, int layer = 0) {
            GameObject* go = engine.CreateObject(name);
            go->layer = layer;
            go->transform().SetLocalPosition({at.x, at.y, 0});
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = Sprite::Create(tex, 16 / size);
            return sr;
        };
        auto paint = soft(Color(1, 1, 0));
        SpriteRenderer* mover = add("mover", soft(Color(1, 0, 0)), {-2, 3}, 1.5f);
        SpriteRenderer* comer = add("comer", soft(Color(0, 1, 0)), {1.5f, -3}, 2);
        SpriteRenderer* under = add("under", soft(Color(0, 0, 1)), {-1, -1}, 2.5f);
        SpriteRenderer* over = add("over", soft(Color(1, 0, 1)), {-0.4f, -0.6f}, 2.5f);
        add("painted", paint, {2, 1}, 1.2f);
        SpriteRenderer* inner = add("inner", soft(Color(0, 1, 1)), {-3, 0}, 2, 1);
        add("still", Texture::Create(8, 8, Color(0.5f, 0.5f, 0.5f)), {0, 7}, 1);
        comer->gameObject().SetActive(false);
        over->sortingOrder = 1;

        for (int frame = 0; frame < 14; ++frame) {
            mover->transform().SetLocalPosition({-2 + 0.37f * frame, 3 - 0.21f * frame, 0});
            inner->transform().SetLocalPosition({-3 + 0.5f * frame, 0.1f * frame, 0});  // leaves the inset
            if (frame == 3) comer->gameObject().SetActive(true);
            if (frame == 8) comer->gameObject().SetActive(false);
            if (frame == 5) std::swap(under->sortingOrder, over->sortingOrder);
            if (frame == 10) std::swap(under->sortingOrder, over->sortingOrder);
            if (frame == 6 || frame == 11) {
                paint->SetPixel(8, 8, Color(0, 0, frame / 11.0f));
                paint->Apply();
            }
            engine.Step(1 / 60.0f);
            auto retained = r.Capture();
            r.SetRetainedFrame(false);
            auto whole = r.Capture();
            r.SetRetainedFrame(true);
            ASSERT_NE(retained, nullptr);
            ASSERT_NE(whole, nullptr);
            ASSERT_EQ(retained->width(), whole->width());
            ASSERT_EQ(retained->height(), whole->height());
            const auto& a = retained->pixels();
            const auto& b = whole->pixels();
            size_t differ = 0;
            for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
            EXPECT_EQ(differ, 0u) << "frame " << frame;
        }
        // Most frames after the first were drawn in part (on this CPU renderer a damaged area grows
        // to hold every sprite it meets, so some become whole redraws), and the parts were small.
        EXPECT_GE(r.partialFrames(), 9);
        int ow = 0, oh = 0;
        r.OutputSize(ow, oh);
        EXPECT_LT(r.lastRedrawnPixels(), int64_t(ow) * oh / 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Render_WindowRetained,
                         ::testing::Values(std::pair{270, 480}, std::pair{333, 480}, std::pair{270, 520}));

}  // namespace
}  // namespace testing_render
