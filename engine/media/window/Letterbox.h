// Window points <-> reference pixels, letterboxed the way the renderer's logical size draws:
// the reference canvas is scaled to fit the window whole and centred, bars fill the rest.
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

struct Letterbox {
    Vec2 window{540, 960};       // window size in points (what mouse events use)
    Vec2 reference{1080, 1920};  // the canvas pointer positions are reported in

    float scale() const {
        if (window.x <= 0 || window.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
        return std::min(window.x / reference.x, window.y / reference.y);
    }
    // Top-left corner of the canvas inside the window, points.
    Vec2 offset() const { return (window - reference * scale()) * 0.5f; }
    // Points in the bars land outside [0, reference]; callers keep them (a drag may leave the canvas).
    Vec2 ToReference(Vec2 windowPoint) const { return (windowPoint - offset()) / scale(); }
    Vec2 ToWindow(Vec2 referencePoint) const { return referencePoint * scale() + offset(); }
};

}  // namespace eng
