// Backdrops, dialogs, the toast box and counters of the kit.
#include "frame/ui/Panels.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/media/ui/CanvasGroup.h"
#include "frame/ui/Looks.h"
#include "frame/ui/SpotlightSheet.h"

namespace frame::ui {

using namespace eng;

// Assembles the kit's larger pieces from Rect, Shape, TouchShape and Label. MakeDialog lays a
// backdrop and hands it to MakeDialogPanel, which adds the panel, then the optional ribbon and
// body, then the buttons at the heights ButtonColumn works out. Dialog layers take touches, while
// the spotlight, toast and counter let them through. The returned structs hold plain pointers into
// the object tree for callers to update later.
GameObject* MakeBackdrop(Engine& e, GameObject* parent, const BackdropDef& def) {
    GameObject* go = &Stretched(e, def.name, parent)->gameObject();
    TouchShape(go, BackdropShape(def.alpha));  // a touch that reaches the backdrop ends here
    return go;
}

Text* MakeRibbon(Engine& e, GameObject* panel, const RibbonDef& def) {
    RectTransform* r = Rect(e, "Ribbon", panel, kTop, {0, def.y}, {def.width, def.height});
    Shape(&r->gameObject(), RibbonShape(def.width, def.height, def.color));
    // The label is 40 narrower and 30 lower than the ribbon, which keeps the text off its outline.
    RectTransform* t = Rect(e, "Title", &r->gameObject(), kCentre, {0, 8}, {def.width - 40, def.height - 30});
    return Label(&t->gameObject(), def.text, FittedLine(def.fontSize, 6, palette::Darken(def.color, 0.55f)));
}

// Works upwards from the panel's bottom edge, so the last button is placed first. With a panel 700
// high, margin 60, gap 28 and two buttons 120 high, `bottom` starts at -290: the last button is
// centred at -230, `bottom` rises to -142 and the first is centred at -82. Too many buttons run
// out at the top, as nothing here shrinks them.
std::vector<float> ButtonColumn(const DialogDef& def) {
    std::vector<float> ys(def.buttons.size());
    float bottom = -def.panel.size.y / 2 + def.buttonMargin;
    // The test comes before the decrement, so the unsigned index stops at 0 and an empty column
    // skips the loop.
    for (std::size_t i = def.buttons.size(); i-- > 0;) {
        const float h = def.buttons[i].place.size.y;
        ys[i] = bottom + h / 2;
        bottom += h + def.buttonGap;
    }
    return ys;
}

Dialog MakeDialog(Engine& e, GameObject* parent, const DialogDef& def) {
    GameObject* root = MakeBackdrop(e, parent, {def.name, def.backdropAlpha});
    return MakeDialogPanel(e, root, def);
}

Dialog MakeDialogPanel(Engine& e, GameObject* parent, const DialogDef& def) {
    Dialog d;
    d.root = parent;
    RectTransform* panel = Rect(e, def.panelName, d.root, def.panel);
    d.panel = &panel->gameObject();
    // The panel itself takes touches too: a tap between its buttons is still a tap on the dialog.
    TouchShape(d.panel, PanelShape(def.panel.size.x, def.panel.size.y));
    // Without a title text `d.title` stays null, and so does `d.body` without a body, so callers
    // check before using them.
    if (!def.title.text.empty()) d.title = MakeRibbon(e, d.panel, def.title);
    if (!def.body.empty()) {
        RectTransform* body = Rect(e, def.bodyName, d.panel, def.bodyPlace);
        d.body = Label(&body->gameObject(), def.body, BodyText(def.bodySize));
    }
    const std::vector<float> ys = ButtonColumn(def);
    for (std::size_t i = 0; i < def.buttons.size(); ++i) {
        // A copy, because the definition is const. Its anchor is forced to the centre since the
        // column's heights are measured from the panel's middle.
        ButtonDef b = def.buttons[i];
        b.place.anchor = kCentre;
        b.place.pos = {0, ys[i]};
        d.buttons.push_back(MakeButton(e, d.panel, b));
    }
    // Activity is read from the root, so a dialog built under an inactive parent gets no arrival
    // animation from here, even if shown later.
    if (def.pop && d.root->activeInHierarchy()) PopIn(d.panel);
    return d;
}

RectTransform* MakeSpotlight(Engine& e, GameObject* parent, const SpotlightDef& def) {
    // The sheet is centred on the hole and moves with it: 2000 wide with the hole at x = 300, it
    // spans -700 to 1300. An off-centre hole thus leaves less cover on the far side.
    RectTransform* rt = Rect(e, def.name, parent, {kCentre, def.pos, {def.coverSize, def.coverSize}});
    auto* sheet = rt->gameObject().AddComponent<SpotlightSheet>();
    sheet->holeSize = def.holeSize;
    sheet->softness = def.softness;
    sheet->color = def.dim;
    sheet->raycastTarget = false;
    return rt;
}

GameObject* MakeToastPanel(Engine& e, GameObject* parent, const std::string& name) {
    GameObject* go = &Stretched(e, name, parent)->gameObject();
    auto* group = go->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;  // a message never swallows a tap
    RectTransform* box = Rect(e, "Box", go, kBottom, {0, 420}, {880, 150});
    ShapeDef pill = DarkPillShape(880, 150, palette::kToast, Color::Hex(0xffffff, 0.25f), 5);
    pill.shadowBlur = 14;
    pill.shadowOffset = {0, -8};
    Shape(&box->gameObject(), pill);
    // 820 inside a pill of 880 leaves 30 free at each end. Longer messages shrink from 46 towards
    // 28 to fit.
    RectTransform* label = Rect(e, "Label", &box->gameObject(), kCentre, {0, 2}, {820, 130});
    TextDef look;
    look.fontSize = 46;
    look.bestFit = true;
    look.minFontSize = 28;
    look.outlineWidth = 4;
    look.outlineColor = palette::kTextOutline;
    Label(&label->gameObject(), "", look);
    return go;
}

Counter MakeCounter(Engine& e, GameObject* parent, const CounterDef& def) {
    Counter c;
    RectTransform* root = Rect(e, def.name, parent, def.place);
    c.root = &root->gameObject();
    ShapeDef pill = DarkPillShape(def.place.size.x, def.place.size.y, def.fill, def.rim, 6);
    pill.shadowBlur = 10;
    pill.shadowOffset = {0, -6};
    Shape(c.root, pill);
    // The coin overhangs the pill's left end a little, as a badge.
    RectTransform* coin =
        Rect(e, "Coin", c.root, kLeft, {def.iconSize * 0.35f, 0}, {def.iconSize, def.iconSize});
    c.icon = &coin->gameObject();
    Shape(c.icon, CoinShape(def.iconSize));
    // The text starts at the coin's right edge and stops 20 short of the pill's end. With the
    // defaults the coin is centred at 42, the text starts at 102 and is 178 wide, centred at 191.
    // A larger icon takes its room from the number.
    const float textLeft = def.iconSize * 0.35f + def.iconSize / 2;
    const float textWidth = def.place.size.x - textLeft - 20;
    RectTransform* amount = Rect(e, def.amountName, c.root, kLeft, {textLeft + textWidth / 2, 2},
                                 {textWidth, def.place.size.y - 20});
    c.amount = Label(&amount->gameObject(), def.text, def.fontSize);
    return c;
}

}  // namespace frame::ui
