// Three nested squares about the rectangle's centre (the hole's inner and outer edge, the cover)
// joined by quads: alpha 0 inside, the dim colour from the outer edge out.
#include "frame/ui/SpotlightSheet.h"

#include <algorithm>
#include <vector>

#include "engine/core/Inspector.h"
#include "engine/media/render/Renderer.h"

namespace frame::ui {

using namespace eng;

void SpotlightSheet::DrawUi(UiDrawContext& ctx, const UiItem& item) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color dim = drawColor(item.alpha);
    const Rect r = rt->rect();
    if (dim.a <= 0 || r.w <= 0 || r.h <= 0) return;
    const Vec2 c = r.Center();
    const float cover = std::min(r.w, r.h) / 2;
    const float soft = std::max(0.0f, softness);
    const float inner = std::clamp(holeSize / 2 - soft / 2, 0.0f, cover);
    const float outer = std::clamp(holeSize / 2 + soft / 2, inner, cover);
    const Rgba8 lit = Rgba8::From(dim.WithAlpha(0)), dark = Rgba8::From(dim);
    // Squares 0..2, corners counter-clockwise from the bottom left; the lit middle is not drawn.
    const float half[3] = {inner, outer, cover};
    const Rgba8 tone[3] = {lit, dark, dark};
    const Vec2 unit[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<Vertex> v;
    for (int s = 0; s < 3; ++s)
        for (Vec2 u : unit) v.push_back({item.xf.Map(c + u * half[s]), tone[s], {0, 0}});
    std::vector<int> idx;
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 4; ++k) {
            const int a = s * 4 + k, b = s * 4 + (k + 1) % 4, a2 = a + 4, b2 = b + 4;
            idx.insert(idx.end(), {a, b, b2, a, b2, a2});
        }
    ctx.renderer.Draw(nullptr, v.data(), v.size(), idx.data(), idx.size());
}

void SpotlightSheet::Inspect(Inspector& in) const {
    in.Field("holeSize", holeSize);
    in.Field("softness", softness);
    in.Field("color", color);
    in.Field("raycastTarget", raycastTarget);
}

}  // namespace frame::ui
