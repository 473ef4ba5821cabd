// The Torvix scene's objects and wiring.
#include "screwsort/TorvixScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/physics/Colliders.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/SortingLayers.h"
#include "engine/media/ui/Canvas.h"
#include "screwsort/DisablePlates.h"
#include "screwsort/GameManager.h"
#include "screwsort/LevelIntroScene.h"
#include "screwsort/ParticleBurst.h"
#include "screwsort/PerkTutorial.h"
#include "screwsort/RayCaster.h"
#include "screwsort/RewardHud.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewSoundManager.h"
#include "screwsort/TorvixArt.h"
#include "screwsort/TorvixTemplates.h"
#include "screwsort/UIManager.h"
#include "frame/ui/Kit.h"

namespace screwsort {

namespace ui = frame::ui;

using namespace scene;
using eng::Color;
using eng::Vec2;

namespace {

// The complete screen's panel centre, canvas units above the middle (RewardHud stacks under it).
constexpr float kCompletePanelY = 165;

// World units the backdrop and the belt span across: the camera keeps the height, so a wider
// screen (a tablet, or the game area above an advert banner) sees more than the 7.5 units of a
// phone; both are plain boxes drawn as quads, so their width costs nothing.
constexpr float kBackdropWidth = 24;

// Layers its sprites by sort order within "Background": gradient at -100, glows at -90, belt at
// -60, board tray at -50. A new backdrop piece needs an order that fits between these, since every
// sprite shares the same sorting layer.
void BuildBackground(eng::Engine& e) {
    eng::GameObject* bg = e.CreateObject("Background");
    // The camera shows 1920 / 144 = 13.33 units of height, so 13.5 leaves a margin of about 0.08
    // at the top and bottom.
    art::AddSprite(bg, "Gradient", art::BackgroundGradient(), {kBackdropWidth, 13.5f}, {}, "Background",
                   -100);
    // One soft light: centre, side of its square sprite, colour and opacity. The opacity is kept
    // apart from the colour because Hex takes the two separately.
    struct Glow {
        Vec2 at;
        float size;
        uint32_t rgb;
        float alpha;
    };
    const Glow glows[] = {{{-3.2f, 5.0f}, 4.5f, 0x7b5cff, 0.22f},
                          {{3.4f, 1.2f}, 3.6f, 0xff6fd8, 0.12f},
                          {{-2.8f, -3.6f}, 5.0f, 0x4fb3ff, 0.12f},
                          {{2.6f, -5.8f}, 4.0f, 0xb86bff, 0.18f}};
    for (const Glow& g : glows)
        art::AddSprite(bg, "Glow", art::Bokeh(Color::Hex(g.rgb, g.alpha)), {g.size, g.size},
                       {g.at.x, g.at.y, 0}, "Background", -90);
    // The conveyor's belt behind the boxes and the tray the board rests on.
    eng::ShapeDef belt = eng::ShapeDef::RoundedRect(
        kBackdropWidth * art::kPixelsPerUnit, 1.45f * art::kPixelsPerUnit, 0, Color::Hex(0x0c0628, 0.35f));
    belt.name = "Belt";
    // The gradient runs between color and color2, so the flat colour given to RoundedRect is
    // replaced and no longer shows.
    belt.fill = eng::ShapeFill::VerticalGradient;
    belt.color = Color::Hex(0x0c0628, 0.15f);
    belt.color2 = Color::Hex(0x0c0628, 0.45f);
    // Centred at 3.35 - 0.1 = 3.25, the belt covers y 2.525 to 3.975. A crate 1.05 high centred on
    // the box row covers 2.825 to 3.875 and so stays inside it.
    art::AddSprite(bg, "Belt", belt, {kBackdropWidth, 1.45f}, {0, art::kBoxRowY - 0.1f, 0}, "Background",
                   -60);
    // Larger than the room for the board (6.4 x 6.5) by 0.25 on each side, so a level scaled to
    // the full size still shows a border. Keep the two sizes in step.
    art::AddSprite(bg, "BoardTray", art::BoardTray(), {6.9f, 7.0f}, {0, art::kBoardCentreY, 0}, "Background",
                   -50);
}

// Returns the burst switched off; the caller stores it on the UIManager, which is how it is
// reached later.
eng::GameObject* BuildConfetti(eng::Engine& e) {
    eng::GameObject* go = e.CreateObject("Confetti");
    // The top of the view is at about y = 6.67, so pieces start just out of sight and fall into
    // the picture.
    go->transform().SetPosition({0, 7.0f, 0});
    auto* burst = go->AddComponent<ParticleBurst>();
    burst->def.count = 110;
    burst->def.emitSeconds = 1.4f;
    burst->def.area = {3.9f, 0.1f};
    // Aimed straight down, the same way the negative gravity pulls.
    burst->def.angle = -90;
    burst->def.spread = 60;
    burst->def.speedMin = 1.0f;
    burst->def.speedMax = 4.5f;
    burst->def.gravity = -3.0f;
    burst->def.drag = 0.5f;
    burst->def.lifetime = 3.6f;
    burst->def.size = 0.22f;
    for (const Color& c : art::ScenePalette()) burst->def.colors.push_back(c);
    go->SetActive(false);
    return go;
}

// Wrapped text in a panel's ink, as a label named `name`.
eng::Text* BodyText(eng::Engine& e, eng::GameObject* parent, const char* name, const std::string& text,
                    Vec2 pos, Vec2 size, float fontSize, Color color) {
    // The qualified call takes the kit's text style, not this function, which has the same name.
    // Only the colour is changed, so the size and other settings stay the kit's.
    eng::TextDef look = ui::BodyText(fontSize);
    look.color = color;
    return ui::Label(&ui::Rect(e, name, parent, ui::kCentre, pos, size)->gameObject(), text, look);
}

// Builds the widgets and stores pointers to the ones that change in `hud`, so both `hud` and `gm`
// must exist before the call. Each overlay is filled in first and switched off last, leaving only
// the top bar visible at the start.
void BuildHud(eng::Engine& e, UIManager* hud, GameManager* gm) {
    eng::GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<eng::RectTransform>();
    canvas->AddComponent<eng::Canvas>();

    // Top bar: the level title over the screw progress bar.
    eng::RectTransform* title = ui::Rect(e, "LevelTitle", canvas, {0.5f, 1}, {0, -196}, {700, 120});
    hud->levelNumberText.push_back(
        ui::Label(&title->gameObject(), "Level 1", 84, Color::Hex(0x22124f, 0.95f), 7));

    // Anchored to the top centre, so it keeps its distance from the top edge at any canvas height.
    // The shift of 20 to the right makes up for the icon hung over the left end.
    eng::RectTransform* bar = ui::Rect(e, "ScrewBar", canvas, {0.5f, 1}, {20, -300}, {560, 58});
    eng::ShapeDef track = eng::ShapeDef::Pill(560, 58, Color::Hex(0x120a30, 0.7f));
    track.outlineWidth = 5;
    track.outlineColor = Color::Hex(0xb9a8ff, 0.55f);
    ui::Shape(&bar->gameObject(), track);
    // Smaller than the track by 6 on each side, (560 - 548) / 2 and (58 - 46) / 2, which leaves
    // the track's outline of 5 uncovered.
    eng::RectTransform* fillRt = ui::Rect(e, "Fill", &bar->gameObject(), {0.5f, 0.5f}, {0, 0}, {548, 46});
    eng::ShapeDef fill = eng::ShapeDef::Pill(548, 46, Color::Hex(0x6cf08a));
    fill.fill = eng::ShapeFill::VerticalGradient;
    fill.color = Color::Hex(0x9dff9a);
    fill.color2 = Color::Hex(0x25c05a);
    fill.gloss = 0.35f;
    eng::Image* fillImg = ui::Shape(&fillRt->gameObject(), fill);
    // As a filled image the bar is cut at fillAmount, from 0 (empty) to 1 (full), and not
    // stretched, so the rounded end and the gradient keep their shape.
    fillImg->type = eng::ImageType::Filled;
    fillImg->fillMethod = eng::FillMethod::Horizontal;
    fillImg->fillOrigin = 0;
    fillImg->fillAmount = 0;
    hud->screwBar = fillImg;
    eng::RectTransform* count = ui::Rect(e, "Count", &bar->gameObject(), {0.5f, 0.5f}, {0, 2}, {500, 56});
    hud->screwBarText = ui::Label(&count->gameObject(), "0/0", 42, Color::Hex(0x1b0f44, 0.95f), 5);
    eng::RectTransform* icon = ui::Rect(e, "ScrewIcon", &bar->gameObject(), {0, 0.5f}, {-24, 0}, {96, 96});
    ui::Shape(&icon->gameObject(), art::ScrewHead(Color::Hex(0xffc531)));
    eng::RectTransform* cross = ui::Rect(e, "Cross", &icon->gameObject(), {0.5f, 0.5f}, {0, 0}, {70, 70});
    ui::Shape(&cross->gameObject(), art::ScrewCrossRecess());

    // Level complete, under the top bar so the level title stays in view: the panel, then the
    // booster progress card, the coin reward and the doubled reward (RewardHud) in a column.
    eng::Ref<UIManager> hudRef(hud);
    // The button callbacks run long after this function returns, so they hold Refs by value and
    // test them before use. A raw pointer would dangle once its object is destroyed.
    eng::Ref<GameManager> gmRef(gm);
    ui::Dialog complete = ui::MakeDialog(
        e, canvas,
        {.name = "LevelComplete",
         .backdropAlpha = 0.6f,
         .panel = {ui::kCentre, {0, kCompletePanelY}, {820, 700}},
         .title = {.text = "Level Complete!", .color = ui::palette::kRibbonReward, .width = 760},
         .buttons = {{.name = "ClaimButton", .place = {.size = {520, 140}}, .text = "Continue"}},
         .buttonMargin = 40,
         .pop = false});
    hud->levelComplete = complete.root;
    eng::GameObject* panel = complete.panel;
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger and higher. It spans x -105 to 105, while the outer ones, 160
        // wide at -190 and 190, start at 110 from the centre, so a gap of 5 remains. Enlarging any
        // star needs a wider step than 190.
        const float x = (i - 1) * 190.0f, y = i == 1 ? 140.0f : 105.0f, size = i == 1 ? 210.0f : 160.0f;
        eng::RectTransform* star = ui::Rect(e, "Star", panel, ui::kCentre, {x, y}, {size, size});
        eng::ShapeDef s;
        s.kind = eng::ShapeKind::Star;
        s.width = s.height = size;
        s.cornerRadius = 10;
        s.fill = eng::ShapeFill::VerticalGradient;
        s.color = Color::Hex(0xffe45c);
        s.color2 = Color::Hex(0xffa10a);
        s.outlineWidth = 6;
        s.outlineColor = Color::Hex(0x9a4f00, 0.9f);
        s.bevelWidth = 10;
        s.gloss = 0.4f;
        s.shadowBlur = 10;
        ui::Shape(&star->gameObject(), s);
    }
    BodyText(e, panel, "ScrewsLabel", "Screws sorted", {0, -35}, {700, 60}, 42, ui::palette::kInkSoft);
    eng::RectTransform* total = ui::Rect(e, "TotalScrews", panel, ui::kCentre, {0, -115}, {400, 110});
    eng::Text* totalText = ui::Label(&total->gameObject(), "0", 96, Color::Hex(0x2a1a6e, 0.95f), 6);
    totalText->color = Color::Hex(0x6b55ff);
    hud->totalScrewText = totalText;
    // The listener is added here and not in the dialog's description because it needs the button
    // itself, which exists only after MakeDialog has returned.
    eng::Button* claim = complete.buttons[0];
    eng::Ref<eng::Button> claimRef(claim);
    claim->onClick.AddListener([hudRef, claimRef] {
        if (claimRef) claimRef->interactable = false;  // one reload per win
        if (hudRef) hudRef->ChangeScene();
    });
    hud->calimBtn = &claim->gameObject();
    // Hidden separately from the screen, so activating levelComplete does not bring the button
    // with it; it has to be activated through calimBtn as well.
    claim->gameObject().SetActive(false);
    complete.root->SetActive(false);

