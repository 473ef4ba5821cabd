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
#include "screwsort/TorvixUi.h"
#include "screwsort/UIManager.h"

namespace screwsort {

using namespace scene;
using eng::Color;
using eng::Vec2;

namespace {

void BuildBackground(eng::Engine& e) {
    eng::GameObject* bg = e.CreateObject("Background");
    art::AddSprite(bg, "Gradient", art::BackgroundGradient(), {7.6f, 13.5f}, {}, "Background", -100);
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
    eng::ShapeDef belt = eng::ShapeDef::RoundedRect(7.6f * art::kPixelsPerUnit, 1.45f * art::kPixelsPerUnit,
                                                    0, Color::Hex(0x0c0628, 0.35f));
    belt.name = "Belt";
    belt.fill = eng::ShapeFill::VerticalGradient;
    belt.color = Color::Hex(0x0c0628, 0.15f);
    belt.color2 = Color::Hex(0x0c0628, 0.45f);
    art::AddSprite(bg, "Belt", belt, {7.6f, 1.45f}, {0, art::kBoxRowY - 0.1f, 0}, "Background", -60);
    art::AddSprite(bg, "BoardTray", art::BoardTray(), {6.9f, 7.0f}, {0, art::kBoardCentreY, 0}, "Background",
                   -50);
}

eng::GameObject* BuildConfetti(eng::Engine& e) {
    eng::GameObject* go = e.CreateObject("Confetti");
    go->transform().SetPosition({0, 7.0f, 0});
    auto* burst = go->AddComponent<ParticleBurst>();
    burst->def.count = 110;
    burst->def.emitSeconds = 1.4f;
    burst->def.area = {3.9f, 0.1f};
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

eng::Text* PanelTitle(eng::Engine& e, eng::GameObject* panel, const char* text, Color ribbon, float y,
                      float w) {
    eng::RectTransform* r = ui::Rect(e, "Ribbon", panel, {0.5f, 1}, {0, y}, {w, 150});
    ui::Shape(&r->gameObject(), ui::Ribbon(w, 150, ribbon));
    eng::RectTransform* t = ui::Rect(e, "Title", &r->gameObject(), {0.5f, 0.5f}, {0, 8}, {w - 40, 120});
    return ui::Label(&t->gameObject(), text, 76, art::Darken(ribbon, 0.55f), 6);
}

eng::Text* BodyText(eng::Engine& e, eng::GameObject* parent, const char* name, const std::string& text,
                    Vec2 pos, Vec2 size, float fontSize, Color color) {
    eng::RectTransform* r = ui::Rect(e, name, parent, {0.5f, 0.5f}, pos, size);
    eng::Text* t = ui::Label(&r->gameObject(), text, fontSize, Color::Clear(), 0);
    t->color = color;
    t->wrap = true;
    return t;
}

void BuildHud(eng::Engine& e, UIManager* hud, GameManager* gm) {
    eng::GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<eng::RectTransform>();
    canvas->AddComponent<eng::Canvas>();

    // Top bar: the level title over the screw progress bar.
    eng::RectTransform* title = ui::Rect(e, "LevelTitle", canvas, {0.5f, 1}, {0, -196}, {700, 120});
    hud->levelNumberText.push_back(
        ui::Label(&title->gameObject(), "Level 1", 84, Color::Hex(0x22124f, 0.95f), 7));

    eng::RectTransform* bar = ui::Rect(e, "ScrewBar", canvas, {0.5f, 1}, {20, -300}, {560, 58});
    eng::ShapeDef track = eng::ShapeDef::Pill(560, 58, Color::Hex(0x120a30, 0.7f));
    track.outlineWidth = 5;
    track.outlineColor = Color::Hex(0xb9a8ff, 0.55f);
    ui::Shape(&bar->gameObject(), track);
    eng::RectTransform* fillRt = ui::Rect(e, "Fill", &bar->gameObject(), {0.5f, 0.5f}, {0, 0}, {548, 46});
    eng::ShapeDef fill = eng::ShapeDef::Pill(548, 46, Color::Hex(0x6cf08a));
    fill.fill = eng::ShapeFill::VerticalGradient;
    fill.color = Color::Hex(0x9dff9a);
    fill.color2 = Color::Hex(0x25c05a);
    fill.gloss = 0.35f;
    eng::Image* fillImg = ui::Shape(&fillRt->gameObject(), fill);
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

    // Level complete.
    eng::GameObject* complete = ui::BackdropLayer(e, canvas, "LevelComplete", 0.45f);
    hud->levelComplete = complete;
    eng::RectTransform* panel = ui::Rect(e, "Panel", complete, {0.5f, 0.5f}, {0, 40}, {820, 760});
    ui::Shape(&panel->gameObject(), ui::PanelShape(820, 760));
    PanelTitle(e, &panel->gameObject(), "Level Complete!", Color::Hex(0xffb81f), 10, 760);
    for (int i = 0; i < 3; ++i) {
        const float x = (i - 1) * 190.0f, y = i == 1 ? 150.0f : 110.0f, size = i == 1 ? 210.0f : 160.0f;
        eng::RectTransform* star =
            ui::Rect(e, "Star", &panel->gameObject(), {0.5f, 0.5f}, {x, y}, {size, size});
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
    BodyText(e, &panel->gameObject(), "ScrewsLabel", "Screws sorted", {0, -40}, {700, 60}, 42,
             Color::Hex(0x4a3a8c));
    eng::RectTransform* total =
        ui::Rect(e, "TotalScrews", &panel->gameObject(), {0.5f, 0.5f}, {0, -120}, {400, 110});
    eng::Text* totalText = ui::Label(&total->gameObject(), "0", 96, Color::Hex(0x2a1a6e, 0.95f), 6);
    totalText->color = Color::Hex(0x6b55ff);
    hud->totalScrewText = totalText;
    eng::Ref<UIManager> hudRef(hud);
    eng::Button* claim = ui::PillButton(e, "ClaimButton", &panel->gameObject(), {0, -280}, {520, 150},
                                        Color::Hex(0x34c759), "Continue", nullptr);
    eng::Ref<eng::Button> claimRef(claim);
    claim->onClick.AddListener([hudRef, claimRef] {
        if (claimRef) claimRef->interactable = false;  // one reload per win
        if (hudRef) hudRef->ChangeScene();
    });
    hud->calimBtn = &claim->gameObject();
    claim->gameObject().SetActive(false);
    complete->SetActive(false);

    // Level failed: the banner, then the dialog.
    eng::GameObject* fail = ui::BackdropLayer(e, canvas, "LevelFail", 0.62f);
    hud->levelFail = fail;
    eng::RectTransform* banner = ui::Rect(e, "OutOfSpace", fail, {0.5f, 0.5f}, {0, 2200}, {940, 210});
    ui::Shape(&banner->gameObject(), ui::Ribbon(940, 210, Color::Hex(0xff4a5a)));
    eng::RectTransform* bannerText =
        ui::Rect(e, "Text", &banner->gameObject(), {0.5f, 0.5f}, {0, 10}, {880, 160});
    ui::Label(&bannerText->gameObject(), "Out of Space!", 100, Color::Hex(0x6b0d1a, 0.95f), 7);
    hud->outOfSpace = banner;
    eng::RectTransform* dialog = ui::Rect(e, "FailedDialog", fail, {0.5f, 0.5f}, {0, 0}, {820, 700});
    ui::Shape(&dialog->gameObject(), ui::PanelShape(820, 700));
    PanelTitle(e, &dialog->gameObject(), "Level Failed", Color::Hex(0xff5a6a), 10, 700);
    BodyText(e, &dialog->gameObject(), "Reason", "The waiting bar is full.\nGive it another go!", {0, 40},
             {700, 200}, 46, Color::Hex(0x4a3a8c));
    eng::Ref<GameManager> gmRef(gm);
    ui::PillButton(e, "TryAgainButton", &dialog->gameObject(), {0, -200}, {520, 150}, Color::Hex(0x34c759),
                   "Try Again", [gmRef] {
                       if (gmRef) gmRef->TryAgain(true);
                   });
    hud->failedDialog = &dialog->gameObject();
    dialog->gameObject().SetActive(false);
    fail->SetActive(false);

    // A level that cannot be loaded.
    eng::GameObject* error = ui::BackdropLayer(e, canvas, "LoadError", 0.62f);
    hud->loadError = error;
    eng::RectTransform* errPanel = ui::Rect(e, "Panel", error, {0.5f, 0.5f}, {0, 0}, {860, 900});
    ui::Shape(&errPanel->gameObject(), ui::PanelShape(860, 900));
    PanelTitle(e, &errPanel->gameObject(), "Oops!", Color::Hex(0x8f7bff), 10, 600);
    BodyText(e, &errPanel->gameObject(), "Message", "This level could not be loaded", {0, 170}, {760, 120},
             52, Color::Hex(0x2a1a6e));
    hud->loadErrorText =
        BodyText(e, &errPanel->gameObject(), "Detail", "", {0, 10}, {760, 180}, 30, Color::Hex(0x6d62a0));
    ui::PillButton(e, "RetryButton", &errPanel->gameObject(), {0, -170}, {520, 140}, Color::Hex(0x34c759),
                   "Try Again", [gmRef] {
                       if (gmRef) gmRef->engine().LoadScene(gmRef->engine().activeSceneName());
                   });
    eng::Button* skip = ui::PillButton(e, "SkipButton", &errPanel->gameObject(), {0, -330}, {520, 140},
                                       Color::Hex(0x7d8bb5), "Next Level", [gmRef] {
                                           if (gmRef) gmRef->LoadNextLevel();
                                       });
    hud->loadErrorSkip = &skip->gameObject();
    error->SetActive(false);
}

}  // namespace

void BuildTorvixScene(eng::Engine& e) {
    if (!eng::SortingLayers::Exists("Slots")) eng::SortingLayers::Add("Slots", "Boxes");

    eng::GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = art::kOrthographicSize;
    cam->backgroundColor = Color::Hex(0x1d1552);
    camGo->transform().SetLocalPosition({0, 0, -10});

    BuildBackground(e);
    templates::Register(e);

    eng::GameObject* boxParent = e.CreateObject("Boxes");
    boxParent->transform().SetPosition({0, art::kBoxRowY, 0});
    eng::GameObject* barParent = e.CreateObject("WaitingBarParent");
    barParent->transform().SetPosition({0, art::kWaitingBarY, 0});

    eng::GameObject* gmGo = e.CreateObject("GameManager");
    gmGo->transform().SetPosition({0, art::kBoardCentreY, 0});
    auto* gm = gmGo->AddComponent<GameManager>();
    gm->boxes = {templates::kBox2, templates::kBox3, templates::kBox4};
    gm->slotsToSpawn = {templates::kSlot, templates::kStarSlot, templates::kAddedSlot};
    gm->waitingbar = templates::kWaitingBar;
    gm->extraSlotTemplate = templates::kExtraSlot;
    gm->boxParent = boxParent;
    gm->waitingBarParent = barParent;
    const std::vector<Color> palette = art::ScenePalette();
    for (const Color& c : palette) {
        gm->color.push_back(ToRgba(c));
        eng::ShapeDef head = art::ScrewHead(c);
        head.width = head.height = 0.44f * art::kPixelsPerUnit;
        gm->screwSprites.push_back(eng::ShapeCache::Get(head, art::kPixelsPerUnit));
    }

    eng::GameObject* picker = e.CreateObject("RayCaster");
    auto* ray = picker->AddComponent<RayCaster>();
    ray->mainCamera = cam;

    eng::GameObject* floor = e.CreateObject("DisablePlates");
    floor->transform().SetPosition({0, -11.0f, 0});
    floor->layer = 0;
    auto* strip = floor->AddComponent<eng::BoxCollider2D>();
    strip->SetSize({60, 2});
    strip->SetTrigger(true);
    floor->AddComponent<DisablePlates>();

    eng::GameObject* hudGo = e.CreateObject("UIManager");
    auto* hud = hudGo->AddComponent<UIManager>();
    hud->confatti = BuildConfetti(e);
    BuildHud(e, hud, gm);
    BuildBoosterBar(e, hud, gm);
    BuildLevelIntro(e, gm);
    BuildRewardScreens(e, hud, gm);
    BuildPerkTutorial(e, gm);
    CreateScrewSoundManager(e);
}

}  // namespace screwsort
