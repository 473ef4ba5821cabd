// HUD building blocks in the app's look: white panels, bold outlined type, lipped pill buttons.
#include "screwsort/TorvixUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "screwsort/TorvixArt.h"

namespace screwsort::ui {

using eng::Color;
using eng::ShapeDef;

// Creates HUD objects in code and describes their shapes. Rect and Stretched make a child object
// and place it; Shape and Label then add one drawable to an object that already exists. PillButton
// joins these steps into a clickable whole. PanelShape, Backdrop and Ribbon only fill in a
// ShapeDef and touch no scene object, so a caller may adjust the result before using it, as
// BackdropLayer does with the alpha.
eng::RectTransform* Rect(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 anchor,
                         eng::Vec2 pos, eng::Vec2 size) {
    eng::GameObject* go = e.CreateObject(name, parent);
    auto* rt = go->AddComponent<eng::RectTransform>();
    rt->SetAnchor(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

eng::RectTransform* Stretched(eng::Engine& e, const std::string& name, eng::GameObject* parent) {
    eng::GameObject* go = e.CreateObject(name, parent);
    auto* rt = go->AddComponent<eng::RectTransform>();
    rt->Stretch();
    return rt;
}

eng::Image* Shape(eng::GameObject* go, const ShapeDef& def) {
    auto* img = go->AddComponent<eng::Image>();
    img->SetShape(def);
    img->raycastTarget = false;
    return img;
}

eng::Text* Label(eng::GameObject* go, const std::string& text, float size, Color outline,
                 float outlineWidth) {
    auto* t = go->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->outlineWidth = outlineWidth;
    t->outlineColor = outline;
    t->wrap = false;
    return t;
}

eng::Button* PillButton(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 pos,
                        eng::Vec2 size, Color fill, const std::string& text, std::function<void()> onClick) {
    // Anchored to the parent's centre, so pos is an offset from there.
    eng::RectTransform* rt = Rect(e, name, parent, {0.5f, 0.5f}, pos, size);
    ShapeDef pill = ShapeDef::Pill(size.x, size.y, fill);
    pill.fill = eng::ShapeFill::VerticalGradient;
    // The gradient runs from this lighter tint to the plain fill and replaces the flat colour
    // given to Pill.
    pill.color = art::Lighten(fill, 0.18f);
    pill.color2 = fill;
    pill.lipHeight = 14;
    pill.lipColor = art::Darken(fill, 0.35f);
    pill.bevelWidth = 8;
    pill.gloss = 0.3f;
    pill.shadowBlur = 12;
    pill.shadowOffset = {0, -8};
    // The image is added directly because Shape would switch raycastTarget off, and this one is
    // the button's touch surface.
    auto* img = rt->gameObject().AddComponent<eng::Image>();
    img->SetShape(pill);
    auto* btn = rt->gameObject().AddComponent<eng::Button>();
    btn->pressedOffset = {0, -6};
    // An empty onClick adds no listener, so one can still be attached to the returned button.
    if (onClick) btn->onClick.AddListener(std::move(onClick));
    // The label is 40 narrower and 30 lower than the pill, so 300 by 120 leaves 260 by 90. Its
    // lift of 7 is half the lip height.
    eng::RectTransform* label =
        Rect(e, "Label", &rt->gameObject(), {0.5f, 0.5f}, {0, 7}, {size.x - 40, size.y - 30});
    Label(&label->gameObject(), text, 56, art::Darken(fill, 0.55f).WithAlpha(0.95f), 5);
    return btn;
}

ShapeDef PanelShape(float w, float h) {
    ShapeDef d = ShapeDef::RoundedRect(w, h, 44, Color::Hex(0xfbfaff));
    d.name = "Panel";
    d.fill = eng::ShapeFill::VerticalGradient;
    d.color = Color::Hex(0xffffff);
    d.color2 = Color::Hex(0xe9e4ff);
    d.outlineWidth = 6;
    d.outlineColor = Color::Hex(0x6b55c9, 0.9f);
    d.shadowBlur = 24;
    d.shadowOffset = {0, -14};
    d.shadowColor = Color::Hex(0x0b0626, 0.45f);
    return d;
}

ShapeDef Backdrop() {
    ShapeDef d = ShapeDef::RoundedRect(108, 192, 0, Color::Hex(0x07031a, 0.66f));
    d.name = "Backdrop";
    return d;
}

eng::GameObject* BackdropLayer(eng::Engine& e, eng::GameObject* parent, const char* name, float alpha) {
    eng::RectTransform* rt = Stretched(e, name, parent);
    ShapeDef d = Backdrop();
    // Only the alpha changes; the dark tint from Backdrop stays.
    d.color.a = alpha;
    Shape(&rt->gameObject(), d);  // takes touches: nothing under a dialog can be tapped
    return &rt->gameObject();
}

// All tones derive from c, so one colour restyles the whole ribbon.
ShapeDef Ribbon(float w, float h, Color c) {
    ShapeDef d = ShapeDef::RoundedRect(w, h, 28, c);
    d.name = "Ribbon";
    d.fill = eng::ShapeFill::VerticalGradient;
    d.color = art::Lighten(c, 0.2f);
    d.color2 = art::Darken(c, 0.1f);
    d.lipHeight = 12;
    d.bevelWidth = 8;
    d.gloss = 0.3f;
    d.outlineWidth = 5;
    d.outlineColor = art::Darken(c, 0.45f);
    d.shadowBlur = 14;
    d.shadowOffset = {0, -8};
    return d;
}

void PopIn(eng::GameObject* go, float duration) {
    // Collapsed at once, so the panel isn't seen at full size before the tween begins. The tween
    // ends at scale 1, whatever scale the object had before.
    go->transform().SetLocalScale(eng::Vec3{0, 0, 1});
    eng::Tweens::Scale(go, eng::Vec3{1, 1, 1}, duration).SetEase(eng::Ease::OutBack).SetUnscaled();
}

}  // namespace screwsort::ui