    // Level failed: the banner, then the dialog (the buy-slots offer joins it, RewardHud).
    eng::GameObject* fail = ui::MakeBackdrop(e, canvas, {"LevelFail", 0.62f});
    hud->levelFail = fail;
    // Starts far above the middle of the canvas, out of view: its lower edge is at 2200 - 105 =
    // 2095. The rect is kept in outOfSpace so that the banner can be moved into place.
    eng::RectTransform* banner = ui::Rect(e, "OutOfSpace", fail, {0.5f, 0.5f}, {0, 2200}, {940, 210});
    ui::Shape(&banner->gameObject(), ui::RibbonShape(940, 210, ui::palette::kGiveUp));
    eng::RectTransform* bannerText =
        ui::Rect(e, "Text", &banner->gameObject(), {0.5f, 0.5f}, {0, 10}, {880, 160});
    ui::Label(&bannerText->gameObject(), "Out of Space!", 100, Color::Hex(0x6b0d1a, 0.95f), 7);
    hud->outOfSpace = banner;
    // Built as a panel inside `fail`, so the banner and the dialog share one backdrop, and
    // switching `fail` off hides them both.
    ui::Dialog failed = ui::MakeDialogPanel(
        e, fail,
        {.panelName = "FailedDialog",
         .panel = {ui::kCentre, {0, 0}, {820, 760}},
         .title = {.text = "Level Failed", .color = ui::palette::kRibbonLoss, .width = 700},
         .body = "The waiting bar is full.\nGive it another go!",
         .bodyName = "Reason",
         .bodyPlace = {ui::kCentre, {0, 130}, {700, 200}},
         .buttons = {{.name = "TryAgainButton",
                      .text = "Try Again",
                      .onClick =
                          [gmRef] {
                              if (gmRef) gmRef->TryAgain(true);
                          }},
                     {.name = "GiveUpButton",
                      .place = {.size = {420, 130}},
                      .text = "Give Up",
                      .kind = ui::ButtonKind::GiveUp,
                      .onClick =
                          [gmRef] {
                              if (gmRef) gmRef->GiveUp();
                          }}},
         .pop = false});
    hud->failedDialog = failed.panel;
    // Off in its own right, so activating levelFail first shows the backdrop and banner alone. The
    // dialog appears only once failedDialog is activated too.
    failed.panel->SetActive(false);
    fail->SetActive(false);

