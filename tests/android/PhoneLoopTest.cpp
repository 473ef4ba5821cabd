// The app's real-time loop in a window (SDL's dummy video) as a phone drives it: the system sends
// the app to the background and brings it back. In the background the engine hears the pause
// once, steps no frame (so nothing is drawn) and resumes when the app is back in front.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/AppHost.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/Services.h"

namespace {

class FrameProbe : public eng::Component {
public:
    int frames = 0;
    int framesWhilePaused = 0;
    std::vector<bool> heard;
    std::vector<int> framesWhenHeard;

protected:
    void Update() override {
        ++frames;
        if (engine().applicationPaused()) ++framesWhilePaused;
    }
    void OnApplicationPause(bool paused) override {
        heard.push_back(paused);
        framesWhenHeard.push_back(frames);
    }
};

Uint32 Push(Uint32, void* type) {
    SDL_Event e{};
    e.type = static_cast<Uint32>(reinterpret_cast<std::uintptr_t>(type));
    SDL_PushEvent(&e);
    return 0;
}

void* As(Uint32 type) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(type)); }

}  // namespace

TEST(PhoneLoop, BackgroundStopsTheFramesAndForegroundResumesThem) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS), 0);
    app::AppOptions options;
    options.scene = "Demo";
    options.dataDir = testing::TempDir() + "phone-loop";
    app::AppHost host(options, platform::MakeTestServices());
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    auto* probe = host.engine().CreateObject("probe")->AddComponent<FrameProbe>();

    // Timers run on SDL's timer thread; pushing events from there is what SDL's Java side does too.
    SDL_TimerID a = SDL_AddTimer(300, Push, As(SDL_APP_WILLENTERBACKGROUND));
    SDL_TimerID b = SDL_AddTimer(1300, Push, As(SDL_APP_DIDENTERFOREGROUND));
    SDL_TimerID c = SDL_AddTimer(1700, Push, As(SDL_QUIT));
    EXPECT_EQ(host.RunInteractive(), 0);
    SDL_RemoveTimer(a);
    SDL_RemoveTimer(b);
    SDL_RemoveTimer(c);

    ASSERT_EQ(probe->heard, (std::vector<bool>{true, false}));
    EXPECT_GT(probe->framesWhenHeard[0], 0);                          // it ran before
    EXPECT_EQ(probe->framesWhenHeard[1], probe->framesWhenHeard[0]);  // a second away, no frame
    EXPECT_EQ(probe->framesWhilePaused, 0);
    EXPECT_GT(probe->frames, probe->framesWhenHeard[1]);  // and running again
}
