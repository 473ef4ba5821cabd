// Home in a real window, through the driver: its screenshots while the play button punches and the
// backdrop drifts read the same whether the window draws each frame only where it changed (in its
// back buffer where that keeps its pixels, or in a retained texture), whole into the frame it
// keeps, or whole straight into the window as it did before it kept one.
// On a private Xvfb when the machine has one (GL through Mesa, where changed parts are clipped
// exactly), else SDL's dummy video driver (the CPU renderer, which redraws more).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "engine/core/Log.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/render/Texture.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/WindowScreen.h"

namespace {

namespace fs = std::filesystem;

TEST(Home_Window, ScreenshotsDrawnWhereFramesChangedEqualThoseDrawnWhole) {
    bench::Display& display = testsupport::TestDisplay();
    for (auto& [k, v] : display.env()) {
        if (v.empty())
            unsetenv(k.c_str());
        else
            setenv(k.c_str(), v.c_str(), 1);
    }
    const fs::path dir = fs::temp_directory_path() / ("home-window-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        eng::Log::SetEcho(false);
        app::AppOptions o;
        o.windowWidth = 270;
        o.windowHeight = 480;
        o.dataDir = (dir / "data").string();
        app::AppHost host(o, testsupport::AnsweredServices());
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        eng::Renderer& r = host.engine().GetSystem<eng::RenderSystem>()->renderer();
        ASSERT_FALSE(r.headless());
        host.driver().Execute("wait 2");  // the icons are in
        for (const bool direct : {true, false}) {
            r.SetDirectFrame(direct);
            const int partialBefore = r.partialFrames(), presentsBefore = r.partialPresents();
            const std::string keptIn = direct ? "back buffer" : "retained texture";
            for (int shot = 0; shot < 5; ++shot) {
                host.driver().Execute("frames 7");
                // What reaches the screen (on X11) is the frame the window keeps.
                const std::vector<uint8_t> shown =
                    testsupport::ReadWindowScreen(SDL_RenderGetWindow(r.sdl()));
                if (!shown.empty()) {
                    auto kept = r.Capture();
                    ASSERT_TRUE(kept);
                    size_t unlike = shown.size() == kept->pixels().size() ? 0 : shown.size();
                    for (size_t i = 0; i < shown.size() && unlike < shown.size(); ++i)
                        unlike += shown[i] != kept->pixels()[i];
                    EXPECT_EQ(unlike, 0u) << keptIn << " shot " << shot << " as shown";
                }
                const std::string inParts = (dir / "parts.png").string(),
                                  whole = (dir / "whole.png").string();
                ASSERT_EQ(host.driver().Execute("screenshot " + inParts).value("ok", false), true);
                // The same frame drawn whole into the frame it keeps (read as it stands: a screenshot
                // would draw the scene again, and a settling shape may change between two draws).
                r.Invalidate();
                ASSERT_TRUE(r.SavePNG(whole));
                auto a = eng::Texture::Load(inParts), b = eng::Texture::Load(whole);
                ASSERT_TRUE(a && b);
                ASSERT_EQ(a->width(), b->width());
                size_t differ = 0;
                int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // where they differ, for the message
                for (size_t i = 0; i < a->pixels().size(); ++i)
                    if (a->pixels()[i] != b->pixels()[i]) {
                        ++differ;
                        int x = int(i / 4) % a->width(), y = int(i / 4) / a->width();
                        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x),
                        y1 = std::max(y1, y);
                    }
                EXPECT_EQ(differ, 0u) << keptIn << " shot " << shot << " on " << display.name() << ", pixels "
                                      << x0 << "," << y0 << " to " << x1 << "," << y1;
                r.SetRetainedFrame(false);  // and straight into the window, as before it kept a frame
                ASSERT_TRUE(r.SavePNG(whole));
                r.SetRetainedFrame(true);
                auto c = eng::Texture::Load(whole);
                differ = 0;
                for (size_t i = 0; i < a->pixels().size(); ++i) differ += a->pixels()[i] != c->pixels()[i];
                EXPECT_EQ(differ, 0u) << keptIn << " shot " << shot << " unlike the window's own drawing";
            }
            if (direct && !r.directFrame())
                std::cout << "the back buffer does not keep its pixels on " << display.name()
                          << ": checked the retained texture twice\n";
            if (!direct) { EXPECT_FALSE(r.directFrame()); }
            // The play button's punch changes every frame: 35 frames were drawn, in part where the
            // renderer clips exactly (and shown in part where the platform can).
            if (!r.software()) {
                EXPECT_GE(r.partialFrames() - partialBefore, 30) << keptIn << display.name();
            }
            if (direct && r.presentsInPart()) { EXPECT_GE(r.partialPresents() - presentsBefore, 25); }
        }
        eng::Log::SetEcho(true);
    }
    fs::remove_all(dir);
}

}  // namespace
