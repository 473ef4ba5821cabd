// A sprite in the world: a texture piece or a procedural shape, tinted, flipped, sorted.
#pragma once
#include "engine/media/render/Drawable.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/Sprite.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World units; zero keeps the sprite's own size (texels / pixelsPerUnit). Sliced drawing
    // stretches the middle and keeps the borders.
    Vec2 size{0, 0};

    // Shows a shape `worldSize` units large, rasterised at the main camera's pixel density so it
    // stays crisp (the def's width and height are replaced). A sharp box of one colour or of an
    // up-down gradient with nothing around it is not rasterised: it is drawn as a quad with its
    // colours at the corners (a backdrop would otherwise keep megabytes of texels), and `sprite`
    // stays empty (a sprite set later is drawn instead).
    void SetShape(ShapeDef def, Vec2 worldSize);
    const ShapeDef* shape() const { return hasShape_ ? &shape_ : nullptr; }

    // The drawn size in world units (before the transform's scale).
    Vec2 drawnSize() const;
    // The content box in local units (pivot at the origin).
    Rect localBounds() const;

    void Draw(DrawContext& ctx) override;

    bool GetTweenColor(Color& c) const override {
        c = color;
        return true;
    }
    void SetTweenColor(const Color& c) override { color = c; }
    bool GetTweenAlpha(float& a) const override {
        a = color.a;
        return true;
    }
    void SetTweenAlpha(float a) override { color.a = a; }
    void Inspect(Inspector& in) const override;

private:
    // The sprite to draw for a quad `pixelsW` x `pixelsH` output pixels large (see the .cpp).
    const Sprite& Shown(const Renderer& renderer, float pixelsW, float pixelsH);

    void DrawPlainBox(DrawContext& ctx) const;

    ShapeDef shape_;
    bool hasShape_ = false;
    bool plainBox_ = false;  // shape_ is drawn as a coloured quad
    // A copy of a shape sprite at the size it has shown on screen for a while.
    std::shared_ptr<Sprite> screenSprite_;
    std::weak_ptr<Sprite> screenBase_;  // the sprite it was made from
    int pendingW_ = 0, pendingH_ = 0;   // output pixels it has shown at, for `pendingDraws_` draws
    int pendingDraws_ = 0;
};

}  // namespace eng
