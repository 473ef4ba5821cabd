// The "Coloring" scene: camera with its gestures, the picture holder, the top bar (back, progress,
// hint and bucket), the bottom bar of colour buttons with the effects button, and the panels:
// effects, colour picker, get-more, rating, the finished screen's bar, and the tutorial overlay.
#include "colouring/ColoringScene.h"

#include "colouring/ArtworkCapture.h"
#include "colouring/Gestures.h"
#include "colouring/Longpress.h"
#include "colouring/RunTimeColorModifire.h"
#include "colouring/Tutorial.h"
#include "colouring/rules/ColourMath.h"
#include "colouring/rules/EffectTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/ParticleSystem.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/RawImage.h"
#include "engine/media/ui/ScrollRect.h"
#include "frame/Animations.h"
#include "frame/Appreciation.h"
#include "frame/CloseOnBack.h"
#include "frame/DailyRewardView.h"
#include "frame/ToastView.h"
#include "frame/ui/Kit.h"

namespace colouring {

using eng::Color;
using eng::Vec2;
namespace ui = frame::ui;

namespace {

// World units: the holder is lifted by this much, and the confetti, being its child, is lifted
// with it.
constexpr float kPictureY = 0.45f;  // the picture sits between the top and the bottom bars
using Ctl = eng::Ref<RunTimeColorModifire>;

// A round tool button with its stock badge; returns the badge's number.
eng::Text* AidButton(eng::Engine& e, eng::GameObject* parent, const char* name, Vec2 pos, Color fill,
                     const char* glyph, std::function<void()> onClick, eng::GameObject** button) {
    // The click handler is moved into the definition, so `onClick` is spent after this call and
    // must not be used again below.
    eng::Button* b = ui::MakeIconButton(e, parent,
                                        {.name = name,
                                         .place = {ui::kRight, pos, {120, 120}},
                                         .fill = fill,
                                         .glyph = glyph,
                                         .onClick = std::move(onClick)});
    *button = &b->gameObject();
    // The badge is a child of the button, set 44 units right and up of its centre, so it follows
    // the button wherever that is placed or hidden. The "4" is just the label's first text; the
    // caller keeps the returned pointer and hands it to the controller, which needs it to show the
    // stock.
    eng::RectTransform* n = ui::Rect(e, "Count", &b->gameObject(), {0.5f, 0.5f}, {44, 44}, {64, 64});
    ui::Shape(&n->gameObject(), eng::ShapeDef::Circle(64, Color::Hex(0xf25c54)));
    eng::RectTransform* nt = ui::Rect(e, "Text", &n->gameObject(), {0.5f, 0.5f}, {0, 0}, {64, 64});
    return ui::Label(&nt->gameObject(), "4", 36);
}

// Wraps generated pixels in a square texture with sides of `kEffectTextureSize`; the pixel buffer
// has to match that size. The result is shared: the controller holds one reference and the swatch
// in the effects panel another, so the pixels are built once per effect.
std::shared_ptr<eng::Texture> EffectTextureOf(EffectTexture kind, const char* name) {
    auto t = eng::Texture::FromRGBA(kEffectTextureSize, kEffectTextureSize, EffectTexturePixels(kind));
    t->name = name;
    return t;
}

// A panel on a backdrop that `Animations.OpenPanel` pops (its first child is the box), hidden.
ui::Dialog Panel(eng::Engine& e, eng::GameObject* canvas, ui::DialogDef def) {
    // The dialog's own pop is switched off because `Animations.OpenPanel` does the popping; with
    // both, two animations would drive the same box.
    def.pop = false;
    ui::Dialog d = ui::MakeDialog(e, canvas, def);
    d.root->AddComponent<eng::CanvasGroup>();
    // Hidden straight away, but callers still add close buttons, icons and stars to the returned
    // dialog. It stays out of sight until something activates the root.
    d.root->SetActive(false);
    return d;
}

// Builds the confetti idle: it is inactive and does not play on awake, so its user has to activate
// it and then start it. At 90 pieces a second for 2.5 seconds a run emits about 225 pieces, and as
// they live up to 4 seconds the last are gone about 6.5 seconds after the start.
eng::ParticleSystem* Confetti(eng::Engine& e, eng::GameObject* parent) {
    eng::GameObject* go = e.CreateObject("FinalParticles", parent);
    // The z of -2 brings the pieces nearer to the camera, which stands at z -10, than the picture
    // holder at z 0, so they fall in front of the picture.
    go->transform().SetLocalPosition({0, 7, -2});
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->def.playOnAwake = false;
    ps->def.duration = 2.5f;
    ps->def.rateOverTime = 90;
    ps->def.startLifetime = {2.5f, 4};
    ps->def.startSpeed = {3, 7};
    ps->def.startSize = {0.18f, 0.34f};
    ps->def.angularVelocity = {-360, 360};
    ps->def.startColor = Color::Hex(0xff5d8f);
    ps->def.startColor2 = Color::Hex(0x3ec6ff);
    ps->def.gravity = 3;
    ps->def.drag = 0.6f;
    ps->def.emitRadius = 6;
    ps->def.direction = 90;
    ps->def.spread = 120;
    ps->def.sprite = eng::ShapeCache::Get(eng::ShapeDef::RoundedRect(32, 20, 4, Color::White()));
    go->SetActive(false);
    return ps;
}

// Builds a one-shot puff: `count` stars burst out at time 0, are slowed by the drag and fade out
// of life within 0.6 seconds. It does not play by itself, so each use has to start it.
eng::ParticleSystem* Sparkle(eng::Engine& e, eng::GameObject* parent, const char* name, int count) {
    eng::GameObject* go = e.CreateObject(name, parent);
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->def.playOnAwake = false;
    ps->def.duration = 0.4f;
    ps->def.startLifetime = {0.35f, 0.6f};
    ps->def.startSpeed = {2, 4};
    ps->def.startSize = {0.15f, 0.3f};
    ps->def.drag = 2;
    ps->def.bursts = {{0, count}};
    eng::ShapeDef star = eng::ShapeDef::Circle(48, Color::White());
    // The circle factory supplies the size and the white fill; changing the kind afterwards turns
    // the shape into a four-pointed star. White leaves the particle colour free to tint it.
    star.kind = eng::ShapeKind::Star;
    star.sides = 4;
    star.innerRatio = 0.4f;
    ps->def.sprite = eng::ShapeCache::Get(star);
    return ps;
}

// Builds the tutorial on a canvas of its own and fills in the `Tutorial` component, which runs it.
// `group` belongs to the main canvas, not to this overlay, so the tutorial can act on the ordinary
// interface as a whole while its own objects stay apart.
void BuildTutorial(eng::Engine& e, eng::GameObject* canvas, eng::CanvasGroup* group) {
    eng::GameObject* overlay = ui::ScreenCanvas(e, "TutorialCanvas", 20);
    eng::GameObject* dim = ui::MakeBackdrop(e, overlay, {"DarkBG", 0});
    eng::RectTransform* mask =
        ui::MakeSpotlight(e, dim, {.name = "Mask", .holeSize = 120, .coverSize = 2400});
    // At ten times its size the 120-unit hole is 1200 units across, wider than the 1080-unit top
    // bar, so the spotlight starts wide open.
    mask->gameObject().transform().SetLocalScale({10, 10, 1});
    // The dim must let the gestures through: the backdrop only shows, the spotlight is decorative.
    if (auto* img = dim->GetComponent<eng::Image>()) img->raycastTarget = false;
    eng::RectTransform* line = ui::Rect(e, "Instruction", overlay, ui::kTop, {-40, -380}, {800, 150});
    ui::Shape(&line->gameObject(), eng::ShapeDef::Pill(800, 140, ui::palette::kBackdrop.WithAlpha(0.75f)));
    eng::RectTransform* textRt = ui::Rect(e, "Text", &line->gameObject(), ui::kCentre, {0, 0}, {740, 130});
    eng::Text* text = ui::Label(&textRt->gameObject(), "", 46);
    auto* t = overlay->AddComponent<Tutorial>();
    // The texts are kept in step order: zoom, drag, then tap. Reordering them changes which text
    // goes with which step of `Tutorial`.
    t->instructions = {"Pinch to zoom in and out", "Drag with one finger to move the picture",
                       "Tap the regions with this number"};
    const char* marks[] = {"<>", "+", "o", ""};
    for (int i = 0; i < 4; ++i) {
        // Four pointers are made for three instructions, and the last has an empty glyph. The
        // first one sits 60 units lower than the others, at -200 rather than -140.
        eng::RectTransform* p = ui::Rect(e, "Pointer" + std::to_string(i), overlay, ui::kCentre,
                                         {0, i == 0 ? -200.0f : -140.0f}, {170, 170});
        eng::ShapeDef hand = eng::ShapeDef::Circle(170, Color::Hex(0xffffff, 0.9f));
        hand.outlineWidth = 10;
        hand.outlineColor = Color::Hex(0x2a1f4a, 0.8f);
        hand.shadowBlur = 10;
        ui::Shape(&p->gameObject(), hand);
        eng::RectTransform* g = ui::Rect(e, "Glyph", &p->gameObject(), ui::kCentre, {0, 0}, {150, 150});
        ui::Label(&g->gameObject(), marks[i], 64);
        // The pointers stay active but are scaled to nothing, so they are invisible until their
        // scale is raised. `gestures` keeps them in creation order, which makes the index the way
        // to reach a given pointer.
        p->gameObject().transform().SetLocalScale({0, 0, 0});
        t->gestures.push_back(&p->gameObject());
    }
    t->mask = &mask->gameObject();
    t->darkBG = dim;
    t->instructionText = text;
    t->canvasGroup = group;
    t->tutorialObjects = {&line->gameObject()};
    // The pointers are in both lists: `gestures` for reaching them one by one, `tutorialObjects`
    // for handling them together with the instruction line.
    for (eng::GameObject* p : t->gestures) t->tutorialObjects.push_back(p);
    (void)canvas;
}

}  // namespace

// Builds the whole scene in one pass. The controller is created early because nearly every
// button's handler needs a reference to it, while its own fields are filled near the end, once the
// objects they point to exist. A new control therefore needs both its construction and, if the
// controller has to reach it, a line in the block of assignments below.
void BuildColoringScene(eng::Engine& e) {
    eng::GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = kStartOrthographicSize;
    // The far plane is derived from the same constant as the view size, so changing the starting
    // zoom keeps the two in step.
    cam->farClipPlane = FarClipForSize(kStartOrthographicSize);
    cam->backgroundColor = Color::Hex(0xf3efe6);  // paper
    auto* gestures = camGo->AddComponent<Gestures>();
    gestures->SetEnabled(false);  // until the picture is ready

    eng::GameObject* holder = e.CreateObject("PictureHolder");
    holder->transform().SetLocalPosition({0, kPictureY, 0});

    eng::GameObject* controllerGo = e.CreateObject("RunTimeColorModifire");
    auto* c = controllerGo->AddComponent<RunTimeColorModifire>();
    auto* longpress = controllerGo->AddComponent<Longpress>();
    // The handlers hold this reference rather than the raw pointer, and look the controller up at
    // each click. If it no longer resolves, the click does nothing.
    Ctl ref(c);
    // Turns a controller method without arguments into a click handler. Methods that need an
    // argument, such as `selectColorEffect` and `yesRating`, cannot go through it and get their
    // own lambdas further down.
    auto act = [ref](void (RunTimeColorModifire::*fn)()) {
        return [ref, fn] {
            if (auto* m = ref.Get()) (m->*fn)();
        };
    };

    eng::GameObject* canvas = ui::ScreenCanvas(e, "Canvas", 0);
    // This one group is shared by the controller and the tutorial, so a change that either makes
    // to it affects everything on the main canvas.
    auto* group = canvas->AddComponent<eng::CanvasGroup>();
    canvas->AddComponent<frame::Animations>();

    // Top bar: back, the completion bar, hint and bucket.
    eng::RectTransform* top = ui::Rect(e, "TopBar", canvas, {0.5f, 1}, {0, -190}, {1080, 180});
    ui::MakeIconButton(e, &top->gameObject(),
                       {.name = "BackButton",
                        .place = {ui::kLeft, {118, 0}, {128, 128}},
                        .glyph = "<",
                        .onClick = act(&RunTimeColorModifire::back)});
    eng::RectTransform* barBack =
        ui::Rect(e, "PercentageBack", &top->gameObject(), {0.5f, 0.5f}, {-20, 0}, {300, 54});
    eng::ShapeDef track = eng::ShapeDef::Pill(300, 54, Color::Hex(0xdcd6ea));
    track.outlineWidth = 5;
    track.outlineColor = Color::Hex(0x2a1f4a, 0.35f);
    ui::Shape(&barBack->gameObject(), track);
    // The fill is 12 units smaller than the track in both directions, which leaves a 6-unit border
    // of track around it.
    eng::RectTransform* barFill =
        ui::Rect(e, "PercentageBar", &barBack->gameObject(), {0.5f, 0.5f}, {0, 0}, {288, 42});
    eng::ShapeDef fillShape = eng::ShapeDef::Pill(288, 42, Color::Hex(0x34c759));
    fillShape.gloss = 0.3f;
    eng::Image* bar = ui::Shape(&barFill->gameObject(), fillShape);
    // A filled image shows only the share given by `fillAmount`, so progress is drawn by setting
    // one number from 0 to 1 and the pill is never resized. It starts empty.
    bar->type = eng::ImageType::Filled;
    bar->fillMethod = eng::FillMethod::Horizontal;
    bar->fillAmount = 0;
    eng::GameObject *hintBtn = nullptr, *bucketBtn = nullptr;
    // The offsets of -170 and -320 hang the two buttons below the 180-unit bar, one under the
    // other. They are still the bar's children, so hiding the bar through `objectsToHide` takes
    // them along.
    eng::Text* hints = AidButton(e, &top->gameObject(), "HintButton", {-90, -170}, Color::Hex(0xffb703), "?",
                                 act(&RunTimeColorModifire::TakeHint), &hintBtn);
    eng::Text* buckets = AidButton(e, &top->gameObject(), "BucketButton", {-90, -320}, Color::Hex(0x3a86ff),
                                   "B", act(&RunTimeColorModifire::TakePaintBucket), &bucketBtn);
    // A pale disc as large as the bucket button lies on it and is filled vertically. At 0 nothing
    // of it shows; the controller gets it as `bucketImage` to raise the level.
    eng::RectTransform* pour = ui::Rect(e, "Pour", bucketBtn, ui::kCentre, {0, 0}, {120, 120});
    eng::Image* pourImg =
        ui::Shape(&pour->gameObject(), eng::ShapeDef::Circle(120, Color::Hex(0x8ec5ff, 0.7f)));
    pourImg->type = eng::ImageType::Filled;
    pourImg->fillMethod = eng::FillMethod::Vertical;
    pourImg->fillAmount = 0;
    // The done button: review the picture without the numbers.
    eng::Button* done = ui::MakeIconButton(e, &top->gameObject(),
                                           {.name = "DoneButton",
                                            .place = {ui::kLeft, {258, 0}, {120, 120}},
                                            .kind = ui::ButtonKind::Go,
                                            .glyph = "OK",
                                            .onClick = act(&RunTimeColorModifire::Done)});

    // Bottom bar: the effects button and the colour buttons in a sideways scrolling strip.
    eng::RectTransform* bottom = ui::Rect(e, "BottomBar", canvas, {0.5f, 0}, {0, 230}, {1040, 250});
    // The bar takes the touches on it: a zoomed picture lies under it and must not be coloured there.
    ui::TouchShape(&bottom->gameObject(), ui::PanelShape(1040, 250));
    eng::Button* fx = ui::MakeIconButton(e, &bottom->gameObject(),
                                         {.name = "EffectsButton",
                                          .place = {ui::kLeft, {84, 0}, {128, 128}},
                                          .fill = Color::Hex(0xb388ff),
                                          .glyph = "*",
                                          .onClick = act(&RunTimeColorModifire::OpenEffectsPanel)});
    // With centred pivots the viewport spans -360 to 500 across the 1040-unit bar, and the effects
    // button ends at -372. That leaves 12 units between them, so widening either one makes them
    // overlap.
    eng::RectTransform* view =
        ui::Rect(e, "Viewport", &bottom->gameObject(), {0.5f, 0.5f}, {70, 0}, {860, 220});
    // The mask cuts off the buttons that have been scrolled past the viewport's edges; without it
    // they would be drawn over the effects button.
    view->gameObject().AddComponent<eng::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<eng::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    // The list starts with no width because no colour button exists yet. With its anchor and pivot
    // at the left end, any width given later extends to the right and the first button keeps its
    // place.
    eng::RectTransform* content = ui::Rect(e, "ButtonList", &view->gameObject(), {0, 0.5f}, {0, 0}, {0, 180});
    content->SetPivot({0, 0.5f});
    scroll->content = eng::Ref<eng::RectTransform>(content);
    eng::RectTransform* outline = ui::Rect(e, "SelectionOutline", canvas, ui::kCentre, {0, 0}, {156, 156});
    eng::ShapeDef ring = eng::ShapeDef::Circle(156, Color::White());
    ring.kind = eng::ShapeKind::Ring;
    ring.ringWidth = 12;
    ui::Shape(&outline->gameObject(), ring);
    outline->gameObject().SetActive(false);

    // Effects panel: five effect swatches sliding up over the bottom bar.
    eng::RectTransform* fxPanel = ui::Rect(e, "EffectsPanel", canvas, ui::kBottom, {0, 420}, {1040, 300});
    // The pivot on the bottom edge works with the zero vertical scale set below: as the scale goes
    // from 0 to 1 the panel grows upwards from that edge instead of opening from its middle.
    fxPanel->SetPivot({0.5f, 0});
    ui::TouchShape(&fxPanel->gameObject(), ui::PanelShape(1040, 300));
    c->glitterTexture = EffectTextureOf(EffectTexture::Glitter, "Glitter");
    c->caryonTexture = EffectTextureOf(EffectTexture::Caryon, "Crayon");
    c->waterTexture = EffectTextureOf(EffectTexture::Water, "Water");
    c->oilTexture = EffectTextureOf(EffectTexture::Oil, "Oil");
    const char* fxNames[] = {"Simple", "Glitter", "Crayon", "Water", "Oil"};
    // This table runs parallel to `fxNames`, and the index is also the effect number sent to
    // `selectColorEffect`. The order must therefore agree with what the controller expects. Simple
    // has no texture, so it gets a dash for a glyph and no swatch.
    std::shared_ptr<eng::Texture> fxTex[] = {nullptr, c->glitterTexture, c->caryonTexture, c->waterTexture,
                                             c->oilTexture};
    for (int i = 0; i < 5; ++i) {
        // The buttons are 150 wide at a step of 180, which leaves 30 between neighbours. Crayon,
        // at index 2, sits at 110 + 360 = 470.
        eng::Button* b = ui::MakeIconButton(e, &fxPanel->gameObject(),
                                            {.name = fxNames[i],
                                             .place = {ui::kLeft, {110.0f + 180 * i, 20}, {150, 150}},
                                             .glyph = i == 0 ? "-" : ""});
        if (fxTex[i]) {
            eng::RectTransform* sw = ui::Rect(e, "Swatch", &b->gameObject(), ui::kCentre, {0, 0}, {104, 104});
            auto* raw = sw->gameObject().AddComponent<eng::RawImage>();
            raw->texture = fxTex[i];
            raw->color = Color::Hex(0xff7aa8);
            // The swatch covers most of the button, so it must let touches through to the button
            // beneath it.
            raw->raycastTarget = false;
        }
        eng::RectTransform* l = ui::Rect(e, "Name", &b->gameObject(), ui::kBottom, {0, -34}, {170, 50});
        ui::Label(&l->gameObject(), fxNames[i], 34);
        // The index is captured by value because the loop variable is gone by the time of the
        // click.
        b->onClick.AddListener([ref, i] {
            if (auto* m = ref.Get()) m->selectColorEffect(i);
        });
    }
    eng::Button* fxClose = ui::MakeIconButton(e, &fxPanel->gameObject(),
                                              {.name = "Close",
                                               .place = {ui::kTopRight, {-50, -50}, {90, 90}},
                                               .kind = ui::ButtonKind::GiveUp,
                                               .glyph = "X",
                                               .onClick = act(&RunTimeColorModifire::CloseEffectsPanel)});
    fxClose->gameObject().AddComponent<frame::CloseOnBack>();
    fxPanel->gameObject().transform().SetLocalScale({1, 0, 1});
    fxPanel->gameObject().SetActive(false);

    // The finished screen's bar and the mini-game button.
    eng::RectTransform* done2 = ui::Rect(e, "FinishedBar", canvas, ui::kBottom, {0, 230}, {1040, 250});
    const char* endNames[] = {"Share", "SaveToGallery", "Home"};
    const char* endGlyphs[] = {"^", "v", "H"};
    // The names, glyphs, methods and words are four parallel arrays read with one index. Adding an
    // action means extending all four and the loop's count, and rethinking the 300-unit spacing
    // that now gives -300, 0 and 300.
    void (RunTimeColorModifire::*endFns[])() = {
        &RunTimeColorModifire::Share, &RunTimeColorModifire::SaveToGallery, &RunTimeColorModifire::Home};
    const char* endWords[] = {"Share", "Save", "Home"};
    for (int i = 0; i < 3; ++i) {
        eng::Button* b = ui::MakeIconButton(e, &done2->gameObject(),
                                            {.name = endNames[i],
                                             .place = {ui::kCentre, {-300.0f + 300 * i, 0}, {170, 170}},
                                             .kind = ui::ButtonKind::Go,
                                             .glyph = endGlyphs[i],
                                             .onClick = act(endFns[i])});
        eng::RectTransform* word = ui::Rect(e, "Word", &b->gameObject(), ui::kBottom, {0, -36}, {220, 60});
        ui::Label(&word->gameObject(), endWords[i], 40);
    }
    done2->gameObject().SetActive(false);
    eng::Button* mini = ui::MakeButton(e, canvas,
                                       {.name = "MiniGameButton",
                                        .place = {ui::kBottom, {0, 440}, {460, 130}},
                                        .text = "Mini Games",
                                        .kind = ui::ButtonKind::Advert,
                                        .onClick = act(&RunTimeColorModifire::Minigame)});
    mini->gameObject().SetActive(false);

    // Praise over the finished picture.
    eng::RectTransform* praise = ui::Rect(e, "Praise", canvas, ui::kCentre, {0, 560}, {760, 170});
    ui::MakeRibbon(e, &praise->gameObject(),
                   {.text = "Masterpiece!", .color = Color::Hex(0xff5d8f), .y = -85});
    praise->gameObject().SetActive(false);

    // Colour picker panel.
    ui::Dialog pick =
        Panel(e, canvas,
              {.name = "ColorPickerPanel",
               .panel = {ui::kCentre, {0, 0}, {820, 1240}},
               .title = {.text = "Your Colour"},
               .buttons = {{.name = "Save", .text = "Use Colour"},
                           {.name = "Reset", .text = "Original", .kind = ui::ButtonKind::Secondary}}});
    frame::ui::ColorPicker* picker =
        ui::MakeColorPicker(e, pick.panel, {.place = {ui::kCentre, {0, 130}, {640, 700}}});
    // The dialog's buttons come back in the order of the definition, so 0 is Save and 1 is Reset.
    // Swapping them there without swapping them here would cross their actions.
    pick.buttons[0]->onClick.AddListener(act(&RunTimeColorModifire::SaveColor));
    pick.buttons[1]->onClick.AddListener(act(&RunTimeColorModifire::ResetToDefault));
    eng::Button* pickClose = ui::MakeIconButton(e, pick.panel,
                                                {.name = "Close",
                                                 .place = {ui::kTopRight, {-20, -20}, {100, 100}},
                                                 .kind = ui::ButtonKind::GiveUp,
                                                 .glyph = "X",
                                                 .onClick = act(&RunTimeColorModifire::CloseColorPicker)});
    pickClose->gameObject().AddComponent<frame::CloseOnBack>();

    // Get-more panel.
    ui::Dialog more =
        Panel(e, canvas,
              {.name = "WatchAdPanel",
               .title = {.text = "Free Help"},
               .body = "No hint is available now. Get some more for free.",
               .bodyPlace = {ui::kCentre, {0, 20}, {700, 160}},
               .buttons = {{.name = "Watch", .text = "Watch Video", .kind = ui::ButtonKind::Advert}}});
    more.buttons[0]->onClick.AddListener(act(&RunTimeColorModifire::watchVideoAd));
    eng::Button* moreClose = ui::MakeIconButton(e, more.panel,
                                                {.name = "Close",
                                                 .place = {ui::kTopRight, {-20, -20}, {100, 100}},
                                                 .kind = ui::ButtonKind::GiveUp,
                                                 .glyph = "X",
                                                 .onClick = act(&RunTimeColorModifire::CloseWatchAdPanel)});
    moreClose->gameObject().AddComponent<frame::CloseOnBack>();
    // Both icons lie on the same spot, so just one should be visible at a time. The controller
    // gets them in the order hint, bucket, along with the body text, to fit the panel to the help
    // that ran out.
    eng::RectTransform* icons = ui::Rect(e, "Icons", more.panel, ui::kCentre, {0, 170}, {150, 150});
    eng::RectTransform* i0 = ui::Rect(e, "Hint", &icons->gameObject(), ui::kCentre, {0, 0}, {150, 150});
    ui::Shape(&i0->gameObject(), eng::ShapeDef::Circle(150, Color::Hex(0xffb703)));
    ui::Label(&ui::Rect(e, "Glyph", &i0->gameObject(), ui::kCentre, {0, 0}, {140, 140})->gameObject(), "?",
              80);
    eng::RectTransform* i1 = ui::Rect(e, "Bucket", &icons->gameObject(), ui::kCentre, {0, 0}, {150, 150});
    ui::Shape(&i1->gameObject(), eng::ShapeDef::Circle(150, Color::Hex(0x3a86ff)));
    ui::Label(&ui::Rect(e, "Glyph", &i1->gameObject(), ui::kCentre, {0, 0}, {140, 140})->gameObject(), "B",
              80);

    // Rating panel: five stars, later / feedback.
    ui::Dialog rate =
        Panel(e, canvas,
              {.name = "RatingPanel",
               .panel = {ui::kCentre, {0, 0}, {820, 940}},  // the stars clear of the buttons' column
               .title = {.text = "Enjoying It?"},
               .body = "Tap a star to rate your colouring fun.",
               .bodyPlace = {ui::kCentre, {0, 260}, {700, 120}},
               .buttons = {{.name = "Feedback", .text = "Send Feedback", .kind = ui::ButtonKind::Secondary},
                           {.name = "Later", .text = "Later", .kind = ui::ButtonKind::Secondary}}});
    rate.buttons[0]->onClick.AddListener(act(&RunTimeColorModifire::SendFeedback));
    rate.buttons[1]->onClick.AddListener(act(&RunTimeColorModifire::noRating));
    rate.buttons[1]->gameObject().AddComponent<frame::CloseOnBack>();
    std::vector<eng::Image*> stars;
    // The stars are 120 wide and 140 apart, centred on the panel: -280, -140, 0, 140 and 280.
    for (int i = 0; i < 5; ++i) {
        eng::ShapeDef star = eng::ShapeDef::Circle(120, Color::White());
        star.kind = eng::ShapeKind::Star;
        star.sides = 5;
        star.innerRatio = 0.5f;
        star.outlineWidth = 6;
        star.outlineColor = Color::Hex(0x2a1f4a, 0.4f);
        eng::RectTransform* s = ui::Rect(e, "Star" + std::to_string(i), rate.panel, ui::kCentre,
                                         {-280.0f + 140 * i, 120}, {120, 120});
        // Each star is its own button, so it needs a shape that takes touches. The images are
        // collected from left to right, which lets the controller match a star to its rating by
        // index.
        stars.push_back(ui::TouchShape(&s->gameObject(), star));
        auto* b = s->gameObject().AddComponent<eng::Button>();
        b->onClick.AddListener([ref, i] {
            // The rating is counted from zero: the first star sends 0 and the fifth sends 4.
            if (auto* m = ref.Get()) m->yesRating(i);
        });
    }
    eng::RectTransform* thanks = ui::Rect(e, "FeedbackText", rate.panel, ui::kCentre, {0, 10}, {700, 80});
    ui::Label(&thanks->gameObject(), "Thank you! Tell us how to do better.", ui::BodyText(40));
    thanks->gameObject().SetActive(false);

    frame::Appreciation* appreciation = frame::CreateAppreciation(e, canvas);
    frame::CreateSceneToast(e, canvas);

    // World effects: confetti, the colour-finished sparkle and the tap sparkles.
    eng::ParticleSystem* confetti = Confetti(e, holder);
    eng::ParticleSystem* btnSparkle = Sparkle(e, canvas, "ButtonParticles", 18);
    eng::GameObject* pool = e.CreateObject("ParticlePool");
    // Six separate sparkles let a new tap use another one while earlier bursts, which last up to
    // 0.6 seconds, are still fading. Being all alike, they are found through their parent, the
    // pool.
    for (int i = 0; i < 6; ++i) Sparkle(e, pool, "Tap", 10);
    eng::RectTransform* lpIcon = ui::Rect(e, "LongPressIcon", canvas, ui::kTopLeft, {90, -360}, {110, 110});
    ui::Shape(&lpIcon->gameObject(), eng::ShapeDef::Circle(110, Color::Hex(0x34c759)));
    ui::Label(&ui::Rect(e, "Glyph", &lpIcon->gameObject(), ui::kCentre, {0, 0}, {100, 100})->gameObject(),
              "~", 60);
    lpIcon->gameObject().SetActive(false);
    // `Longpress` sits on the controller's object and gets the icon directly, so it can show it
    // without going through the controller.
    longpress->icon = &lpIcon->gameObject();

    // From here on the finished objects are handed to the controller. The pointers are plain ones,
    // so whoever destroys one of these objects must also see to the field that points to it.
    c->pictureHolder = holder;
    c->buttonList = &content->gameObject();
    c->percentageBar = bar;
    c->hintBadge = hints;
    c->bucketBadge = buckets;
    c->selectionOutline = &outline->gameObject();
    c->objectsToHide = {&top->gameObject(), &bottom->gameObject()};
    (void)done;
    c->bottomBar = &done2->gameObject();
    c->miniGameButton = &mini->gameObject();
    c->effectsPanel = &fxPanel->gameObject();
    c->effectsButton = &fx->gameObject();
    c->colorPickerPanel = pick.root;
    c->colorPickerScript = picker;
    c->watchAdPanel = more.root;
    c->watchAdText = more.body;
    c->watchAdIcons = {&i0->gameObject(), &i1->gameObject()};
    c->ratingPanel = rate.root;
    c->ratingStars = stars;
    c->feedbackText = &thanks->gameObject();
    c->bucketImage = pourImg;
    c->canvasGroup = group;
    c->finalParticles = confetti;
    c->buttonParticles = btnSparkle;
    c->particlePool = pool;
    c->praise = &praise->gameObject();
    c->appreciation = appreciation;
    // The gestures get the button objects themselves, not the badges that the controller holds.
    gestures->hintBtn = hintBtn;
    gestures->paintBucketBtn = bucketBtn;

    BuildTutorial(e, canvas, group);

    // Leaving, sharing and saving go through the capture: it hides this canvas meanwhile.
    controllerGo->AddComponent<ArtworkCapture>()->ui = canvas;
    // A new day's gift also brings a hint and a bucket here.
    frame::DailyReward* daily =
        frame::CreateDailyReward(e, ui::ScreenCanvas(e, "RewardCanvas", 30),
                                 {.onClaimed = act(&RunTimeColorModifire::ClaimDailyReward)});
    c->dailyRewardPanel = daily->panel.Get();
}

}  // namespace colouring
