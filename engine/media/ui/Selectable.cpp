// Press state and tint of pressable widgets.
#include "engine/media/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace eng {

// Turns presses and the interactable flag into a tint on the target graphic. The pointer handlers
// update their flags before calling ApplyState, where disabled wins over pressed, and OnDisable
// clears both flags so no press is left over.
Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::ApplyState() {
    Graphic* g = graphic();
    if (!g) return;
    g->SetStateTint(!interactable ? disabledColor : pressed() ? pressedColor : normalColor);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    down_ = inside_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    down_ = false;
    ApplyState();
}

void Selectable::OnDisable() {
    down_ = inside_ = false;
    ApplyState();
}

}  // namespace eng
