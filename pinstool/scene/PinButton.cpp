// A pin's tap: report it, then a small punch so the author sees which pin took it.
#include "pinstool/scene/PinButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "pinstool/scene/PinLook.h"

namespace pinstool {

void PinButton::OnPointerClick(const eng::PointerEvent&) {
    if (!onPressed) return;
    eng::GameObject* go = &gameObject();
    // Copies first: the handler may rebuild the board and destroy this pin.
    const std::string name = go->name;
    const eng::Vec2 position = go->transform().position().xy();
    eng::Tweens::Kill(go, true);
    eng::Tweens::PunchScale(go, {0.3f, 0.3f, 0}, 0.25f, 8, 0.6f);
    onPressed(name, position);
}

void PinButton::Inspect(eng::Inspector& in) const {
    in.Field("number", number);
    in.Raw()["colour"] = ColourJson(tint);
}

}  // namespace pinstool