    // A level that cannot be loaded.
    ui::Dialog error =
        ui::MakeDialog(e, canvas,
                       {.name = "LoadError",
                        .backdropAlpha = 0.62f,
                        .panel = {ui::kCentre, {0, 0}, {860, 900}},
                        .title = {.text = "Oops!", .width = 600},
                        .body = "This level could not be loaded",
                        .bodyName = "Message",
                        .bodyPlace = {ui::kCentre, {0, 170}, {760, 120}},
                        .bodySize = 52,
                        .buttons = {{.name = "RetryButton",
                                     .place = {.size = {520, 140}},
                                     .text = "Try Again",
                                     .onClick =
                                         [gmRef] {
                                             // Loads the current scene again by name, so the retry
                                             // starts from a newly built scene and not from
                                             // whatever the failed load left behind.
                                             if (gmRef)
                                                 gmRef->engine().LoadScene(gmRef->engine().activeSceneName());
                                         }},
                                    {.name = "SkipButton",
                                     .place = {.size = {520, 140}},
                                     .text = "Next Level",
                                     .kind = ui::ButtonKind::Secondary,
                                     .onClick =
                                         [gmRef] {
                                             if (gmRef) gmRef->LoadNextLevel();
                                         }}},
                        .pop = false});
    hud->loadError = error.root;
    error.body->color = ui::palette::kInk;
    // Left empty here; loadErrorText is the handle for writing the cause below the fixed message.
    hud->loadErrorText =
        BodyText(e, error.panel, "Detail", "", {0, 25}, {760, 170}, 30, Color::Hex(0x6d62a0));
    // The index follows the order of the button list above: 0 is RetryButton, 1 is SkipButton.
    // Reordering that list would make this point at the wrong button.
    hud->loadErrorSkip = &error.buttons[1]->gameObject();
    error.root->SetActive(false);
}

}  // namespace

