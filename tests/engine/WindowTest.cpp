// Interactive-run plumbing: letterbox mapping, frame pacing, and window events into the engine.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/window/FramePacer.h"
#include "engine/media/window/Letterbox.h"
#include "engine/media/window/Window.h"

using namespace eng;

namespace {
// Checks three parts of an interactive run: how window points map to the 1080 x 1920 reference
// canvas, how the frame pacer spaces its ticks, and how SDL events reach the engine through a
// Window. The mapping is a table run in both directions, and the pacer runs on a fake clock, so no
// real time passes. The event tests hand made-up SDL events to the window, then step the engine to
// read its input, or read the pause and quit state straight away. They are skipped if no window
// can be opened.
struct LetterboxCase {
    const char* what;
    Vec2 window, point, expected;
};

void ExpectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}
}  // namespace

TEST(Window_Letterbox, WindowPointsMapToReferencePixelsThroughTheBars) {
    // The canvas keeps its aspect, fills as much of the window as it can and is centred. A 1000 x
    // 960 window gives a scale of 960 / 1920 = 0.5, so the canvas is 540 wide with bars of 230 on
    // both sides; 540 x 1200 has the same scale with bars of 120 above and below.
    const std::vector<LetterboxCase> cases = {
        {"same aspect, centre", {540, 960}, {270, 480}, {540, 960}},
        {"same aspect, corner", {540, 960}, {540, 960}, {1080, 1920}},
        {"wide: bars left and right", {1000, 960}, {230, 0}, {0, 0}},
        {"wide: far edge of the canvas", {1000, 960}, {770, 960}, {1080, 1920}},
        {"wide: in the left bar", {1000, 960}, {0, 480}, {-460, 960}},
        {"tall: bars top and bottom", {540, 1200}, {0, 120}, {0, 0}},
        {"tall: bottom of the canvas", {540, 1200}, {540, 1080}, {1080, 1920}},
        {"high-res phone", {1440, 3200}, {720, 1600}, {540, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Letterbox box{c.window, {1080, 1920}};
        // A point in a bar is not clamped: x 0 behind a bar of 230 gives (0 - 230) / 0.5 = -460.
        // That keeps the mapping reversible, which the next check relies on.
        ExpectNear(box.ToReference(c.point), c.expected);
        ExpectNear(box.ToWindow(c.expected), c.point);
    }
}

namespace {
// A clock that only moves when the test (or the pacer's sleep) moves it.
struct FakeTime {
    double now = 100;
    std::vector<double> sleeps;
    // The returned functions hold a pointer to this object, so it must outlive the pacer and stay
    // where it is.
    FramePacer::Clock clock() {
        return [this] { return now; };
    }
    FramePacer::Sleeper sleeper() {
        return [this](double s) {
            // A sleep lasts exactly as long as asked; a test adds work or a late wake-up by moving
            // the clock itself.
            sleeps.push_back(s);
            now += s;
        };
    }
};
}  // namespace

TEST(Window_Pacer, HoldsTheTargetRateAndClampsLongFrames) {
    TimeState time;
    time.targetFrameRate = 60;
    FakeTime t;
    FramePacer pacer(time, t.clock(), t.sleeper());

    EXPECT_FLOAT_EQ(pacer.Tick(), 1.0f / 60);  // first frame: one frame's worth
    t.now += 0.005;                            // 5 ms of work
    pacer.Wait();
    ASSERT_EQ(t.sleeps.size(), 1u);
    // The sleep covers what is left of the frame: 16.67 - 5 = 11.67 ms.
    EXPECT_NEAR(t.sleeps[0], 1.0 / 60 - 0.005, 1e-9);
    EXPECT_NEAR(pacer.Tick(), 1.0 / 60, 1e-6);

    // Sleeping a little long must not drift the schedule: the next sleep is shorter.
    t.now += 0.002;
    pacer.Wait();
    t.now += 0.001;  // woke 1 ms late
    EXPECT_NEAR(pacer.Tick(), 1.0 / 60 + 0.001, 1e-6);
    pacer.Wait();
    // The late frame was reported as 17.67 ms, and this sleep is 15.67 ms, so the pair still takes
    // two frame times. Measuring from the late wake-up instead would push every later frame back
    // by 1 ms.
    EXPECT_NEAR(t.sleeps.back(), 1.0 / 60 - 0.001, 1e-6);

    // A 2 s hitch is reported as the engine's maximum step, and no catch-up burst follows.
    pacer.Tick();
    t.now += 2.0;
    size_t before = t.sleeps.size();
    pacer.Wait();
    // The deadline has long passed, so Wait must return without calling the sleeper.
    EXPECT_EQ(t.sleeps.size(), before);
    EXPECT_FLOAT_EQ(pacer.Tick(), time.maximumDeltaTime);
    t.now += 0.004;
    pacer.Wait();
    // The schedule starts afresh after the hitch, so 4 ms of work leaves the usual 12.67 ms of
    // sleep. With the old deadlines kept, about 120 frames would be overdue and run without a
    // pause.
    EXPECT_NEAR(t.sleeps.back(), 1.0 / 60 - 0.004, 1e-6);
}

TEST(Window_Pacer, UnpacedNeverSleepsAndResetForgetsThePause) {
    TimeState time;
    // A rate of -1 turns pacing off: Wait returns at once and Tick reports the time that really
    // passed.
    time.targetFrameRate = -1;
    FakeTime t;
    FramePacer pacer(time, t.clock(), t.sleeper());
    pacer.Tick();
    t.now += 0.003;
    pacer.Wait();
    EXPECT_TRUE(t.sleeps.empty());
    EXPECT_NEAR(pacer.Tick(), 0.003, 1e-6);

    time.targetFrameRate = 30;
    t.now += 600;  // ten minutes in the background
    // Without this the next tick would measure across the pause and report a long frame; after it,
    // the tick counts as a first one and returns one frame at the new rate.
    pacer.Reset();
    EXPECT_FLOAT_EQ(pacer.Tick(), 1.0f / 30);
}

namespace {
// Records the pause calls a component receives, true for pause and false for resume, so a test can
// check both their order and that none is repeated.
class PauseLog : public Component {
public:
    std::vector<bool> heard;

protected:
    void OnApplicationPause(bool p) override { heard.push_back(p); }
};

struct Window_Events : ::testing::Test {
    Engine engine;
    std::unique_ptr<Window> window;

    void SetUp() override {
        Log::SetEcho(false);
        // The last argument, 0, keeps a driver already chosen in the environment; otherwise the
        // dummy driver needs no display. It is set before the window is opened so that the choice
        // is in place by then.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        WindowDef def;
        // Half the reference size both ways, so window points double on their way to the engine:
        // 270, 240 arrives as 540, 480.
        def.width = 540;
        def.height = 960;
        std::string error;
        window = Window::Open(def, &error);
        // A skip in SetUp also skips the test body, so the tests can use the window without a null
        // check. TearDown still runs and turns the log echo back on.
        if (!window) GTEST_SKIP() << "no SDL video here: " << error;
    }
    void TearDown() override {
        window.reset();
        Log::SetEcho(true);
    }
    void Send(const SDL_Event& e) { window->Handle(e, engine); }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the member that belongs to the type is filled in.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // SDL gives finger positions as shares of the window from 0 to 1, not as pixels, so 0.5, 0.25
    // becomes 540, 480 in reference pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Of(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }
};
}  // namespace

TEST_F(Window_Events, MouseAndFingersArriveInReferencePixels) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240));
    engine.Step(1.0f / 60);
    EXPECT_TRUE(engine.input().GetPointerDown());
    ExpectNear(engine.input().pointerPosition(), {540, 480});
    Send(Mouse(SDL_MOUSEMOTION, 135, 960));
    Send(Mouse(SDL_MOUSEBUTTONUP, 135, 960));
    engine.Step(1.0f / 60);
    EXPECT_TRUE(engine.input().GetPointerUp());
    ExpectNear(engine.input().pointerPosition(), {270, 1920});

    // Touches: the first finger is the primary pointer; a second one gets the next index and
    // the first index is free again once its finger lifts.
    Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 91, 0.25f, 0.75f));
    engine.Step(1.0f / 60);
    ASSERT_EQ(engine.input().touchCount(), 2);
    EXPECT_EQ(engine.input().touches()[0].fingerId, 0);
    ExpectNear(engine.input().touches()[0].position, {540, 480});
    EXPECT_EQ(engine.input().touches()[1].fingerId, 1);
    ExpectNear(engine.input().touches()[1].position, {270, 1440});
    Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f));
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
    ASSERT_EQ(engine.input().touchCount(), 2);
    EXPECT_EQ(engine.input().touches()[0].fingerId, 0);
    ExpectNear(engine.input().touches()[0].position, {108, 192});

    // The mouse copies SDL makes of touches are not counted twice.
    SDL_Event synthetic = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // SDL marks the mouse events it makes from touches with this id. Letting them through would
    // turn one touch into a finger and a mouse press.
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    Send(synthetic);
    engine.Step(1.0f / 60);
    EXPECT_FALSE(engine.input().GetPointerDown());
}

