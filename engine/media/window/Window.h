// The SDL window of interactive runs and its event pump: pointers and the back key become the
// engine's raw input in reference pixels, app lifecycle events pause and resume the engine.
//
// A loop built on it (app/ owns the loop):
//   while (!window->quitRequested()) {
//       window->PumpEvents(engine);
//       if (window->paused()) { window->WaitWhilePaused(engine); pacer.Reset(); continue; }
//       engine.Step(pacer.Tick());
//       pacer.Wait();
//   }
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/window/Letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class Engine;

struct WindowDef {
    std::string title = "TorvixPuzzles";
    int width = 540;  // points; portrait like the phone
    int height = 960;
    bool resizable = true;
    Vec2 reference{1080, 1920};  // canvas that pointer positions are reported in
};

class Window {
public:
    // Opens the window (and SDL's video); null with `error` when there is no display.
    static std::unique_ptr<Window> Open(const WindowDef& def = {}, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }

    // Handles every waiting event.
    void PumpEvents(Engine& engine);
    // One event; PumpEvents feeds them here (tests too).
    void Handle(const SDL_Event& event, Engine& engine);
    // In the background: sleeps in SDL's event wait (no busy loop) until resumed, quit or timeout.
    void WaitWhilePaused(Engine& engine, double maxSeconds = 0.5);

    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    // True while the app is in the background or the window is minimised.
    bool paused() const { return background_ || minimised_; }
    // Heard after the engine's components, with the new state (app/ pauses the audio device here).
    void AddPauseListener(std::function<void(bool paused)> listener);

    // True once after the window was uncovered, shown or resized: its contents must be drawn again
    // even if the frame did not change.
    bool TakeRedrawRequest() { return std::exchange(redraw_, false); }

    // Mapping for the window's current size.
    Letterbox letterbox() const;

private:
    explicit Window(const WindowDef& def) : def_(def) {}
    void UpdatePause(Engine& engine, bool background, bool minimised);
    void Pointer(Engine& engine, int type, int finger, Vec2 windowPoint);
    int FingerSlot(long long sdlFinger, bool allocate);

    WindowDef def_;
    SDL_Window* window_ = nullptr;
    bool startedVideo_ = false;
    bool quit_ = false;
    bool background_ = false;
    bool minimised_ = false;
    bool mouseDown_ = false;
    bool redraw_ = true;
    Vec2 lastMouse_;
    std::map<long long, int> fingers_;  // SDL finger id -> our finger index
    std::vector<std::function<void(bool)>> pauseListeners_;
};

}  // namespace eng
