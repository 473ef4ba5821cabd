// The bubble's face flips at the press, not at the end of its animation, so a finger that slides
// back over it on the same face does nothing.
#include "popit/Pop.h"

#include "engine/core/Inspector.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/EventSystem.h"
#include "popit/PopitGame.h"
#include "popit/rules/PopitRules.h"

namespace popit {

// Fills only the references that are still empty, so ones set beforehand are kept.
void Pop::Start() {
    if (!gameController) gameController = PopitGame::instance;
    if (!renderer) renderer = gameObject().GetComponent<eng::MeshRenderer3D>();
}

bool Pop::CanPress() const {
    PopitGame* g = gameController.Get();
    return g && g->canPop && side == g->side;
}

void Pop::OnPointerDown(const eng::PointerEvent&) {
    eng::EventSystem* es = eng::EventSystem::current();
    if (es && es->currentSelectedGameObject()) return;
    // Accepts the event only in the frame the pointer went down.
    if (!engine().input().GetPointerDown()) return;
    if (CanPress()) BlendAnim();
}

// No new press is needed here: a finger sliding across the toy pops each bubble it enters that
// CanPress allows.
void Pop::OnPointerEnter(const eng::PointerEvent&) {
    if (CanPress()) BlendAnim();
}

void Pop::BlendAnim() {
    ++presses;
    if (PopitGame* g = gameController.Get()) g->popSound();
    // The weight at the moment of the press is kept as the start that PopAnimation blends from.
    weight = renderer ? renderer->GetBlendShapeWeight(0) : 0;
    eng::Ref<Pop> self(this);
    eng::Tweens::Value(0, 100, 0.45f,
                       [self](float v) {
                           if (self) self->PopAnimation(v);
                       })
        .SetEase(eng::Ease::OutBounce)
        .OnComplete([self] {
            if (self) self->OnAnimationComplete();
        });
    // With `side` and the game's side both 1, this makes it -1, so CanPress refuses the bubble
    // during the 0.45 s animation and afterwards, until the game's side changes.
    side = -side;
}

void Pop::PopAnimation(float amount) {
    if (renderer) renderer->SetBlendShapeWeight(0, rules::PressWeight(weight, side, amount));
}

void Pop::OnAnimationComplete() {
    PopitGame* g = gameController.Get();
    if (!g) return;
    // Counted when the animation ends, so the total lags behind `presses` while bubbles are still
    // moving.
    g->PopBubbles(g->PopBubbles() + 1);
}

void Pop::Inspect(eng::Inspector& in) const {
    in.Field("side", side);
    in.Field("group", group);
    in.Field("presses", presses);
    in.Field("weight", renderer ? renderer->GetBlendShapeWeight(0) : 0.0f);
}

}  // namespace popit