TEST_F(Window_Events, BackKeysQuitAndResizing) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event e = Of(SDL_KEYDOWN);
        e.key.keysym.sym = key;
        Send(e);
        engine.Step(1.0f / 60);
        EXPECT_TRUE(engine.input().GetKeyDown(Key::Back)) << key;
        EXPECT_TRUE(engine.input().GetKey(Key::Back)) << key;
        // The release comes on a frame of its own, even when both arrive together.
        SDL_Event up = Of(SDL_KEYUP);
        up.key.keysym.sym = key;
        // No release was sent since the last press, yet this one counts as new because its repeat
        // field is 0.
        Send(e);
        Send(up);
        engine.Step(1.0f / 60);
        EXPECT_TRUE(engine.input().GetKeyDown(Key::Back)) << key;
        EXPECT_FALSE(engine.input().GetKeyUp(Key::Back)) << key;
        engine.Step(1.0f / 60);
        EXPECT_FALSE(engine.input().GetKeyDown(Key::Back)) << key;
        EXPECT_TRUE(engine.input().GetKeyUp(Key::Back)) << key;
        EXPECT_FALSE(engine.input().GetKey(Key::Back)) << key;
    }
    SDL_Event held = Of(SDL_KEYDOWN);
    held.key.keysym.sym = SDLK_ESCAPE;
    held.key.repeat = 1;  // auto-repeat of a held key is not another press
    Send(held);
    engine.Step(1.0f / 60);
    EXPECT_FALSE(engine.input().GetKeyDown(Key::Back));

    // The wider window has bars of 230 left and right, so a press at 230, 0 lands on the canvas
    // origin. The mapping has to use the present window size, not the one it was opened with.
    SDL_SetWindowSize(window->sdl(), 1000, 960);
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 230, 0));
    engine.Step(1.0f / 60);
    ExpectNear(engine.input().pointerPosition(), {0, 0});

    EXPECT_FALSE(window->quitRequested());
    Send(Of(SDL_QUIT));
    EXPECT_TRUE(window->quitRequested());
}

