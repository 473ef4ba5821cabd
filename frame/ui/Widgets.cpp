// Shapes, labels and buttons of the kit.
#include "frame/ui/Widgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "frame/ui/Looks.h"
#include "frame/ui/Palette.h"

namespace frame::ui {

using namespace eng;

// Adds a new Image on each call. The flag is set after the shape, and it is the only difference
// from TouchShape.
Image* Shape(GameObject* go, const ShapeDef& def) {
    auto* img = go->AddComponent<Image>();
    img->SetShape(def);
    img->raycastTarget = false;
    return img;
}

Image* TouchShape(GameObject* go, const ShapeDef& def) {
    auto* img = go->AddComponent<Image>();
    img->SetShape(def);
    img->raycastTarget = true;
    return img;
}

Text* Label(GameObject* go, const std::string& text, float size, Color outline, float outlineWidth) {
    TextDef def;
    def.fontSize = size;
    def.wrap = false;
    // Only a negative width picks the default: size 60 gives 6 and size 56 gives 4, while an
    // explicit 0 is kept as 0.
    def.outlineWidth = outlineWidth >= 0 ? outlineWidth : (size >= 60 ? 6 : 4);
    def.outlineColor = outline;
    return Label(go, text, def);
}

Text* Label(GameObject* go, const std::string& text, const TextDef& def) {
    auto* t = go->AddComponent<Text>();
    t->Apply(def);
    t->text = text;
    return t;
}

TextDef BodyText(float size) {
    TextDef def;
    def.fontSize = size;
    def.color = palette::kInkSoft;
    def.wrap = true;
    return def;
}

TextDef FittedLine(float size, float outlineWidth, Color outline) {
    TextDef def;
    def.fontSize = size;
    def.wrap = false;
    def.bestFit = true;
    // Size 56 may shrink to 33.6 before the text stops fitting.
    def.minFontSize = size * 0.6f;
    def.outlineWidth = outlineWidth;
    def.outlineColor = outline;
    return def;
}

Color ButtonFill(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Go:
            return palette::kGo;
        case ButtonKind::Advert:
            return palette::kAdvert;
        case ButtonKind::Secondary:
            return palette::kSecondary;
        case ButtonKind::GiveUp:
            return palette::kGiveUp;
    }
    // Reached only by a value outside the enum, since each named kind returns above.
    return palette::kGo;
}

Button* MakeButton(Engine& e, GameObject* parent, const ButtonDef& def) {
    const Color fill = def.fill.value_or(ButtonFill(def.kind));
    const Vec2 size = def.place.size;
    RectTransform* rt = Rect(e, def.name, parent, def.place);
    GameObject* go = &rt->gameObject();
    TouchShape(go, ButtonShape(size.x, size.y, fill, def.lipHeight, def.cornerRadius));
    auto* btn = go->AddComponent<Button>();
    // Negative because canvas y points up and the face has to move down.
    btn->pressedOffset = {0, -def.pressedDrop};
    if (def.onClick) btn->onClick.AddListener(def.onClick);
    // The label sits on the face, above the lip; its outline is the fill's dark tone.
    const float lip = def.lipHeight / 2;
    // Raised by half the lip so the text centres on the visible face. The default 520 x 150 button
    // with a 14 lip gives a 480 x 120 box, 7 up; the height never falls below the font size.
    RectTransform* label =
        Rect(e, "Label", go, kCentre, {0, lip}, {size.x - 40, std::max(size.y - 30, def.fontSize)});
    Label(&label->gameObject(), def.text,
          FittedLine(def.fontSize, 5, palette::Darken(fill, 0.55f).WithAlpha(0.95f)));
    return btn;
}

Button* MakeIconButton(Engine& e, GameObject* parent, const IconButtonDef& def) {
    ButtonDef b;
    b.name = def.name;
    b.place = def.place;
    b.text = def.glyph;
    b.kind = def.kind;
    b.fill = def.fill;
    // Scales with the button up to a cap: height 120 gives a font of 60 and a lip of 13.3, while
    // 128 and above stay at 64 and 14.
    b.fontSize = std::min(def.place.size.y * 0.5f, 64.0f);
    b.lipHeight = std::min(14.0f, def.place.size.y / 9);
    b.onClick = def.onClick;
    Button* btn = MakeButton(e, parent, b);
    if (def.icon) {
        // The smaller side is used for both, so an 80 x 60 icon gets a 60 x 60 box.
        const float side = std::min(def.icon->width, def.icon->height);
        RectTransform* icon =
            Rect(e, "Icon", &btn->gameObject(), kCentre, {0, b.lipHeight / 2}, {side, side});
        // Shape, not TouchShape, so a tap on the icon still reaches the button's face.
        Shape(&icon->gameObject(), *def.icon);
    }
    return btn;
}

void PopIn(GameObject* go, float duration) {
    // Set before the tween starts, since the tween runs from the current scale. It ends at 1
    // whatever scale the object had before.
    go->transform().SetLocalScale(Vec3{0, 0, 1});
    Tweens::Scale(go, Vec3{1, 1, 1}, duration).SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace frame::ui
