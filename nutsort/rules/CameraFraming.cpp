// A tall picture may be 10 % taller than `maxNuts` before it pans, as nuts stand closer in
// height than the screen is wide.
#include "nutsort/rules/CameraFraming.h"

#include <algorithm>

namespace nutsort {

// Turns picture size and nut spacing into a view height and pan limits, which DragStep then
// applies to each drag.
Framing FrameBoard(float xOffset, float yOffset, int w, int h, float minNuts, float maxNuts, float screenW,
                   float screenH) {
    Framing f;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float longer = std::max(fw, fh);
    if (longer > 0) {
        f.overviewW = fw * 180 / longer;
        f.overviewH = fh * 180 / longer;
    }
    f.bounds.xMin = -0.5f * fw * xOffset;
    f.bounds.yMin = -0.5f * fh * yOffset;
    if (w % 2 == 0) {
        f.bounds.xMin += 0.5f * xOffset;
        f.bounds.yMin += 0.5f * xOffset;
    }
    f.bounds.width = (fw - 3) * xOffset;
    f.bounds.height = (fh - 3) * yOffset;
    const float aspect2 = 2 * screenW / screenH;
    f.pannable = fw > maxNuts || fh > 1.1f * maxNuts;
    if (f.pannable) {
        f.halfHeight = std::max(minNuts, maxNuts) * xOffset / aspect2;
    } else {
        // Dividing a width by twice the aspect gives a half-height: extent 12 on a 1:2 screen
        // gives 12 / 1 = 12. The clamp needs minNuts to be at most maxNuts + 1.
        const float extent = fh < fw ? (2 + fw) * xOffset : (2 + fh) * yOffset;
        f.halfHeight = std::clamp(extent, minNuts * xOffset, (maxNuts + 1) * xOffset) / aspect2;
    }
    return f;
}

// A step past the limit is dropped, not shortened: at 9 with limit 10, a step of 2 leaves 9.
Vec2f DragStep(Vec2f pos, Vec2f d, const PanBounds& b) {
    if ((d.x < 0 && b.xMin < pos.x + d.x) || (d.x > 0 && pos.x + d.x < b.xMin + b.width)) pos.x += d.x;
    if ((d.y < 0 && b.yMin < pos.y + d.y) || (d.y > 0 && pos.y + d.y < b.yMin + b.height)) pos.y += d.y;
    return pos;
}

}  // namespace nutsort
