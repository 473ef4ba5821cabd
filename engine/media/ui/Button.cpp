// Button clicks.
#include "engine/media/ui/Button.h"

namespace eng {

// Invokes the click listeners only while the button is interactable and active, and reports its
// state to an inspector.
void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::Inspect(Inspector& in) const {
    in.Field("interactable", interactable);
    in.Field("pressed", pressed());
    in.Field("listeners", onClick.listenerCount());
}

}  // namespace eng
