// A texture shown as is in a UI rectangle (photos, generated pictures, camera captures).
#pragma once
#include <memory>

#include "engine/media/render/Texture.h"
#include "engine/media/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;  // empty: a plain rectangle in `color`
    // The part of the texture shown, fractions with (0, 0) at the bottom left; kept within 0..1
    // (the renderer does not repeat textures).
    Rect uvRect{0, 0, 1, 1};

    void DrawUi(UiDrawContext& ctx, const UiItem& item) override;
    void Inspect(Inspector& in) const override;
};

}  // namespace eng
