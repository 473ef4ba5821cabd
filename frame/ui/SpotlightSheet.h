// A tutorial's dim sheet with a lit square hole, drawn as coloured triangles: the soft edge is a
// colour ramp between two squares, so it stays smooth at any scale the tutorial tweens it to (a
// stretched texture showed its few texels as flat bands when lit wide).
#pragma once
#include "engine/media/ui/Graphic.h"

namespace frame::ui {

class SpotlightSheet : public eng::Graphic {
public:
    float holeSize = 136;  // the lit square's side, local units
    float softness = 14;   // width of the ramp from lit to dim, centred on the hole's edge
    // `color` is the dim; the sheet covers the element's rectangle.

    void DrawUi(eng::UiDrawContext& ctx, const eng::UiItem& item) override;
    void Inspect(eng::Inspector& in) const override;
};

}  // namespace frame::ui
