// Filling and drawing the backdrop. Rows blend straight from the top colour to the bottom one,
// as the shape rasteriser blends a vertical gradient.
#include "home/GradientBackdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/render/Renderer.h"

namespace home {

namespace {

// Builds the pixels on the CPU, one colour per row. Both sizes must be at least 1, which DrawUi
// ensures.
std::shared_ptr<eng::Texture> Fill(int w, int h, eng::Color top, eng::Color bottom) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Samples at the row's centre: 4 rows give 0.125, 0.375, 0.625 and 0.875.
        const float t = h > 1 ? (static_cast<float>(y) + 0.5f) / static_cast<float>(h) : 0.5f;
        const eng::Rgba8 c = eng::Rgba8::From(eng::Lerp(top, bottom, t));
        uint8_t* row = &rgba[static_cast<size_t>(y) * static_cast<size_t>(w) * 4];
        for (int x = 0; x < w; ++x) {
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    auto tex = eng::Texture::FromRGBA(w, h, std::move(rgba));
    if (tex) tex->name = "HomeBackground";
    return tex;
}

}  // namespace

void GradientBackdrop::DrawUi(eng::UiDrawContext& ctx, const eng::UiItem& item) {
    eng::RectTransform* rt = rectTransform();
    if (!rt) return;
    const eng::Rect r = rt->rect();
    const eng::Color tint = drawColor(item.alpha);
    if (tint.a <= 0 || r.w <= 0 || r.h <= 0) return;
    eng::Vec2 q[4];  // top-left, top-right, bottom-right, bottom-left, in reference pixels
    ScreenQuad(item, r, q);
    const float scale = ctx.renderer.pixelScale();
    // Reference pixels times the scale give screen pixels, so 360 at scale 3 makes 1080. The floor
    // of 1 keeps a tiny rectangle from asking for an empty texture.
    const int w = std::max(1, static_cast<int>(std::lround((q[1].x - q[0].x) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround((q[3].y - q[0].y) * scale)));
    // Only the size is compared, so top and bottom have to be set before the first draw. A failed
    // fill leaves null and is tried again on the next draw.
    if (!texture_ || texture_->width() != w || texture_->height() != h) texture_ = Fill(w, h, top, bottom);
    if (!texture_) return;
    // The tint is applied here and not baked in, so a fade needs no refill.
    ctx.renderer.DrawQuad(texture_.get(), q, {0, 0}, {1, 1}, tint);
}

void GradientBackdrop::Inspect(eng::Inspector& in) const {
    in.Field("top", top);
    in.Field("bottom", bottom);
    in.Field("color", color);
}

}  // namespace home
