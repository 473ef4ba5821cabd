// Applies queued raw input to the per-frame pointer and key state.
#include "engine/core/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

// Decides whether a pointer event counts, and may rewrite its position. A finger pressed outside
// the screen is remembered and all its events are dropped up to and including its release, so a
// drag that began outside never enters as a touch.
bool InputState::OnScreen(RawInput& e) {
    if (e.type == RawInput::KeyDown) return true;
    auto dropped = std::find(offScreenFingers_.begin(), offScreenFingers_.end(), e.finger);
    if (dropped != offScreenFingers_.end()) {
        if (e.type == RawInput::Up) offScreenFingers_.erase(dropped);
        return false;
    }
    // Tested first because NaN and infinity can't be clamped to a useful position. The screen
    // edges themselves count as inside.
    const bool finite = std::isfinite(e.position.x) && std::isfinite(e.position.y);
    const bool inside = finite && e.position.x >= 0 && e.position.y >= 0 && e.position.x <= screenSize.x &&
                        e.position.y <= screenSize.y;
    if (e.type == RawInput::Down) {
        if (inside) return true;
        offScreenFingers_.push_back(e.finger);
        return false;
    }
    if (!finite) {
        if (e.type == RawInput::Move) return false;
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.finger; });
        // A release must still get through or the touch would stay held, so it takes the finger's
        // last known position, or the pointer's if no touch is listed.
        e.position = it != touches_.end() ? it->position : position_;
        return true;
    }
    // A finger that went down inside may leave the screen; it stays tracked, pinned to the edge.
    // On a width of 800, x = 850 becomes 800.
    e.position = {std::clamp(e.position.x, 0.0f, screenSize.x), std::clamp(e.position.y, 0.0f, screenSize.y)};
    return true;
}

void InputState::BeginFrame() {
    // One-frame flags are reset, while held_ and backHeld_ persist until a release event clears
    // them.
    downThisFrame_ = upThisFrame_ = backDown_ = backUp_ = false;
    // Ended touches leave; the rest become stationary until they move.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                   touches_.end());
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;
    // One press and one release of the first finger per frame at most: the rest wait a frame,
    // so a down+up queued together still reads as a press on one frame and a release on the next.
    size_t consumed = 0;
    bool sawDown = false, sawUp = false;
    for (; consumed < queue_.size(); ++consumed) {
        RawInput& e = queue_[consumed];
        if (e.type == RawInput::KeyDown || e.type == RawInput::KeyUp) {
            // A press and its release read on separate frames, like the pointer's.
            if (e.type == RawInput::KeyDown) {
                // Leaving the loop holds back everything queued behind this key too, pointer
                // events included, which preserves their order for the next frame.
                if (backDown_ || backUp_) break;
                backDown_ = backHeld_ = true;
            } else {
                if (backDown_ || backUp_) break;
                backUp_ = true;
                backHeld_ = false;
            }
            continue;
        }
        // Waiting events stop here, before OnScreen, which keeps state: each event is seen once.
        if (e.type == RawInput::Down && e.finger == 0 && (sawDown || sawUp)) break;
        if (e.type == RawInput::Up && e.finger == 0 && sawUp) break;
        if (!OnScreen(e)) continue;
        // Checked after OnScreen, so its record of off-screen fingers stays current even for
        // fingers ignored here.
        if (!multiTouchEnabled && e.finger != 0) continue;
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.finger; });
        if (e.type == RawInput::Down) {
            // A finger already listed is overwritten, not added again, keeping one entry per
            // fingerId.
            if (it == touches_.end())
                touches_.push_back({e.finger, e.position, TouchPhase::Began});
            else
                *it = {e.finger, e.position, TouchPhase::Began};
            if (e.finger == 0) {
                sawDown = true;
                downThisFrame_ = true;
                held_ = true;
                position_ = e.position;
            }
        } else if (e.type == RawInput::Move) {
            if (it != touches_.end()) {
                it->position = e.position;
                // A touch that began this frame stays Began though it moved, so the start isn't
                // hidden from readers; its position is still updated.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            }
            // Happens even without a touch, so a pointer moving unpressed still updates the
            // position.
            if (e.finger == 0) position_ = e.position;
        } else if (e.type == RawInput::Up) {
            if (it != touches_.end()) {
                it->position = e.position;
                it->phase = TouchPhase::Ended;
            }
            if (e.finger == 0) {
                sawUp = true;
                upThisFrame_ = true;
                held_ = false;
                position_ = e.position;
            }
        }
    }
    // Removes only the handled events; those behind a break stay at the front for the next
    // BeginFrame.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(consumed));
    std::stable_sort(touches_.begin(), touches_.end(),
                     [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

namespace Input {
// Every function below goes through here, so an Engine must be current before they are called.
InputState& State() { return Engine::Current()->input(); }
// The button number is ignored in these three calls: each one reads the same single pointer.
bool GetMouseButtonDown(int) { return State().GetPointerDown(); }
bool GetMouseButton(int) { return State().GetPointer(); }
bool GetMouseButtonUp(int) { return State().GetPointerUp(); }
Vec2 mousePosition() { return State().pointerPosition(); }
int touchCount() { return State().touchCount(); }
Touch GetTouch(int index) {
    auto& t = State().touches();
    // The index is a place in the list sorted by fingerId, not a finger id; out of range gives a
    // default Touch.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
bool GetKeyDown(Key k) { return State().GetKeyDown(k); }
bool GetKeyUp(Key k) { return State().GetKeyUp(k); }
bool GetKey(Key k) { return State().GetKey(k); }
}  // namespace Input

}  // namespace eng
