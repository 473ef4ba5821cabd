// Drawing into a window (SDL's dummy video driver, and a GL window on a private Xvfb where the
// machine has one): letterboxed portrait layout, read-back, frames drawn only where they changed.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "RenderFixture.h"
#include "tests/support/WindowScreen.h"
#include "tests/support/TestDisplay.h"
#include "engine/media/render/Mesh2D.h"

namespace testing_render {
namespace {

// A window on SDL's dummy video driver, closed after the test (its engine, scoped in the test, goes
// first).
class Render_Window : public ::testing::Test {
protected:
    // `x`: on the private X display (GL through Mesa) instead of the dummy driver.
    SDL_Window* Open(int w, int h, Uint32 flags = 0, bool x = false) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (x)
            for (auto& [k, v] : PrivateDisplay().env())
                if (!v.empty()) setenv(k.c_str(), v.c_str(), 1);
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
    // A camera at the usual place that clears to black.
    static void AddBlackCamera(Engine& engine) {
        GameObject* cam = engine.CreateObject("cam");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = Color::Black();
    }
    void TearDown() override {
        if (window_) SDL_DestroyWindow(window_);
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static bench::Display& PrivateDisplay() { return testsupport::TestDisplay(); }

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
        AddBlackCamera(engine);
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
        AddBlackCamera(engine);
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

// One mesh of tens of thousands of triangles, more than a window sends SDL in one go: every row
// of it shows, in its own colour, the triangles either side of where one slice ends included.
TEST_F(Render_Window, AMeshOfTensOfThousandsOfTrianglesShowsEveryTriangle) {
    SDL_Window* window = Open(540, 960);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        Engine engine;
        RenderSystem* rs = Install(engine, window);
        ASSERT_NE(rs, nullptr);
        AddBlackCamera(engine);
        // 90 x 160 cells of 12 reference pixels fill the view; row r, from the bottom, is red r
        // and blue 255 - r.
        constexpr int kCols = 90, kRows = 160;
        constexpr float kCell = 0.0625f;  // the camera shows 10 units, 1920 pixels, top to bottom
        auto mesh = std::make_shared<Mesh2D>();
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                const int base = int(mesh->vertices.size());
                const float x = -2.8125f + c * kCell, y = -5 + r * kCell;
                for (Vec2 p :
                     {Vec2{x, y}, Vec2{x + kCell, y}, Vec2{x + kCell, y + kCell}, Vec2{x, y + kCell}}) {
                    mesh->vertices.push_back(p);
                    mesh->colors.push_back(Color(r / 255.0f, 0, (255 - r) / 255.0f));
                }
                for (int k : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(base + k);
            }
        ASSERT_GT(mesh->indices.size(), 80000u);
        auto* drawn = engine.CreateObject("grid")->AddComponent<Mesh2DRenderer>();
        drawn->mesh = mesh;
        drawn->antialias = false;
        engine.Step(1 / 60.0f);
        auto frame = rs->CaptureFrame();
        ASSERT_NE(frame, nullptr);
        // Both triangles of every cell (its top-left and bottom-right quarters).
        int wrong = 0;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                for (float d : {3.0f, 9.0f}) {
                    const Vec2 at{c * 12 + d, 1920 - (r + 1) * 12 + d};
                    if (Near(At(*frame, at), {r, 0, 255 - r, 255}, 2)) continue;
                    if (++wrong <= 5)
                        ADD_FAILURE() << "row " << r << " column " << c << ": " << At(*frame, at);
                }
        EXPECT_EQ(wrong, 0);
    }
}

// The whole output of a window as its back buffer holds it (letterbox bars and all).
std::vector<uint8_t> ReadOutput(Renderer& r) {
    int w = 0, h = 0;
    r.OutputSize(w, h);
    std::vector<uint8_t> out(size_t(w) * h * 4);
    SDL_RenderFlush(r.sdl());
    SDL_RenderSetLogicalSize(r.sdl(), 0, 0);
    const int rc = SDL_RenderReadPixels(r.sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4);
    SDL_RenderSetLogicalSize(r.sdl(), r.config().logicalWidth, r.config().logicalHeight);
    if (rc != 0) return {};
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return out;
}

size_t BytesUnlike(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    return differ;
}

// A window keeps its frame and draws a changed one only where it changed, in a retained texture or
// straight in its back buffer where that keeps its pixels (then showing only the changed parts
// where the platform can): every frame of a play with moving, appearing, disappearing, re-ordered,
// re-coloured and clipped things, and a resize, must read the same, byte for byte, as that frame
// drawn whole straight into the window, and so must what the window shows.
enum class Keep { Texture, BackBuffer };
struct RetainedCase {
    int w, h;
    Keep keep;
    bool x;  // a GL window on the private X display, else SDL's dummy driver
};
std::ostream& operator<<(std::ostream& os, const RetainedCase& c) {
    return os << c.w << "x" << c.h << (c.keep == Keep::Texture ? " texture" : " back buffer")
              << (c.x ? " x11" : " dummy");
}

class Render_WindowRetained : public Render_Window, public ::testing::WithParamInterface<RetainedCase> {};

TEST_P(Render_WindowRetained, FramesDrawnWhereTheyChangedEqualFramesDrawnWhole) {
    const RetainedCase p = GetParam();
    SDL_Window* window = Open(p.w, p.h, 0, p.x);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    if (p.x && std::string(SDL_GetCurrentVideoDriver()) != "x11")
        std::cout << "no X display here (" << PrivateDisplay().name() << "): checked on the dummy driver\n";
    {
        Engine engine;
        RenderSystem* rs = Install(engine, window);
        ASSERT_NE(rs, nullptr);
        Renderer& r = rs->renderer();
        r.SetDirectFrame(p.keep == Keep::BackBuffer);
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
            if (frame == 12) SDL_SetWindowSize(window, p.w + 40, p.h);  // a new back buffer, checked again
            // As the app's window does: drawn whole once uncovered or resized (and here, waiting
            // for the server to have resized it, so that what it shows is settled).
            for (int wait = 0; wait < 100; ++wait) {
                bool resized = false;
                SDL_Event e;
                while (SDL_PollEvent(&e))
                    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                      e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                        r.Invalidate();
                        resized = resized || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
                    }
                if (frame != 12 || resized) break;
                SDL_Delay(10);
            }
            engine.Step(1 / 60.0f);
            // What the window shows, then what the kept frame reads, then the frame drawn whole.
            const std::vector<uint8_t> shown = testsupport::ReadWindowScreen(window);
            auto kept = r.Capture();
            const std::vector<uint8_t> back = ReadOutput(r);
            r.SetRetainedFrame(false);
            auto whole = r.Capture();
            const std::vector<uint8_t> wholeBack = ReadOutput(r);
            r.SetRetainedFrame(true);
            ASSERT_NE(kept, nullptr);
            ASSERT_NE(whole, nullptr);
            ASSERT_EQ(kept->width(), whole->width());
            ASSERT_EQ(kept->height(), whole->height());
            EXPECT_EQ(BytesUnlike(kept->pixels(), whole->pixels()), 0u) << "frame " << frame;
            // The window's output, letterbox bars and all, and (on X11) what its screen shows.
            if (r.directFrame()) { EXPECT_EQ(BytesUnlike(back, wholeBack), 0u) << "frame " << frame; }
            // Mesa's CPU driver shows the first frame swapped after a resize at the old size (right
            // from the next); the back buffer's check at the new size takes those swaps.
            const bool firstSwapResized = frame == 12 && !r.directFrame();
            if (!shown.empty() && !firstSwapResized) {
                EXPECT_EQ(BytesUnlike(shown, wholeBack), 0u) << "frame " << frame << " as shown";
            }
        }
        if (p.keep == Keep::BackBuffer && !r.directFrame())
            std::cout << "the back buffer does not keep its pixels here: checked the retained texture\n";
        if (p.keep == Keep::Texture) { EXPECT_FALSE(r.directFrame()); }
        // Most frames after the first were drawn in part (on the CPU renderer a damaged area grows
        // to hold every sprite it meets, so some become whole redraws), and the parts were small.
        EXPECT_GE(r.partialFrames(), 9);
        int ow = 0, oh = 0;
        r.OutputSize(ow, oh);
        EXPECT_LT(r.lastRedrawnPixels(), int64_t(ow) * oh / 3);
        // Shown in part where the platform can: every frame after the first.
        if (r.presentsInPart()) { EXPECT_GE(r.partialPresents(), 9); }
    }
}

std::vector<RetainedCase> RetainedCases() {
    std::vector<RetainedCase> cases;
    for (bool x : {false, true})
        for (Keep keep : {Keep::Texture, Keep::BackBuffer})
            for (auto [w, h] : {std::pair{270, 480}, std::pair{333, 480}, std::pair{270, 520}})
                cases.push_back({w, h, keep, x});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sizes, Render_WindowRetained, ::testing::ValuesIn(RetainedCases()));

}  // namespace
}  // namespace testing_render