// The order of the steps matters: the camera comes before the picker that points at it, and the
// GameManager and UIManager come before the HUD builders, which take both and store widgets in the
// latter.
void BuildTorvixScene(eng::Engine& e) {
    // The layer list is reached through static calls and not through the engine passed in, so the
    // check keeps a second build of the scene from adding "Slots" twice. The slot and bar
    // templates sort on this layer.
    if (!eng::SortingLayers::Exists("Slots")) eng::SortingLayers::Add("Slots", "Boxes");

    eng::GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = art::kOrthographicSize;
    cam->backgroundColor = Color::Hex(0x1d1552);
    // Set back along z from the sprites, which lie at z = 0.
    camGo->transform().SetLocalPosition({0, 0, -10});

    BuildBackground(e);
    // Registers the builders behind the template names that the GameManager is given below.
    templates::Register(e);

    // These two parents fix the rows in the world. Whatever is created under them is placed
    // relative to the row, so moving a row means changing only its constant.
    eng::GameObject* boxParent = e.CreateObject("Boxes");
    boxParent->transform().SetPosition({0, art::kBoxRowY, 0});
    eng::GameObject* barParent = e.CreateObject("WaitingBarParent");
    barParent->transform().SetPosition({0, art::kWaitingBarY, 0});

    eng::GameObject* gmGo = e.CreateObject("GameManager");
    // The controller's object sits at the centre of the board area, the same point the board tray
    // is centred on.
    gmGo->transform().SetPosition({0, art::kBoardCentreY, 0});
    auto* gm = gmGo->AddComponent<GameManager>();
    // Ordered by capacity: the crate for 2 is at index 0, for 3 at index 1 and for 4 at index 2.
    gm->boxes = {templates::kBox2, templates::kBox3, templates::kBox4};
    gm->slotsToSpawn = {templates::kSlot, templates::kStarSlot, templates::kAddedSlot};
    gm->waitingbar = templates::kWaitingBar;
    gm->extraSlotTemplate = templates::kExtraSlot;
    gm->boxParent = boxParent;
    gm->waitingBarParent = barParent;
    const std::vector<Color> palette = art::ScenePalette();
    // Colours and head sprites are appended in the same pass, so index i means the same palette
    // entry in both lists. Adding to one without the other would pair screws with the wrong
    // colour.
    for (const Color& c : palette) {
        gm->color.push_back(ToRgba(c));
        eng::ShapeDef head = art::ScrewHead(c);
        // Resized before the cache lookup, as the definition says what is rasterised: 0.44 x 144 =
        // 63.36 texels, which at 144 pixels per unit gives a sprite 0.44 units wide.
        head.width = head.height = 0.44f * art::kPixelsPerUnit;
        gm->screwSprites.push_back(eng::ShapeCache::Get(head, art::kPixelsPerUnit));
    }

    eng::GameObject* picker = e.CreateObject("RayCaster");
    auto* ray = picker->AddComponent<RayCaster>();
    ray->mainCamera = cam;

    eng::GameObject* floor = e.CreateObject("DisablePlates");
    // With a height of 2 the strip covers y -12 to -10. The view ends at about -6.67, so a plate
    // is well out of sight before it touches the strip.
    floor->transform().SetPosition({0, -11.0f, 0});
    floor->layer = 0;
    auto* strip = floor->AddComponent<eng::BoxCollider2D>();
    // Reaches 30 units to either side, far beyond the view, so that plates drifting sideways as
    // they fall still meet it.
    strip->SetSize({60, 2});
    // A trigger reports contact without blocking, so plates pass through and do not pile up on it.
    strip->SetTrigger(true);
    floor->AddComponent<DisablePlates>();

    eng::GameObject* hudGo = e.CreateObject("UIManager");
    auto* hud = hudGo->AddComponent<UIManager>();
    hud->confatti = BuildConfetti(e);
    // Comes before the other screen builders, so they receive a `hud` whose panels already exist
    // and can be added to.
    BuildHud(e, hud, gm);
    BuildBoosterBar(e, hud, gm);
    BuildLevelIntro(e, gm);
    BuildRewardScreens(e, hud, gm);
    BuildPerkTutorial(e, gm);
    CreateScrewSoundManager(e);
}

}  // namespace screwsort
