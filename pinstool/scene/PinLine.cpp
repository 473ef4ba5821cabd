// The casing follows the line's points every frame; the arrow sits halfway along its last segment.
#include "pinstool/scene/PinLine.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/render/SpriteRenderer.h"
#include "pinstool/scene/PinLook.h"

namespace pinstool {

using eng::Vec3;

// The line is made fully opaque whatever the alpha of `c`. Gradient and end colours are set
// together so that they agree whichever one is read.
void SetSolidGradient(eng::LineRenderer& line, colour c) {
    const eng::Color solid = eng::Color::RGB8(c.r, c.g, c.b, 255);
    line.colorGradient = eng::Gradient(solid, solid);
    line.startColor = line.endColor = solid;
}

colour LineColour(const eng::LineRenderer& line) {
    const eng::Color c = line.ColorAt(0);
    return ColourFromFloats(c.r, c.g, c.b, c.a);
}

// Looked up on each call and null when the object has no LineRenderer, so callers check it.
eng::LineRenderer* PinLine::line() const { return gameObject().GetComponent<eng::LineRenderer>(); }

void PinLine::Awake() {
    eng::Engine& e = engine();
    eng::GameObject* casing = e.CreateObject("Casing", &gameObject());
    auto* cr = casing->AddComponent<eng::LineRenderer>();
    // The extra 0.014 shows as a rim of 0.007 on each side of the line.
    cr->startWidth = cr->endWidth = kLineWidth + 0.014f;
    cr->startColor = cr->endColor = eng::Color(0.1f, 0.13f, 0.25f, 0.35f);
    cr->numCapVertices = 6;
    casing_ = eng::Ref<eng::LineRenderer>(cr);

    eng::GameObject* arrow = e.CreateObject("Arrow", &gameObject());
    auto* sr = arrow->AddComponent<eng::SpriteRenderer>();
    sr->SetShape(LineArrowShape(), {arrowSize, arrowSize});
    // Hidden until LateUpdate finds a segment to put it on.
    arrow->SetActive(false);
    arrow_ = eng::Ref<eng::GameObject>(arrow);
}

// Takes three orders in a row: casing at `base`, line above it, arrow on top. MakeLine spaces its
// bases by the same three, so a fourth layer here needs a wider step there.
void PinLine::SetSortingBase(int base) {
    if (eng::LineRenderer* cr = casing_.Get()) cr->sortingOrder = base;
    if (eng::LineRenderer* l = line()) l->sortingOrder = base + 1;
    if (eng::GameObject* a = arrow_.Get())
        if (auto* sr = a->GetComponent<eng::SpriteRenderer>()) sr->sortingOrder = base + 2;
}

// Casing and arrow are derived from the line's points on each call, so code that changes a line
// only has to edit the LineRenderer's positions.
void PinLine::LateUpdate() {
    eng::LineRenderer* l = line();
    if (!l) return;
    if (eng::LineRenderer* cr = casing_.Get()) cr->positions = l->positions;
    eng::GameObject* a = arrow_.Get();
    if (!a) return;
    const auto& p = l->positions;
    // Two points at the same spot give no direction to turn the arrow to, so a last segment of
    // almost no length hides it, as does a line with fewer than two points.
    const bool drawn = p.size() >= 2 && (p.back() - p[p.size() - 2]).Length() > 1e-4f;
    a->SetActive(drawn);
    if (!drawn) return;
    const Vec3 from = p[p.size() - 2], to = p.back();
    // For a segment running right, atan2 gives 0 and the arrow turns by -90 degrees, from up to
    // right; for one running up, 90 - 90 leaves it unturned.
    a->transform().SetPosition((from + to) * 0.5f);
    // The triangle's first corner points up; turn it along the segment.
    a->transform().SetAngle(std::atan2(to.y - from.y, to.x - from.x) * eng::kRad2Deg - 90.0f);
    if (auto* sr = a->GetComponent<eng::SpriteRenderer>()) sr->color = l->ColorAt(1);
}

void PinLine::Inspect(eng::Inspector& in) const {
    if (const eng::LineRenderer* l = line()) {
        in.Field("positions", l->positions);
        in.Raw()["colour"] = ColourJson(LineColour(*l));
    }
}

}  // namespace pinstool
