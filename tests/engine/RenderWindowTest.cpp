// Drawing into a window (SDL's dummy video driver): letterboxed portrait layout and read-back.
#include <SDL.h>

#include <cstdlib>

#include "RenderFixture.h"

namespace testing_render {
namespace {

TEST(Render_Window, LandscapeWindowLetterboxesThePortraitScreen) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 900, 800, SDL_WINDOW_ALLOW_HIGHDPI);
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
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace testing_render
