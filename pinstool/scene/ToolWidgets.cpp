// Panels, labels and buttons of the tool.
#include "pinstool/scene/ToolWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"

namespace pinstool {

using eng::Color;
using eng::GameObject;

namespace {
// Builds the tool's panels, labels and buttons as engine objects under a given parent. UiBox
// creates and places the object, and the other builders add their components to it; a button also
// gets a child label from MakeLabel. Outline colours are derived from the fill by Darker, which
// scales red, green and blue and keeps alpha.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
}  // namespace

eng::RectTransform* UiBox(eng::Engine& e, const std::string& name, GameObject* parent, UiPlace place) {
    GameObject* go = e.CreateObject(name, parent);
    auto* rt = go->AddComponent<eng::RectTransform>();
    rt->SetAnchor({0, 1});  // the parent's top left, so centres read as screen points
    rt->SetSizeDelta(place.size);
    // The place counts y downwards and the anchored position counts it upwards, hence the sign
    // change: centre (100, 40) becomes (100, -40).
    rt->SetAnchoredPosition({place.centre.x, -place.centre.y});
    return rt;
}

GameObject* MakePanel(eng::Engine& e, const std::string& name, GameObject* parent, UiPlace place,
                      Color fill) {
    GameObject* go = &UiBox(e, name, parent, place)->gameObject();
    auto* image = go->AddComponent<eng::Image>();
    eng::ShapeDef card = eng::ShapeDef::RoundedRect(place.size.x, place.size.y, 28, fill);
    card.name = name;
    card.outlineWidth = 2;
    // A white fill gives an outline of 0.8 grey at 0.9 alpha.
    card.outlineColor = Darker(fill, 0.8f).WithAlpha(0.9f);
    card.shadowBlur = 10;
    card.shadowOffset = {0, -4};
    card.shadowColor = Color(0.1f, 0.15f, 0.3f, 0.18f);
    image->SetShape(card);
    image->raycastTarget = false;
    return go;
}

eng::Text* MakeLabel(eng::Engine& e, const std::string& name, GameObject* parent, UiPlace place,
                     const std::string& text, float fontSize, Color colour, eng::TextAnchor alignment) {
    GameObject* go = &UiBox(e, name, parent, place)->gameObject();
    auto* t = go->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = colour;
    t->alignment = alignment;
    return t;
}

GameObject* MakeButton(eng::Engine& e, const std::string& name, GameObject* parent, UiPlace place,
                       const std::string& label, Color fill, std::function<void()> onClick) {
    GameObject* go = &UiBox(e, name, parent, place)->gameObject();
    auto* image = go->AddComponent<eng::Image>();
    eng::ShapeDef pill = eng::ShapeDef::Pill(place.size.x, place.size.y, fill);
    pill.name = name;
    pill.lipHeight = 8;
    pill.bevelWidth = 5;
    pill.bevelLight = 0.25f;
    pill.shadowBlur = 8;
    pill.shadowOffset = {0, -4};
    pill.shadowColor = Color(0.1f, 0.15f, 0.3f, 0.25f);
    image->SetShape(pill);
    auto* button = go->AddComponent<eng::Button>();
    // The shift of 4 is half the lip height of 8, so part of the lip stays visible while pressed.
    button->pressedOffset = {0, -4};  // down onto the lip
    button->onClick.AddListener(std::move(onClick));
    // The label's place is relative to the button, not the screen. A 200 by 80 button gets a label
    // centred at (100, 38), 2 above the middle, and 176 by 64 in size.
    eng::Text* text = MakeLabel(
        e, "Label", go, {{place.size.x / 2, place.size.y / 2 - 2}, {place.size.x - 24, place.size.y - 16}},
        label, 44, Color::White());
    text->outlineWidth = 4;
    text->outlineColor = Darker(fill, 0.55f).WithAlpha(0.95f);
    // With wrapping off, a long caption stays on one line and is fitted by shrinking, but not
    // below size 30.
    text->bestFit = true;
    text->minFontSize = 30;
    text->wrap = false;
    return go;
}

}  // namespace pinstool
