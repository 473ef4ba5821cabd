// Pointer and key state for the current frame, fed by the platform window or by the driver.
//
// Positions are in reference-resolution pixels (1080 x 1920 portrait, origin top left), whatever
// the window size, so scripts and tests never depend on the window. Only points on the screen get
// through: a press off the screen or at a non-finite point is dropped with the rest of its stroke,
// moves and releases off the screen are held at its edge, and a release at a non-finite point
// happens where the finger last was.
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

// What pointer callbacks receive.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;       // reference pixels
    Vec2 pressPosition;  // where the press began
    GameObject* pressTarget = nullptr;
};

enum class Key { Back };

// Raw input as it arrives (window events or driver commands), applied at the start of a frame.
struct RawInput {
    enum Type { Down, Move, Up, KeyDown, KeyUp } type = Down;
    int finger = 0;
    Vec2 position;
    Key key = Key::Back;
};

class InputState {
public:
    void Queue(const RawInput& e) { queue_.push_back(e); }
    // Turns the queued events into this frame's state (called by the engine each frame).
    void BeginFrame();

    // First finger / mouse button.
    bool GetPointerDown() const { return downThisFrame_; }
    bool GetPointer() const { return held_; }
    bool GetPointerUp() const { return upThisFrame_; }
    Vec2 pointerPosition() const { return position_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const std::vector<Touch>& touches() const { return touches_; }
    // Pressed or released in this frame, or held down (between its press and its release).
    bool GetKeyDown(Key k) const { return k == Key::Back && backDown_; }
    bool GetKeyUp(Key k) const { return k == Key::Back && backUp_; }
    bool GetKey(Key k) const { return k == Key::Back && backHeld_; }
    // With multi-touch off only the first finger counts.
    bool multiTouchEnabled = true;
    // The screen in reference pixels; points outside it never reach the game.
    Vec2 screenSize{1080, 1920};

private:
    // The event as the game may see it; false drops it.
    bool OnScreen(RawInput& e);
    std::vector<RawInput> queue_;
    std::vector<int> offScreenFingers_;  // pressed off the screen: their strokes are dropped
    std::vector<Touch> touches_;
    Vec2 position_;
    bool held_ = false, downThisFrame_ = false, upThisFrame_ = false;
    bool backDown_ = false, backUp_ = false, backHeld_ = false;
};

// Static access for game code, over the current engine.
namespace Input {
bool GetMouseButtonDown(int button = 0);
bool GetMouseButton(int button = 0);
bool GetMouseButtonUp(int button = 0);
Vec2 mousePosition();
int touchCount();
Touch GetTouch(int index);
bool GetKeyDown(Key k);
bool GetKeyUp(Key k);
bool GetKey(Key k);
InputState& State();
}  // namespace Input

}  // namespace eng
