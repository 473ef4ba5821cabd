// How the nut board is framed: the view's half-height for a w x h picture, whether the board is
// too large to show whole (then it pans), the rectangle its position may take, and the drag step
// that stops at that rectangle axis by axis. World units; the screen size only counts as a ratio.
#pragma once

namespace nutsort {

struct PanBounds {
    float xMin = 0, yMin = 0, width = 0, height = 0;
};

struct Framing {
    bool pannable = false;
    float halfHeight = 0;  // the camera's orthographic size
    PanBounds bounds;
    float overviewW = 0, overviewH = 0;  // the overview picture's rectangle: longer side 180
};

Framing FrameBoard(float xOffset, float yOffset, int w, int h, float minNuts, float maxNuts, float screenW,
                   float screenH);

struct Vec2f {
    float x = 0, y = 0;
};
// The board at `pos` dragged by `direction`: each axis moves only while it stays inside.
Vec2f DragStep(Vec2f pos, Vec2f direction, const PanBounds& b);

}  // namespace nutsort
