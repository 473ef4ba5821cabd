// The hub's full-screen backdrop: a top-to-bottom blend of two colours. It is filled row by row
// into an opaque texture of the size it shows in screen pixels, so drawing it is a plain copy
// (no blend, no stretch), and making it costs a fill instead of rasterising a shape of the whole
// screen (8 MB of texels at the phone's 1080 x 1920). Remade when the screen size changes.
#pragma once

#include <memory>

#include "engine/media/render/Texture.h"
#include "engine/media/ui/Graphic.h"

namespace home {

class GradientBackdrop : public eng::Graphic {
public:
    eng::Color top = eng::Color::White();
    eng::Color bottom = eng::Color::White();

    void DrawUi(eng::UiDrawContext& ctx, const eng::UiItem& item) override;
    void Inspect(eng::Inspector& in) const override;

private:
    std::shared_ptr<eng::Texture> texture_;
};

}  // namespace home
