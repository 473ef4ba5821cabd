// Round icons on the kit's icon button.
#include "home/HomeWidgets.h"

#include "engine/core/GameObject.h"

namespace home {

namespace ui = frame::ui;

// Takes the side from the place's height, so the picture stays square in a wider place. It is
// raised by an eighteenth of the side, about 7.8 units for 140.
eng::Button* MakeRoundIcon(eng::Engine& e, eng::GameObject* parent, const RoundIconDef& def) {
    eng::Button* b = ui::MakeIconButton(
        e, parent, {.name = def.name, .place = def.place, .fill = def.fill, .onClick = def.onClick});
    const float side = def.place.size.y;
    eng::RectTransform* face =
        ui::Rect(e, "Picture", &b->gameObject(), ui::kCentre, {0, side / 18}, {side, side});
    art::AddLayers(e, &face->gameObject(), def.picture);
    return b;
}

// The button needs a RectTransform. The bar uses its shorter side and the same lift as
// MakeRoundIcon, which keeps it centred on the picture.
eng::GameObject* MakeCrossMark(eng::Engine& e, eng::GameObject* button, const std::string& name) {
    const eng::Vec2 size = button->GetComponent<eng::RectTransform>()->sizeDelta();
    const float side = std::min(size.x, size.y);
    eng::RectTransform* r = ui::Rect(e, name, button, ui::kCentre, {0, side / 18}, {side, side});
    ui::Shape(&r->gameObject(), art::CrossBar(side));
    return &r->gameObject();
}

}  // namespace home
