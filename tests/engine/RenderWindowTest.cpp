// Drawing into a window (SDL's dummy video driver): letterboxed portrait layout and read-back.
#include <SDL.h>

#include <cstdlib>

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
        RendererConfig cfg;
        cfg.window = window;
        RenderSystem* rs = RenderSystem::Install(engine, cfg);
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
        RendererConfig cfg;
        cfg.window = window;
        cfg.vsync = false;
        RenderSystem* rs = RenderSystem::Install(engine, cfg);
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
        RendererConfig cfg;
        cfg.window = window;
        cfg.vsync = false;
        RenderSystem* rs = RenderSystem::Install(engine, cfg);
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

}  // namespace
}  // namespace testing_render
