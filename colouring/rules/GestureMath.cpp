// Zoom and pan limit formulas.
#include "colouring/rules/GestureMath.h"

#include <algorithm>

namespace colouring {

float ZoomedSize(float size, float offset, float defaultSize, float zoomSpeed) {
    if (offset == 0) return size;
    // The factor runs from 0.01 at size 1 to 1 at size 12. With speed 0.01, a pinch of 100 takes
    // size 12 to 11.
    size -= zoomSpeed * (0.01f + (size - 1) / 11 * 0.99f) * offset;
    return std::clamp(size, kMinOrthographicSize, std::max(kMinOrthographicSize, defaultSize));
}

PanLimits UpdateTheLimit(const PanLimits& d, float defaultSize, float size, float screenRatio, float xRatio,
                         float yRatio) {
    // `d` must be the limits at the starting size, not an earlier result, or the widening would
    // add up.
    const float k = defaultSize - size;
    return {d.minX - k * screenRatio * xRatio, d.maxX + k * screenRatio * xRatio, d.minY - k * yRatio,
            d.maxY + k * yRatio};
}

void ClampInto(const PanLimits& l, float& x, float& y) {
    // std::clamp needs low <= high, so an inverted range collapses to its minimum.
    x = std::clamp(x, l.minX, std::max(l.minX, l.maxX));
    y = std::clamp(y, l.minY, std::max(l.minY, l.maxY));
}

}  // namespace colouring
