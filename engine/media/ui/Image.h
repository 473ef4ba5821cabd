// A UI image: a sprite or a procedural shape, tinted, simple / nine-sliced / filled.
//
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
// 1 right, 2 top, 3 left. Shapes are rasterised at the rectangle's size on the canvas (scale
// tweens stretch the texture instead of redrawing it); a box whose middle repeats along a
// direction is rasterised with a short middle there and drawn sliced, with the same pixels.
#pragma once
#include <memory>

#include "engine/media/render/QuadGeometry.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/Sprite.h"
#include "engine/media/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };

// Texels of a shortened shape raster's stretchable middle: several, so filtering at the seams
// reads only copies of the same column or row.
inline constexpr float kSliceMiddle = 8;
// How many face texels each side keeps when `d` (its size in texels) is rasterised short along x
// and y (then kSliceMiddle long between them), 0 for a direction that cannot be: every column (row)
// between the kept sides of the full raster is the same, so the short one drawn sliced shows the
// same pixels. A direction is shortened only where that saves most of the raster.
Vec2 ShortRasterSides(const ShapeDef& d);
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;  // 0..1, used when type is Filled
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Shows a shape instead of the sprite (its width and height follow the rectangle).
    void SetShape(const ShapeDef& def);
    void ClearShape() { hasShape_ = false; }
    const ShapeDef* shape() const { return hasShape_ ? &shape_ : nullptr; }
    // What the image shows by name: the shape's or the sprite's.
    std::string spriteName() const;

    void DrawUi(UiDrawContext& ctx, const UiItem& item) override;

    bool GetTweenFill(float& f) const override {
        f = fillAmount;
        return true;
    }
    void SetTweenFill(float f) override { fillAmount = f; }
    void Inspect(Inspector& in) const override;

private:
    // `mayShorten`: a box that repeats along a direction may be rasterised short there (sliceX_, sliceY_).
    std::shared_ptr<Sprite> SpriteFor(const Rect& rect, float pixelScale, float rasterScale = 1,
                                      bool mayShorten = false);
    void BuildRadial(LocalMesh& mesh, const Rect& full, const Rect& content, const UvRect& uv) const;
    ShapeDef shape_;
    bool hasShape_ = false;
    ShapeDef rasterDef_;
    std::shared_ptr<Sprite> rasterSprite_;
    // When the raster is shortened: the full shape's size and the face texels kept at each side
    // (0 where that direction is not shortened).
    Vec2 rasterFull_;
    float sliceX_ = 0, sliceY_ = 0;
};

}  // namespace eng
