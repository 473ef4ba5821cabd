// Window creation and the event pump.
#include "engine/media/window/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

// Each failure goes through fail, which logs the reason and also stores it when the caller passed
// error. An early return destroys the partly built window, and its destructor undoes only the
// steps that had succeeded.
std::unique_ptr<Window> Window::Open(const WindowDef& def, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
        if (error) *error = why;
        Log::Error("window: " + why);
        return nullptr;
    };
    // The Android back button arrives as AC_BACK instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    auto w = std::unique_ptr<Window>(new Window(def));
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return fail(Str("cannot start SDL video: ", SDL_GetError()));
        // Set only when this window started video, so the destructor leaves a subsystem that was
        // already running to whoever started it.
        w->startedVideo_ = true;
    }
    // With high DPI allowed, the drawable may have more pixels than the window has points. Mouse
    // events use points, and so does letterbox().
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (def.resizable ? SDL_WINDOW_RESIZABLE : 0);
    w->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, def.width), std::max(1, def.height), flags);
    if (!w->window_) return fail(Str("cannot open a window: ", SDL_GetError()));
    return w;
}

Window::~Window() {
    // The window has to go before the video subsystem that owns it is shut down.
    if (window_) SDL_DestroyWindow(window_);
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The size is read from SDL on every call, so a resize applies to the next pointer event. The
// definition's size serves only while there is no SDL window.
Letterbox Window::letterbox() const {
    int w = def_.width, h = def_.height;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {{static_cast<float>(w), static_cast<float>(h)}, def_.reference};
}

void Window::AddPauseListener(std::function<void(bool)> listener) {
    pauseListeners_.push_back(std::move(listener));
}

// Two independent causes merge into one paused state, and only a change of that merged state is
// announced. If the app is minimised and then sent to the background, one pause goes out; coming
// to the foreground while still minimised announces nothing, and the later restore resumes.
void Window::UpdatePause(Engine& engine, bool background, bool minimised) {
    bool was = paused();
    background_ = background;
    minimised_ = minimised;
    if (paused() == was) return;
    engine.SetApplicationPaused(paused());
    for (auto& l : pauseListeners_) l(paused());
}

void Window::Pointer(Engine& engine, int type, int finger, Vec2 windowPoint) {
    RawInput in;
    in.type = static_cast<RawInput::Type>(type);
    in.finger = finger;
    // For a 600x960 window and a 1080x1920 reference the scale is 0.5 and the side bars are 30
    // points wide, so x = 300 becomes (300 - 30) / 0.5 = 540.
    in.position = letterbox().ToReference(windowPoint);
    engine.input().Queue(in);
}

// Maps SDL's finger id to a small index that stays the same until the finger lifts. Only a finger
// down may allocate; a move or lift of an unknown finger gets -1 and is dropped by the caller.
// With indices 0 and 1 held, lifting 0 makes the next new finger 0 again.
int Window::FingerSlot(long long sdlFinger, bool allocate) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The lowest free index: the first finger down is the primary pointer, like the mouse.
    int slot = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == slot; })) ++slot;
    fingers_[sdlFinger] = slot;
    return slot;
}

void Window::Handle(const SDL_Event& e, Engine& engine) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_APP_TERMINATING:
            // A phone ending the app: components save as on the way to the background, then the loop ends.
            UpdatePause(engine, true, minimised_);
            quit_ = true;
            break;
        case SDL_APP_LOWMEMORY:
            // Progress is in the preference store already (every write is committed); nothing to drop.
            Log::Warning("the system is low on memory");
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            UpdatePause(engine, true, minimised_);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            UpdatePause(engine, false, minimised_);
            break;
        case SDL_RENDER_TARGETS_RESET:  // the renderer's kept frame is lost: draw the next one whole
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                redraw_ = true;
            // Minimising and restoring change only their own flag and pass background_ through, so
            // a restore cannot resume an app that is still in the background.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                UpdatePause(engine, background_, true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                     e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                UpdatePause(engine, background_, false);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                // A press must not stay stuck down when the window loses the mouse mid-drag.
                mouseDown_ = false;
                // The focus event carries no pointer position, so the release is reported at the
                // last known mouse point.
                Pointer(engine, RawInput::Up, 0, lastMouse_);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Escape and the Android back button both become Key::Back. Key repeats are skipped,
            // so holding the key queues a single KeyDown.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                RawInput in;
                in.type = e.type == SDL_KEYDOWN ? RawInput::KeyDown : RawInput::KeyUp;
                in.key = Key::Back;
                engine.input().Queue(in);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; the finger events below carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            lastMouse_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            // The mouse always reports as finger 0, the same index the first touch gets.
            Pointer(engine, mouseDown_ ? RawInput::Down : RawInput::Up, 0, lastMouse_);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            lastMouse_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            // Moves are queued whether or not the button is held.
            Pointer(engine, RawInput::Move, 0, lastMouse_);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int slot = FingerSlot(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            // Finger positions are 0..1 across the window.
            Vec2 size = letterbox().window;
            Vec2 at{e.tfinger.x * size.x, e.tfinger.y * size.y};
            int type = e.type == SDL_FINGERDOWN ? RawInput::Down
                       : e.type == SDL_FINGERUP ? RawInput::Up
                                                : RawInput::Move;
            Pointer(engine, type, slot, at);
            // Erased only after the Up has been queued under its slot; this frees the index for
            // the next finger.
            if (e.type == SDL_FINGERUP) fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
            break;
        }
        default:
            break;
    }
}

void Window::PumpEvents(Engine& engine) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, engine);
}

void Window::WaitWhilePaused(Engine& engine, double maxSeconds) {
    // The end time is fixed once, so events that leave the app paused do not extend the wait. The
    // default 0.5 s gives 500 ms; zero or a negative value returns without waiting.
    Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(std::max(0.0, maxSeconds) * 1000);
    while (paused() && !quit_) {
        Uint64 now = SDL_GetTicks64();
        if (now >= until) return;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(until - now))) {
            Handle(e, engine);
            // The first event ends the sleep, and the rest of the queue is drained before paused()
            // and quit_ are tested again, so a resume or quit ends the wait without using up the
            // timeout.
            PumpEvents(engine);
        }
    }
}

}  // namespace eng
