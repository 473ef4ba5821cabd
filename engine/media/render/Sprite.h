// A drawable piece of a texture: its rectangle, pivot, pixels-per-unit and slicing borders.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/media/render/Texture.h"

namespace eng {

struct ShapeDef;

// Texel margins: left, bottom, right, top.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Border&) const = default;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                  // texels in the texture, (x, y) its top-left corner
    Vec2 pivot{0.5f, 0.5f};     // fraction of the content box, (0, 0) bottom-left
    float pixelsPerUnit = 100;  // texels per world unit
    Border border;              // texels kept unstretched in sliced drawing
    Border padding;             // texels of `rect` outside the content box (soft shadows)
    // The procedural shape the texture was rasterised from (null for images). Such a texture never
    // changes, so a renderer may keep a copy resampled to the size it shows on screen.
    std::shared_ptr<const ShapeDef> shape;

    // The box the sprite stands for, without padding, in texels.
    Vec2 contentSize() const {
        return {rect.w - padding.left - padding.right, rect.h - padding.bottom - padding.top};
    }
    Vec2 worldSize() const { return contentSize() / pixelsPerUnit; }

    // The whole texture as a sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100,
                                          Vec2 pivot = {0.5f, 0.5f});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect texels,
                                          float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng
