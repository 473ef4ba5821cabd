// The kit's panels: the backdrop that takes every touch, dialogs with a title ribbon, body and a
// column of buttons, the toast box and counters. Every dialog, offer, tutorial and advert card
// of every mode sits on a backdrop, so a tap outside its own buttons never reaches the screen
// under it.
#pragma once
#include <string>
#include <vector>

#include "frame/ui/Palette.h"
#include "frame/ui/Widgets.h"

namespace frame::ui {

struct BackdropDef {
    std::string name = "Backdrop";
    float alpha = palette::kBackdrop.a;  // 0: invisible, still takes touches
};
// A full-screen layer under `parent` that dims what is under it and takes every touch that
// reaches it; the dialog it carries goes among its children.
eng::GameObject* MakeBackdrop(eng::Engine& e, eng::GameObject* parent, const BackdropDef& def);

// A title banner across the top edge of `panel`, named "Ribbon" with its label "Title".
struct RibbonDef {
    std::string text;
    eng::Color color = palette::kRibbonNotice;
    float width = 760;
    float height = 150;
    float y = 10;  // the ribbon's centre above the panel's top edge
    float fontSize = 76;
};
eng::Text* MakeRibbon(eng::Engine& e, eng::GameObject* panel, const RibbonDef& def);

struct DialogDef {
    std::string name = "Dialog";  // the backdrop, the dialog's root
    float backdropAlpha = palette::kBackdrop.a;
    std::string panelName = "Panel";
    Place panel{kCentre, {0, 0}, {820, 700}};
    RibbonDef title;   // no ribbon when its text is empty
    std::string body;  // wrapped ink text; none when empty
    std::string bodyName = "Body";
    Place bodyPlace{kCentre, {0, 40}, {700, 200}};
    float bodySize = 46;
    // A column centred at the panel's bottom: the first on top, `buttonGap` apart, the last
    // `buttonMargin` above the panel's bottom edge, so buttons never hang outside the panel.
    // Each button's own `place.size` counts; its position is the column's.
    std::vector<ButtonDef> buttons;
    float buttonGap = 28;
    float buttonMargin = 60;
    bool pop = true;  // the panel arrives with PopIn when built active
};

struct Dialog {
    eng::GameObject* root = nullptr;   // the backdrop
    eng::GameObject* panel = nullptr;  // the white panel, parent of title, body and buttons
    eng::Text* title = nullptr;
    eng::Text* body = nullptr;
    std::vector<eng::Button*> buttons;  // in the order of the definition
};
Dialog MakeDialog(eng::Engine& e, eng::GameObject* parent, const DialogDef& def);
// The same panel without a backdrop of its own, for a screen whose backdrop carries several
// panels in turn (`root` is then `parent`).
Dialog MakeDialogPanel(eng::Engine& e, eng::GameObject* parent, const DialogDef& def);
// The centre y of each button of the column, panel-relative, as MakeDialog places them.
std::vector<float> ButtonColumn(const DialogDef& def);

// A tutorial's spotlight: one dim sheet with a square hole and a soft edge (a SpotlightSheet) over
// `coverSize`; scale it to light more or less. Decorative: put a backdrop
// (alpha 0) under it to take the touches around the hole, and the lit target's button above it.
struct SpotlightDef {
    std::string name = "Spotlight";
    eng::Vec2 pos{};         // the hole's centre from the middle of the parent, canvas units
    float holeSize = 136;    // canvas units at scale 1
    float coverSize = 2000;  // canvas units at scale 1; past every screen edge at the lit scale
    float softness = 14;     // canvas units of the hole's soft edge
    eng::Color dim = palette::kBackdrop.WithAlpha(0.72f);
};
eng::RectTransform* MakeSpotlight(eng::Engine& e, eng::GameObject* parent, const SpotlightDef& def);

// The toast's look: a full-screen root that never takes a tap, carrying the dark pill "Box" low
// on the screen and its label "Label". The root's canvas group is at opacity 0 until a message.
eng::GameObject* MakeToastPanel(eng::Engine& e, eng::GameObject* parent, const std::string& name);

struct CounterDef {
    std::string name = "Counter";
    Place place{kTopRight, {-220, -190}, {300, 110}};
    std::string text = "0";
    std::string amountName = "Amount";  // the number's label
    float fontSize = 56;
    float iconSize = 120;  // the coin at the counter's left end
    eng::Color fill = palette::kCounter;
    eng::Color rim = palette::kCounterRim;
};
struct Counter {
    eng::GameObject* root = nullptr;
    eng::GameObject* icon = nullptr;  // "Coin", the target of coin bursts
    eng::Text* amount = nullptr;      // "Amount"
};
// A dark pill with a coin and a number; decorative (taps pass through).
Counter MakeCounter(eng::Engine& e, eng::GameObject* parent, const CounterDef& def);

}  // namespace frame::ui
