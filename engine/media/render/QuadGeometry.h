// Building blocks for sprite geometry in a local space (y up), mapped to the screen afterwards:
// plain quads, nine-slice panels, clipped fills; shared by world sprites and UI images.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/render/Renderer.h"
#include "engine/media/render/Sprite.h"

namespace eng {

struct LocalVertex {
    Vec2 p;   // local units, y up
    Vec2 uv;  // texture coordinates, v down
};

struct LocalMesh {
    std::vector<LocalVertex> v;
    std::vector<int> idx;
    void Clear() {
        v.clear();
        idx.clear();
    }
    // A quad over `r` (local, y up) showing texture area u0..u1, v0 (top) .. v1 (bottom).
    void AddQuad(const Rect& r, float u0, float v0, float u1, float v1);
    // Nine-slice: `r` with local borders `lb`; the texture area with texture-space borders `tb`.
    void AddSliced(const Rect& r, const Border& lb, float u0, float v0, float u1, float v1, const Border& tb);
    // Keeps the part with x <= cut (or x >= cut when `keepRight`); likewise for y.
    void ClipX(float cut, bool keepRight);
    void ClipY(float cut, bool keepTop);
    // Maps to the screen and submits in one draw.
    void Submit(Renderer& r, Texture* tex, const Color& tint, const std::function<Vec2(Vec2)>& toScreen,
                BlendMode blend = BlendMode::Alpha) const;
};

// Normalised texture area of a sprite's rectangle: u0, v0 (top), u1, v1.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
UvRect SpriteUv(const Sprite& s);

// The sprite's full rectangle (padding included) in local units, given the content box `content`.
Rect PaddedRect(const Sprite& s, const Rect& content);

}  // namespace eng
