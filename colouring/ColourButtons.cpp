/*
 * Makes the round colour buttons of the bottom bar and keeps their look in step with the game. A
 * button is created blank, then given its number, colours and click handler, and after that
 * updated as the regions of its colour are filled in. The three steps share no variables; they
 * find the parts by child position, with the remaining disc at 0, the number at 1 and the tick
 * inside the number. Changing that order in one function breaks the others.
 */
#include "colouring/ColourButtons.h"

#include "colouring/rules/ColourMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"

namespace colouring {

namespace {
eng::Color ToColor(RgbaF c) { return {c.r, c.g, c.b, c.a}; }

eng::RectTransform* Child(eng::Engine& e, const char* name, eng::GameObject* parent, eng::Vec2 size) {
    eng::GameObject* go = e.CreateObject(name, parent);
    auto* rt = go->AddComponent<eng::RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}
}  // namespace

eng::Button* CreateColourButton(eng::Engine& e, eng::GameObject* parent, eng::Vec2 pos) {
    eng::RectTransform* rt = Child(e, "ColourButton", parent, {kColourButtonSize, kColourButtonSize});
    rt->SetAnchor({0, 0.5f});  // laid out from the list's left end
    rt->SetAnchoredPosition(pos);
    eng::ShapeDef disc = eng::ShapeDef::Circle(kColourButtonSize, eng::Color::White());
    disc.outlineWidth = 6;
    disc.outlineColor = eng::Color(0, 0, 0, 0.35f);
    disc.shadowBlur = 10;
    disc.shadowOffset = {0, -6};
    auto* img = rt->gameObject().AddComponent<eng::Image>();
    img->SetShape(disc);
    auto* btn = rt->gameObject().AddComponent<eng::Button>();
    // Child 0: the remaining-regions fill, a lighter disc emptied clockwise as regions are coloured.
    eng::RectTransform* fill =
        Child(e, "Remaining", &rt->gameObject(), {kColourButtonSize - 40, kColourButtonSize - 40});
    auto* fi = fill->gameObject().AddComponent<eng::Image>();
    fi->SetShape(eng::ShapeDef::Circle(kColourButtonSize - 40, eng::Color::White()));
    fi->type = eng::ImageType::Filled;
    fi->fillMethod = eng::FillMethod::Radial360;
    fi->raycastTarget = false;
    // Child 1: the number; its child 0 the tick shown when the colour is finished.
    eng::RectTransform* num = Child(e, "Number", &rt->gameObject(), {kColourButtonSize, kColourButtonSize});
    auto* t = num->gameObject().AddComponent<eng::Text>();
    t->fontSize = 52;
    t->wrap = false;
    t->outlineWidth = 4;
    eng::RectTransform* tick = Child(e, "Tick", &num->gameObject(), {72, 72});
    eng::ShapeDef check = eng::ShapeDef::Circle(72, eng::Color::White());
    check.kind = eng::ShapeKind::Polygon;
    check.points = {{-30, 2}, {-18, 14}, {-8, 2}, {22, 30}, {34, 18}, {-8, -24}};
    auto* ti = tick->gameObject().AddComponent<eng::Image>();
    ti->SetShape(check);
    ti->raycastTarget = false;
    tick->gameObject().SetActive(false);
    return btn;
}

// The number comes from the button's place among its siblings, so the button must already be in
// its final position. The third child, for example, is named and labelled "2". Inserting or moving
// siblings later leaves the old numbers standing.
void ChangeButtonStats(eng::Button& button, RgbaF colour, std::function<void()> onClick) {
    eng::GameObject& go = button.gameObject();
    const int index = go.GetSiblingIndex();
    go.name = std::to_string(index);
    if (auto* img = go.GetComponent<eng::Image>()) img->color = ToColor(colour);
    eng::GameObject* fill = go.childCount() > 0 ? go.GetChild(0) : nullptr;
    if (fill)
        if (auto* fi = fill->GetComponent<eng::Image>())
            fi->color = ToColor(ChangeColorBrightness(colour, 0.5f));
    // Old handlers are dropped first, so setting up a button again does not make one click act
    // twice. An empty `onClick` leaves it without a handler.
    button.onClick.RemoveAllListeners();
    if (onClick) button.onClick.AddListener(std::move(onClick));
    if (go.childCount() < 2) return;
    eng::GameObject& num = *go.GetChild(1);
    // Bright colours get black digits and tick, others white; a brightness exactly at the limit
    // counts as not bright.
    const bool bright = GetBrightnessValue(colour) > kBrightButton;
    if (auto* t = num.GetComponent<eng::Text>()) {
        t->text = std::to_string(index);
        t->color = bright ? eng::Color::Black() : eng::Color::White();
        t->outlineColor = bright ? eng::Color(1, 1, 1, 0.6f) : eng::Color(0, 0, 0, 0.45f);
    }
    if (num.childCount() > 0)
        if (auto* ti = num.GetChild(0)->GetComponent<eng::Image>())
            ti->color = bright ? eng::Color::Black() : eng::Color::White();
}

void SetButtonRemaining(eng::Button& button, float fill) {
    eng::GameObject& go = button.gameObject();
    if (go.childCount() < 2) return;
    if (auto* fi = go.GetChild(0)->GetComponent<eng::Image>()) fi->fillAmount = fill;
    eng::GameObject& num = *go.GetChild(1);
    const bool done = fill <= 0;
    // Only the text component is switched off, because the tick is a child of the number's object
    // and would vanish if that object were deactivated. At 0.25 a quarter of the disc and the
    // number show; at 0 the tick replaces the number.
    if (auto* t = num.GetComponent<eng::Text>()) t->SetEnabled(!done);
    if (num.childCount() > 0) num.GetChild(0)->SetActive(done);
}

}  // namespace colouring
