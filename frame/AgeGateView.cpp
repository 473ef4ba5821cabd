// Captions are ours; the rule of what each option stores stays in ProfileManager.
#include "frame/AgeGateView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/CanvasGroup.h"
#include "frame/AgeSlider.h"
#include "frame/ui/Kit.h"

namespace frame {

using namespace eng;

namespace {
// Builds the age gate's objects and ties them to a ProfileManager, which keeps the references and
// receives the player's answers. CreateAgeGate makes the canvas and the manager, then two hidden
// panels, and passes each to its builder. BuildProfile fills the welcome panel and leaves the age
// label and the slider on the manager. BuildQuestion fills the dialog, whose option taps and
// confirm press call back into the manager.
constexpr int kGateCanvasOrder = 950;  // over every screen and the wallet, under the loading overlay
const char* const kOptions[] = {"Under 10", "10 - 12", "13 - 15", "16 or older"};

// The panel is hidden twice over, by zero alpha and by being inactive, so whoever opens it must
// both activate it and raise the alpha of its CanvasGroup.
GameObject* HiddenPanel(Engine& e, GameObject* parent, const char* name) {
    GameObject* p = &ui::Stretched(e, name, parent)->gameObject();
    auto* g = p->AddComponent<CanvasGroup>();
    g->alpha = 0;
    p->SetActive(false);
    return p;
}

// Radius 0 keeps the corners square, so the background has no gaps at its edges. The first colour
// is the top of the gradient and color2 the bottom.
ShapeDef Gradient(Color top, Color bottom) {
    ShapeDef d = ShapeDef::RoundedRect(1080, 1920, 0, top);
    d.fill = ShapeFill::VerticalGradient;
    d.color2 = bottom;
    return d;
}

// Besides drawing the panel, this sets _userAge and _ageSlider on the manager. The age label is
// created empty, so it shows nothing until a text is written to it.
void BuildProfile(Engine& e, GameObject* panel, ProfileManager* pm) {
    ui::TouchShape(panel, Gradient(Color::Hex(0x7b5cff), Color::Hex(0x2d1b7a)));
    TextDef big;
    big.fontSize = 110;
    big.wrap = false;
    big.outlineWidth = 8;
    big.outlineColor = Color::Hex(0x2b1a8f, 0.95f);
    ui::Label(&ui::Rect(e, "Welcome", panel, ui::kTop, {0, -240}, {960, 150})->gameObject(), "Welcome!", big);

    GameObject* card = &ui::Rect(e, "Profile", panel, ui::kBottom, {0, 220}, {860, 300})->gameObject();
    ui::Shape(card, ui::PanelShape(860, 300));
    GameObject* avatar = &ui::Rect(e, "Avatar", card, ui::kLeft, {130, 30}, {170, 170})->gameObject();
    ShapeDef face = ShapeDef::Circle(170, Color::Hex(0xffd23f));
    face.bevelWidth = 10;
    face.outlineWidth = 6;
    face.outlineColor = Color::Hex(0xc27a0e);
    ui::Shape(avatar, face);
    ShapeDef smile;
    smile.kind = ShapeKind::Star;
    smile.width = smile.height = 90;
    smile.color = Color::White();
    smile.cornerRadius = 6;
    ui::Shape(&ui::Rect(e, "Star", avatar, ui::kCentre, {0, 0}, {90, 90})->gameObject(), smile);

    TextDef ink = ui::BodyText(44);
    ink.wrap = false;
    ink.alignment = TextAnchor::MiddleLeft;
    ui::Label(&ui::Rect(e, "Caption", card, ui::kLeft, {470, 95}, {480, 70})->gameObject(), "Your age", ink);
    // Copied from the caption's look to keep its left alignment and single line; only the size and
    // the colour differ.
    TextDef age = ink;
    age.fontSize = 72;
    age.color = palette::kInk;
    pm->_userAge =
        ui::Label(&ui::Rect(e, "Age", card, ui::kLeft, {470, 25}, {480, 90})->gameObject(), "", age);

    // The slider shows the stored age; the answer itself comes from the options above.
    GameObject* track = &ui::Rect(e, "AgeSlider", card, ui::kBottom, {0, 70}, {760, 40})->gameObject();
    ui::TouchShape(track, ShapeDef::Pill(760, 40, Color::Hex(0xd9d2ff)));
    auto* slider = track->AddComponent<Slider>();
    slider->minValue = 1;
    slider->maxValue = 99;
    slider->wholeNumbers = true;
    // Display only: the player cannot drag the handle, while code can still change the value
    // through _ageSlider.
    slider->interactable = false;
    GameObject* fill = &ui::Stretched(e, "Fill", track)->gameObject();
    ui::Shape(fill, ShapeDef::Pill(760, 40, palette::kGo));
    slider->fillRect = fill->GetComponent<RectTransform>();
    GameObject* handle = &ui::Rect(e, "Handle", track, ui::kCentre, {0, 0}, {96, 96})->gameObject();
    ShapeDef knob = ShapeDef::Circle(96, Color::White());
    knob.outlineWidth = 6;
    knob.outlineColor = palette::kGo;
    knob.shadowBlur = 8;
    ui::Shape(handle, knob);
    TextDef num;
    num.fontSize = 40;
    num.color = palette::kInk;
    ui::Label(&ui::Rect(e, "Label", handle, ui::kCentre, {0, 0}, {90, 60})->gameObject(), "", num);
    slider->handleRect = handle->GetComponent<RectTransform>();
    // Added after handleRect is set and the handle has its label, because AgeSlider's Start finds
    // the text through the slider's handleRect. Without them the number on the handle would stay
    // empty.
    track->AddComponent<AgeSlider>();
    pm->_ageSlider = slider;
}

// Builds the question dialog with one button per caption. The manager gets the options' parent as
// AgeSelection, whose children are the buttons in caption order, and the confirm button as
// Conform.
void BuildQuestion(Engine& e, GameObject* panel, ProfileManager* pm) {
    ui::Dialog d = ui::MakeDialog(e, panel,
                                  {.name = "Question",
                                   .backdropAlpha = 0,
                                   .panelName = "Box",
                                   .panel = {ui::kCentre, {0, -10}, {880, 1080}},
                                   .title = {.text = "How old are you?"},
                                   .body = "Tell us your age so the app shows what suits you.",
                                   .bodyPlace = {ui::kTop, {0, -190}, {760, 120}},
                                   .pop = false});
    GameObject* options =
        &ui::Rect(e, "AgeSelection", d.panel, ui::kTop, {0, -560}, {720, 560})->gameObject();
    pm->AgeSelection = options;
    // The click handlers capture this Ref and test it before calling, so a press does nothing once
    // the manager's reference reads empty.
    Ref<ProfileManager> self(pm);
    // Counts the rows: each button sits 140 below the last, at y = -70, -210, -350 and -490. A
    // fifth caption would land at -630, outside the 560-tall parent, so adding one means resizing
    // the parent and the dialog too.
    int i = 0;
    for (const char* caption : kOptions) {
        // Children: 0 the caption, 1 the tick box whose child 0 is the check mark.
        Button* b =
            ui::MakeButton(e, options,
                           {.name = "Option",
                            .place = {ui::kTop, {0, -70 - 140.0f * static_cast<float>(i)}, {720, 120}},
                            .text = caption,
                            .kind = ui::ButtonKind::Secondary,
                            .fontSize = 50});
        GameObject* box = &ui::Rect(e, "Tick", &b->gameObject(), ui::kLeft, {80, 7}, {76, 76})->gameObject();
        ShapeDef square = ShapeDef::RoundedRect(76, 76, 18, Color::White());
        square.outlineWidth = 5;
        square.outlineColor = Color::Hex(0x4a5473, 0.6f);
        ui::Shape(box, square);
        GameObject* mark = &ui::Rect(e, "Check", box, ui::kCentre, {0, 0}, {64, 64})->gameObject();
        ShapeDef tick;
        tick.kind = ShapeKind::Polygon;
        tick.width = tick.height = 64;
        tick.color = palette::kGo;
        // The points run once around the mark, relative to its centre with y upwards: (-6, 4) is
        // the inner corner and (-6, -24) the lowest point. All stay within 32 of the centre, the
        // half size of the 64-texel shape.
        tick.points = {{-26, 2}, {-14, 14}, {-6, 4}, {20, 28}, {30, 16}, {-6, -24}};
        tick.outlineWidth = 3;
        tick.outlineColor = palette::Darken(palette::kGo, 0.4f);
        ui::Shape(mark, tick);
        // Each check mark starts hidden to agree with the disabled confirm button: nothing is
        // chosen yet.
        mark->SetActive(false);
        // Made anew on each turn and captured by value, so every button reports itself and not the
        // last one built.
        Ref<GameObject> option(&b->gameObject());
        b->onClick.AddListener([self, option] {
            if (self && option) self->AgeSelectionFunc(option.Get());
        });
        ++i;
    }
    Button* confirm = ui::MakeButton(e, d.panel,
                                     {.name = "Conform",
                                      .place = {ui::kBottom, {0, 130}, {520, 150}},
                                      .text = "Confirm",
                                      .onClick = [self] {
                                          if (self) self->EndAgeSelection();
                                      }});
    confirm->interactable = false;  // until an option is chosen
    pm->Conform = confirm;
}
}  // namespace

// The manager is added before the panels are filled because both builders write into its fields.
// The profile panel is created first, which puts the question after it among the root's children;
// swapping the two would change which one lies on top.
ProfileManager* CreateAgeGate(Engine& e, GameObject* parent) {
    GameObject* root = e.CreateObject("AgeGate", parent);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = kGateCanvasOrder;
    auto* pm = root->AddComponent<ProfileManager>();
    pm->_profilePanel = HiddenPanel(e, root, "ProfilePanel");
    pm->_agePanel = HiddenPanel(e, root, "AgePanel");
    BuildProfile(e, pm->_profilePanel.Get(), pm);
    BuildQuestion(e, pm->_agePanel.Get(), pm);
    return pm;
}

}  // namespace frame
