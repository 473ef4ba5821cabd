// Scene wiring: the controller gets every reference it drives; lists are laid out left to right
// in a horizontal scroll view, each list button with its lock mark as child 0.
#include "popit/BubblixScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/audio/AudioSource.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/Mesh3D.h"
#include "engine/media/render/ParticleSystem.h"
#include "engine/media/render/SpriteRenderer.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/ScrollRect.h"
#include "frame/Animations.h"
#include "frame/Appreciation.h"
#include "frame/CloseOnBack.h"
#include "frame/ShellClips.h"
#include "frame/ToastView.h"
#include "frame/ui/Kit.h"
#include "popit/BubblixContent.h"
#include "popit/FixedTouchField.h"
#include "popit/PopitGame.h"
#include "popit/ToyFactory.h"

namespace popit {
namespace {

namespace ui = frame::ui;
using eng::Color;
using eng::Vec2;

// The stand and both finish bursts take their height from here, so the particles start at the
// toy's centre wherever it is moved.
constexpr float kToyY = 1.7f;  // the toy's centre, world units above the screen's middle

// Makes a one-shot burst that stays idle until it is played: it neither loops nor starts on awake,
// and it throws all 60 particles at time 0. Speeds run from half of `speed` up to `speed`, so 7
// gives 3.5 to 7. At z -1 it sits between the toy at 0 and the camera at -10.
eng::ParticleSystem* Burst(eng::Engine& e, const char* name, Color a, Color b, float speed) {
    eng::GameObject* go = e.CreateObject(name);
    go->transform().SetLocalPosition({0, kToyY, -1});
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->def.looping = false;
    ps->def.playOnAwake = false;
    ps->def.duration = 1.2f;
    ps->def.bursts = {{0.0f, 60}};
    ps->def.startSpeed = {speed * 0.5f, speed};
    ps->def.startSize = {0.18f, 0.4f};
    ps->def.startLifetime = {0.8f, 1.5f};
    ps->def.gravity = 5;
    ps->def.startColor = a;
    ps->def.startColor2 = b;
    // Only the alpha changes, from 1 to 0, so particles fade out instead of vanishing when their
    // lifetime ends.
    ps->def.colorOverLifetime = eng::Gradient(Color::White(), Color(1, 1, 1, 0));
    ps->sortingOrder = 40;
    return ps;
}

// `index` picks the tab's look and is also what a tap passes to Select_Mode. The numbers follow
// the order of `game->lists`: 0 colours, 1 stickers, 2 surfaces. Reorder one and the other must
// follow.
eng::GameObject* Tab(eng::Engine& e, eng::GameObject* bar, PopitGame* game, int index, const char* text,
                     float x) {
    eng::Button* b = ui::MakeButton(e, bar,
                                    {.name = text,
                                     .place = {ui::kCentre, {x, 0}, {300, 104}},
                                     .text = text,
                                     .kind = index == 0 ? ui::ButtonKind::Go : ui::ButtonKind::Secondary,
                                     .fill = index == 0   ? Color::Hex(0xff6fa5)
                                             : index == 1 ? Color::Hex(0x5ac8fa)
                                                          : Color::Hex(0xffb020),
                                     .fontSize = 46});
    // The listener keeps a Ref and tests it, so a tap that comes after the controller is gone does
    // nothing. The other buttons here use the same pattern.
    eng::Ref<PopitGame> g(game);
    b->onClick.AddListener([g, index] {
        if (g) g->Select_Mode(index);
    });
    return &b->gameObject();
}

eng::RectTransform* List(eng::Engine& e, eng::GameObject* viewport, const char* name, int count) {
    // 170 units per button plus 40 of margin: 20 buttons give 3440. The sticker and surface
    // buttons are 150 wide and centred at 105 + 170 * i, so they run from 30 to 3410, leaving 30
    // free at both ends. The x position of w / 2 puts the list's left edge on the viewport's left
    // edge.
    float w = 40 + float(count) * 170;
    eng::RectTransform* r = ui::Rect(e, name, viewport, {0, 0.5f}, {w / 2, 0}, {w, 200});
    return r;
}

// Call this before giving the button any other child, since the mark has to be child 0. It is
// anchored to the bottom right corner with its centre 28 units in; its radius is 32, so it
// overhangs the button by 4.
void LockMark(eng::Engine& e, eng::GameObject* button) {
    eng::RectTransform* lock = ui::Rect(e, "Lock", button, {1, 0}, {-28, 28}, {64, 64});
    ui::Shape(&lock->gameObject(), eng::ShapeDef::Circle(64, Color::Hex(0x2a1f4a, 0.9f)));
    eng::RectTransform* label = ui::Rect(e, "Label", &lock->gameObject(), ui::kCentre, {0, 0}, {64, 64});
    ui::Label(&label->gameObject(), "AD", 26);
}

// The kit's dialog with the kit's colour picker: Save keeps the chosen colour, Default puts the
// toy's own back; the close button (and the back key) leaves the colour as it was.
void BuildColorPanel(eng::Engine& e, eng::GameObject* canvas, PopitGame* game) {
    eng::Ref<PopitGame> g(game);
    // Turns a PopitGame method into a click handler that does nothing once the controller is gone,
    // so the three buttons below differ only in the method they name.
    auto act = [g](void (PopitGame::*fn)()) {
        return [g, fn] {
            if (g) ((*g.Get()).*fn)();
        };
    };
    ui::Dialog d = ui::MakeDialog(
        e, canvas,
        {.name = "ColorPanel",
         .panel = {ui::kCentre, {0, 0}, {820, 1240}},
         .title = {.text = "Pick a Colour"},
         .buttons = {{.name = "Save", .text = "Save"},
                     {.name = "Default", .text = "Default", .kind = ui::ButtonKind::Secondary}},
         .pop = false});
    d.root->AddComponent<eng::CanvasGroup>();
    game->colorPickerScript = ui::MakeColorPicker(e, d.panel, {.place = {ui::kCentre, {0, 130}, {640, 700}}});
    // The dialog's buttons are reached by position, in the order of the `.buttons` list above: 0
    // is Save, 1 is Default.
    d.buttons[0]->onClick.AddListener(act(&PopitGame::SaveColor));
    d.buttons[1]->onClick.AddListener(act(&PopitGame::DefaultColor));
    eng::Button* close = ui::MakeIconButton(e, d.panel,
                                            {.name = "Close",
                                             .place = {ui::kTopRight, {-20, -20}, {100, 100}},
                                             .kind = ui::ButtonKind::GiveUp,
                                             .glyph = "X",
                                             .onClick = act(&PopitGame::CloseColorPnl)});
    close->gameObject().AddComponent<frame::CloseOnBack>();
    // The panel is hidden only after the picker and its buttons are wired, so showing it later
    // needs no further setup.
    d.root->SetActive(false);
    game->ColorPanel = d.root;
}

// Builds the lower panel from the outside in: the tabs, the masked scroll view, then three lists
// lying in the same place inside it, of which one is active at a time. The parts the controller
// has to reach are stored in its fields along the way.
void BuildDressing(eng::Engine& e, eng::GameObject* canvas, PopitGame* game) {
    eng::GameObject* effects =
        &ui::Rect(e, "Effects", canvas, ui::kBottom, {0, 250}, {1060, 440})->gameObject();
    // The panel takes the touches that land on it between its buttons, so a finger there never
    // tilts the toy above.
    ui::TouchShape(effects, ui::PanelShape(1060, 440));
    game->Effects = effects;

    eng::GameObject* bar = &ui::Rect(e, "SelectMode", effects, ui::kTop, {0, -80}, {1000, 110})->gameObject();
    Tab(e, bar, game, 0, "Colours", -330);
    Tab(e, bar, game, 1, "Stickers", 0);
    Tab(e, bar, game, 2, "Surfaces", 330);
    game->SelectMode = bar;

    eng::RectTransform* scroller = ui::Rect(e, "Scroller", effects, ui::kBottom, {0, 130}, {1000, 210});
    scroller->gameObject().AddComponent<eng::RectMask2D>();  // lists scroll inside the panel
    auto* sr = scroller->gameObject().AddComponent<eng::ScrollRect>();
    sr->horizontal = true;
    sr->vertical = false;
    game->Selected_scroller = &scroller->gameObject();
    eng::Ref<PopitGame> g(game);

    // List 0: the reset button, then one colour button per group.
    eng::RectTransform* colours = List(e, &scroller->gameObject(), "Colours", 9);
    // Reset is the first child of this list, so the button of colour group i is child i + 1. It
    // covers x 17 to 133, and the first colour button starts at 152.
    eng::Button* reset = ui::MakeIconButton(
        e, &colours->gameObject(),
        {.name = "Reset", .place = {{0, 0.5f}, {75, 0}, {116, 116}}, .glyph = "R", .onClick = [g] {
             if (g) g->SetToDefault();
         }});
    (void)reset;
    for (int i = 0; i < 8; ++i) {
        eng::RectTransform* r =
            ui::Rect(e, "Color", &colours->gameObject(), {0, 0.5f}, {210 + 132 * float(i), 0}, {116, 116});
        // The ring drawn below is hollow, so the whole disc is made touchable here; otherwise a
        // tap in the middle would have nothing to land on.
        ui::TouchShape(&r->gameObject(), eng::ShapeDef::Circle(116, Color::White()));
        eng::RectTransform* ring = ui::Rect(e, "Outline", &r->gameObject(), ui::kCentre, {0, 0}, {116, 116});
        eng::ShapeDef rd = eng::ShapeDef::Circle(116, Color::White());
        rd.kind = eng::ShapeKind::Ring;
        rd.ringWidth = 14;
        ui::Shape(&ring->gameObject(), rd);
        auto* btn = r->gameObject().AddComponent<eng::Button>();
        // `i` is captured by value and is the colour group number, 0 to 7, that the picker is
        // opened for.
        btn->onClick.AddListener([g, i] {
            if (g) g->OpenColorPnl(i);
        });
    }
    game->ColorBtns = &colours->gameObject();

    eng::RectTransform* stickers = List(e, &scroller->gameObject(), "Stickers", 20);
    eng::RectTransform* surfaces = List(e, &scroller->gameObject(), "Surfaces", 20);
    // Both lists grow together, yet within each list the buttons are made in rising order, so
    // child i stands for item i. The count has to agree with the number of stickers and with
    // kTotalSurfaces, both 20.
    for (int i = 0; i < 20; ++i) {
        for (int list = 1; list <= 2; ++list) {
            eng::GameObject* parent = list == 1 ? &stickers->gameObject() : &surfaces->gameObject();
            eng::RectTransform* r = ui::Rect(e, list == 1 ? "Sticker" : "Surface", parent, {0, 0.5f},
                                             {105 + 170 * float(i), 0}, {150, 150});
            auto* img = r->gameObject().AddComponent<eng::Image>();
            // Only surfaces get their picture here; sticker images are left without a sprite, so
            // building the scene loads no sticker. If a surface's texture is missing the sprite is
            // null, but the button is still made and the numbering holds.
            if (list == 2) img->sprite = SurfaceSprite(i);
            LockMark(e, &r->gameObject());
            auto* btn = r->gameObject().AddComponent<eng::Button>();
            btn->onClick.AddListener([g, i, list] {
                if (!g) return;
                // The Assign methods take no argument, so the item number is handed over through
                // `tappedItem` and has to be set before the call.
                g->tappedItem = i;
                if (list == 1)
                    g->AssignStickers();
                else
                    g->AssignShaders();
            });
        }
    }
    game->StickersButtons = &stickers->gameObject();
    // Same order as the tab numbers given to Select_Mode.
    game->lists = {&colours->gameObject(), &stickers->gameObject(), &surfaces->gameObject()};
    // The scroll view starts on list 0 and the other two lists are switched off, which matches tab
    // 0. The panel itself is then hidden, and opening it shows the colours.
    sr->content = colours;
    stickers->gameObject().SetActive(false);
    surfaces->gameObject().SetActive(false);
    effects->SetActive(false);
}

void BuildTopBar(eng::Engine& e, eng::GameObject* canvas, PopitGame* game) {
    eng::Ref<PopitGame> g(game);
    ui::MakeIconButton(
        e, canvas,
        {.name = "Back", .place = {ui::kTopLeft, {100, -120}, {130, 130}}, .glyph = "<", .onClick = [g] {
             if (g) g->Back();
         }});
    // The bar sits between this toy's picture and the wallet's coin counter.
    eng::RectTransform* track = ui::Rect(e, "FillTrack", canvas, ui::kTop, {-40, -110}, {340, 60});
    ui::Shape(&track->gameObject(),
              ui::DarkPillShape(340, 60, ui::palette::kCounter, Color::Hex(0xffffff, 0.6f), 5));
    // 18 units smaller than the track both ways, which leaves a border of 9 all round.
    eng::RectTransform* fill = ui::Rect(e, "Fill", &track->gameObject(), ui::kCentre, {0, 0}, {322, 42});
    // The shape is white and the green comes from the image's `color`, so the bar can be
    // recoloured without a new shape. It starts empty, in the first of the ImageColors set below.
    auto* fillImage = ui::Shape(&fill->gameObject(), eng::ShapeDef::Pill(322, 42, Color::White()));
    fillImage->type = eng::ImageType::Filled;
    fillImage->fillMethod = eng::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    fillImage->color = Color::Hex(0x5ee07a);
    game->FilledImage = fillImage;

    // This toy's picture at the bar's start, twice more as the pile it comes from; the next toy's
    // picture on the right.
    for (int i = 2; i >= 0; --i) {
        // Made from the back of the pile to the front, so the full-strength picture comes last and
        // lies on top. Inserting at the beginning turns the order round again: CurrentImage[0] is
        // the front one at (-290, -110), and [2] is the rearmost at (-306, -98).
        eng::RectTransform* r = ui::Rect(e, "CurrentImage", canvas, ui::kTop,
                                         {-290 - 8 * float(i), -110 + 6 * float(i)}, {130, 130});
        auto* img = r->gameObject().AddComponent<eng::Image>();
        img->color = i == 0 ? Color::White() : Color(1, 1, 1, 0.45f);
        game->CurrentImage.insert(game->CurrentImage.begin(), eng::Ref<eng::Image>(img));
    }
    eng::RectTransform* next = ui::Rect(e, "NextImage", canvas, ui::kTopRight, {-110, -300}, {130, 130});
    game->NextImage = next->gameObject().AddComponent<eng::Image>();
    eng::RectTransform* label = ui::Rect(e, "NextLabel", canvas, ui::kTopRight, {-110, -390}, {200, 60});
    ui::Label(&label->gameObject(), "Next", 40);
    game->ImageColors = {Color::Hex(0x5ee07a), Color::Hex(0xffc83d), Color::Hex(0x5ac8fa),
                         Color::Hex(0xff6fa5)};
}

}  // namespace

// The controller has to exist before the canvas is built, because the Build functions write their
// parts into it and bind their buttons to it.
void BuildBubblixScene(eng::Engine& e) {
    RegisterToyLoader();
    // The flag is static and outlives a scene, so a toy left turned over last time would otherwise
    // start this one as flipped.
    PopitGame::rotation = false;

    eng::GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Color::Hex(0xffe3ec);
    camGo->transform().SetLocalPosition({0, 0, -10});

    // The table the toy lies on: a soft pastel gradient (a plain box: drawn as a coloured quad).
    eng::ShapeDef table = eng::ShapeDef::RoundedRect(540, 960, 0, Color::Hex(0xffd0e2));
    table.fill = eng::ShapeFill::VerticalGradient;
    table.color = Color::Hex(0xfff0d6);
    table.color2 = Color::Hex(0xf7b8d8);
    eng::GameObject* back = e.CreateObject("Surface");
    auto* bsr = back->AddComponent<eng::SpriteRenderer>();
    bsr->SetShape(table, {14, 24});
    // Far below the shadow at 5 and the bursts at 40, so the table is drawn behind both.
    bsr->sortingOrder = -100;
    eng::GameObject* lightGo = e.CreateObject("Light");
    auto* light = lightGo->AddComponent<eng::DirectionalLight>();
    light->intensity = 1.0f;
    lightGo->transform().SetLocalRotation(eng::Quat::Euler({38, 28, 0}));

    // An empty parent at the toy's place. The controller receives it as `modelParent`, and the
    // shadow is its child, so moving the stand carries both.
    eng::GameObject* stand = e.CreateObject("Stand");
    stand->transform().SetLocalPosition({0, kToyY, 0});
    // The toy's shadow on the table: its body's silhouette, flat and translucent, offset away
    // from the light; the controller keeps it under the toy.
    eng::GameObject* shadow = e.CreateObject("Shadow", stand);
    // Only the material is set here, not a mesh, since the silhouette depends on the toy. Being
    // unlit, it keeps one flat tint whatever the light's angle.
    auto* smr = shadow->AddComponent<eng::MeshRenderer3D>();
    eng::Material sm;
    sm.unlit = true;
    sm.color = Color(0.45f, 0.12f, 0.3f, 0.22f);
    smr->materials = {sm};
    smr->sortingOrder = 5;

    eng::GameObject* gameGo = e.CreateObject("PopitGame");
    auto* game = gameGo->AddComponent<PopitGame>();
    game->modelParent = stand;
    game->shadow = shadow;
    game->material = Silicone(Color::White());
    game->PSa = Burst(e, "PSa", Color::Hex(0xffd23f), Color::Hex(0xff6fa5), 7);
    game->PSb = Burst(e, "PSb", Color::Hex(0x5ac8fa), Color::Hex(0x7ee081), 5);
    game->touchField = gameGo->AddComponent<FixedTouchField>();

    eng::GameObject* sources = e.CreateObject("PopSources", gameGo);
    // Six sources give quick pops somewhere to overlap, instead of all sharing one. None plays by
    // itself.
    for (int i = 0; i < 6; ++i) {
        auto* s = e.CreateObject("PopSource", sources)->AddComponent<eng::AudioSource>();
        s->playOnAwake = false;
        game->popSource.push_back(s);
    }
    // The soft pop is clip 0, and the loop adds pop_1 to pop_7, so a clip's index equals its
    // file's number. Keep this one first.
    game->popClips.push_back(frame::LoadSound("pop_soft.wav"));
    for (int i = 1; i <= 7; ++i)
        game->popClips.push_back(frame::LoadSound("pop_" + std::to_string(i) + ".wav"));

    // The canvas is filled from back to front: the colour dialog comes after the bar and the panel
    // it has to cover, then the praise and the toast.
    eng::GameObject* canvas = ui::ScreenCanvas(e, "Canvas", 0);
    canvas->AddComponent<frame::Animations>();
    BuildTopBar(e, canvas, game);
    BuildDressing(e, canvas, game);
    BuildColorPanel(e, canvas, game);
    game->appreciationInstance = frame::CreateAppreciation(e, canvas);
    frame::CreateSceneToast(e, canvas);
}

}  // namespace popit
