// How a canvas's root space (canvas units, y up, origin at the root pivot) maps to the screen.
#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/media/render/Affine.h"
#include "engine/media/render/Camera.h"

namespace eng {

struct CanvasSpace {
    bool overlay = true;
    Rect rootRect{-540, -960, 1080, 1920};  // the root's rectangle in its own space
    Affine3D canvasToWorld;                 // world-space canvases
    CameraView view;                        // world-space canvases

    Vec2 ToScreen(Vec2 p) const {
        if (overlay) return {p.x - rootRect.x, rootRect.y + rootRect.h - p.y};
        Vec3 s = view.Project(canvasToWorld.Point({p.x, p.y, 0}));
        return {s.x, s.y};
    }
    // Screen pixels per canvas unit at the root (what text and shapes are rasterised at).
    float PixelScale() const {
        if (overlay) return 1;
        Vec2 a = ToScreen({0, 0}), b = ToScreen({1, 0});
        return std::max(0.01f, (b - a).Length());
    }
};

// An element's local space as the canvas draws it.
struct UiXform {
    Affine2D toRoot;
    const CanvasSpace* space = nullptr;
    Vec2 Map(Vec2 local) const { return space->ToScreen(toRoot.Point(local)); }
};

}  // namespace eng
