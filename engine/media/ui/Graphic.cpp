// Graphic basics: its RectTransform and rectangle hit test.
#include "engine/media/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace eng {

void Graphic::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Graphic::ScreenQuad(const UiItem& item, const Rect& r, Vec2 out[4]) {
    out[0] = item.xf.Map({r.x, r.y + r.h});
    out[1] = item.xf.Map({r.x + r.w, r.y + r.h});
    out[2] = item.xf.Map({r.x + r.w, r.y});
    out[3] = item.xf.Map({r.x, r.y});
}

bool Graphic::HitTest(Vec2 p, const UiItem& item) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Vec2 q[4];
    ScreenQuad(item, rt->rect(), q);
    // Inside a convex quad: the same side of every edge, whichever way it winds.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = q[i], b = q[(i + 1) % 4];
        float cr = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::abs(cr) < 1e-6f) continue;
        int s = cr > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return sign != 0;
}

}  // namespace eng