TEST_F(Window_Events, PhoneEndingTheAppSavesAsForTheBackgroundThenQuits) {
    auto* log = engine.CreateObject("listener")->AddComponent<PauseLog>();
    Send(Of(SDL_APP_LOWMEMORY));  // a warning only: no pause, no advert on a resume that never was
    EXPECT_TRUE(log->heard.empty());
    EXPECT_FALSE(window->quitRequested());
    Send(Of(SDL_APP_TERMINATING));
    // Read without a step in between: the pause must be heard while the event is being handled, as
    // the system may leave no time for another frame.
    EXPECT_EQ(log->heard, (std::vector<bool>{true}));
    EXPECT_TRUE(window->quitRequested());
}

TEST_F(Window_Events, BackgroundAndMinimisePauseTheEngineOnce) {
    auto* log = engine.CreateObject("listener")->AddComponent<PauseLog>();
    std::vector<bool> listener;
    window->AddPauseListener([&](bool p) { listener.push_back(p); });

    // Being in the background and being minimised are separate reasons to pause. The window stays
    // paused while either holds, so returning to the foreground is not enough here and the resume
    // comes with the restore.
    Send(Of(SDL_APP_WILLENTERBACKGROUND));
    EXPECT_TRUE(window->paused());
    EXPECT_TRUE(engine.applicationPaused());
    SDL_Event minimise = Of(SDL_WINDOWEVENT);
    minimise.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Send(minimise);  // already paused: nobody hears it twice
    Send(Of(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_TRUE(window->paused());  // still minimised
    SDL_Event restore = Of(SDL_WINDOWEVENT);
    restore.window.event = SDL_WINDOWEVENT_RESTORED;
    Send(restore);
    EXPECT_FALSE(window->paused());
    EXPECT_FALSE(engine.applicationPaused());

    // Four events changed the paused state twice, so the component and the window's listener each
    // hear one pause and one resume.
    EXPECT_EQ(log->heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(listener, (std::vector<bool>{true, false}));

    // A press held when the window loses focus is released, not left stuck.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    engine.Step(1.0f / 60);
    SDL_Event unfocus = Of(SDL_WINDOWEVENT);
    unfocus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The mouse-up may never reach a window without focus, so losing the focus has to end the
    // press itself.
    Send(unfocus);
    engine.Step(1.0f / 60);
    EXPECT_TRUE(engine.input().GetPointerUp());
    EXPECT_FALSE(engine.input().GetPointer());
}
