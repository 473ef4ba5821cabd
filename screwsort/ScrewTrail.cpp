// Ghost-dot trail.
#include "screwsort/ScrewTrail.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace screwsort::scene {

namespace {
// Draws a fading tail by showing dots at an object's recent positions. While emitting, LateUpdate
// puts the current position at the front of history_ and trims the back; afterwards it drops one
// entry a frame until the tail is gone. The dots are created on the first emitting frame and then
// reused, ghost i standing at history entry i + 1.
eng::ShapeDef TrailDot() {
    eng::ShapeDef d = eng::ShapeDef::Circle(64, eng::Color::White());
    d.name = "TrailDot";
    d.fill = eng::ShapeFill::RadialGradient;
    d.color2 = eng::Color(1, 1, 1, 0.15f);
    return d;
}
}  // namespace

// A live root_ marks the pool as built, so length and width are read once here and later changes
// do not resize it.
void ScrewTrail::EnsureGhosts() {
    if (root_) return;
    eng::GameObject* root = engine().CreateObject(gameObject().name + " Trail");
    root_ = root;
    for (int i = 0; i < length; ++i) {
        eng::GameObject* g = engine().CreateObject("Ghost", root);
        auto* sr = g->AddComponent<eng::SpriteRenderer>();
        sr->SetShape(TrailDot(), {width, width});
        sr->sortingLayerName = "Effects";
        // Older ghosts sort lower, so the dots nearest the head are drawn on top.
        sr->sortingOrder = -10 - i;
        g->SetActive(false);
        ghosts_.push_back(sr);
    }
}

void ScrewTrail::LateUpdate() {
    if (emitting) {
        EnsureGhosts();
        history_.push_front(transform().position());
        while (static_cast<int>(history_.size()) > length) history_.pop_back();
    } else if (!history_.empty()) {
        history_.pop_back();  // the tail catches up with the screw once it stops emitting
    }
    for (std::size_t i = 0; i < ghosts_.size(); ++i) {
        eng::SpriteRenderer* sr = ghosts_[i].Get();
        if (!sr) continue;
        // The newest point sits under the head; skip it so the trail starts behind the screw.
        const std::size_t at = i + 1;
        const bool on = at < history_.size();
        if (sr->gameObject().activeSelf() != on) sr->gameObject().SetActive(on);
        if (!on) continue;
        // Falls from 1 at the first ghost towards 0. With ten ghosts, i = 5 gives k = 0.5, hence
        // scale 0.675 and alpha 0.275 for an opaque start colour.
        const float k = 1.0f - static_cast<float>(i) / static_cast<float>(ghosts_.size());
        sr->transform().SetPosition(history_[at]);
        sr->transform().SetLocalScale(0.35f + 0.65f * k);
        sr->color = startColor.WithAlpha(0.55f * k * startColor.a);
    }
}

void ScrewTrail::OnDestroy() {
    if (root_) engine().Destroy(root_.Get());
}

void ScrewTrail::Inspect(eng::Inspector& in) const {
    in.Field("emitting", emitting);
    in.Field("startColor", startColor);
}

}  // namespace screwsort::scene
