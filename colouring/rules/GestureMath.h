// The colouring camera's zoom and pan limits: zooming slows as the view closes in, the size stays
// between 1 and the starting size, and the picture may move further the more it is zoomed.
#pragma once

namespace colouring {

inline constexpr float kZoomSpeed = 0.01f;
inline constexpr float kMinOrthographicSize = 1;

// The orthographic size after a pinch of `offset` screen pixels (positive zooms in), clamped to
// 1..defaultSize.
float ZoomedSize(float size, float offset, float defaultSize, float zoomSpeed = kZoomSpeed);

struct PanLimits {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    float width() const { return maxX - minX; }
};
// The limits at `size`: the defaults (at the starting size) widened by (defaultSize - size) x the
// picture's share of the viewport (x also by the screen's width / height).
PanLimits UpdateTheLimit(const PanLimits& defaults, float defaultSize, float size, float screenRatio,
                         float xRatio, float yRatio);
// x and y clamped into the limits.
void ClampInto(const PanLimits& l, float& x, float& y);

}  // namespace colouring
