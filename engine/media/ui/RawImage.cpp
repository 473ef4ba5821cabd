// RawImage drawing.
#include "engine/media/ui/RawImage.h"

#include "engine/media/render/Renderer.h"

namespace eng {

// Draws the texture, or a flat rectangle when there is none, as one tinted quad, and draws nothing
// when the tint is fully clear or the rectangle has no area.
void RawImage::DrawUi(UiDrawContext& ctx, const UiItem& item) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color tint = drawColor(item.alpha);
    Rect r = rt->rect();
    if (tint.a <= 0 || r.w <= 0 || r.h <= 0) return;
    float u0 = Clamp01(uvRect.x), u1 = Clamp01(uvRect.x + uvRect.w);
    // uvRect counts up from the bottom while v counts down from the top: y 0 with h 0.25 gives
    // vTop 0.75 and vBottom 1.
    float vTop = Clamp01(1 - (uvRect.y + uvRect.h)), vBottom = Clamp01(1 - uvRect.y);
    Vec2 q[4];
    ScreenQuad(item, r, q);
    ctx.renderer.DrawQuad(texture.get(), q, {u0, vTop}, {u1, vBottom}, tint);
}

void RawImage::Inspect(Inspector& in) const {
    in.Field("texture", texture ? texture->name : std::string());
    in.Field("color", color);
    in.Field("uvRect", std::vector<float>{uvRect.x, uvRect.y, uvRect.w, uvRect.h});
    in.Field("raycastTarget", raycastTarget);
}

}  // namespace eng
