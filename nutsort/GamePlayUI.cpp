// Panels pause the level timer while open; the win and fail panels stop it for good.
#include "nutsort/GamePlayUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/RawImage.h"
#include "frame/ui/Kit.h"
#include "frame/Toast.h"
#include "nutsort/SFXManager.h"
#include "nutsort/Spindar.h"
#include "nutsort/SpindarArt.h"
#include "nutsort/SpindarPrefs.h"
#include "nutsort/Timer.h"
#include "nutsort/rules/TimerRules.h"
#include "platform/Ads.h"
#include "platform/Current.h"

namespace nutsort {

using eng::Color;
using eng::ShapeDef;
using eng::Vec2;
namespace ui = frame::ui;

namespace {

eng::Image* Decor(eng::GameObject* go, const ShapeDef& def) { return ui::Shape(go, def); }

eng::Text* Body(eng::Engine& e, eng::GameObject* parent, const std::string& text, Vec2 pos, float size) {
    eng::RectTransform* r = ui::Rect(e, "Text", parent, ui::kCentre, pos, {640, 160});
    eng::TextDef def = ui::BodyText(size);
    def.color = Color::Hex(0x1f5157);
    return ui::Label(&r->gameObject(), text, def);
}

ui::ButtonDef Button(const char* name, const char* text, ui::ButtonKind kind, std::function<void()> onClick,
                     Vec2 size = {520, 150}) {
    ui::ButtonDef b;
    b.name = name;
    b.text = text;
    b.kind = kind;
    b.place.size = size;
    b.onClick = std::move(onClick);
    return b;
}

}  // namespace

void GamePlayUI::PopIn(eng::GameObject* go) {
    if (go) ui::PopIn(go);
}

void GamePlayUI::Open(eng::GameObject* panel) {
    closeCurrentPanel();
    if (!panel) return;
    panel->SetActive(true);
    if (panel->childCount() > 0) PopIn(panel->GetChild(0));
    currentPanel = panel;
}

void GamePlayUI::closeCurrentPanel() {
    if (eng::GameObject* p = currentPanel.Get()) p->SetActive(false);
    currentPanel = nullptr;
}

void GamePlayUI::showWinPanel(int nutCount) {
    if (timerController) timerController->stopTimer();
    PlaySound(SoundTypeSpindar::Completion);
    if (winStarsText) winStarsText->text = std::to_string(nutCount) + " nuts sorted";
    Open(winPanel.Get());
}

void GamePlayUI::showLvlRevivePanel(bool isOutOfTime, int /*unsolved*/) {
    if (timerController) timerController->istimerPaused = true;
    PlaySound(SoundTypeSpindar::FailedLevels);
    if (reviveTitle) reviveTitle->text = isOutOfTime ? "Out of Time" : "Out of Moves";
    Open(revivePanel.Get());
}

void GamePlayUI::showLvlFailPanel(int /*unsolved*/) {
    if (timerController) timerController->stopTimer();
    if (Spindar* c = controller.Get()) c->board.gameOver = true;
    PlaySound(SoundTypeSpindar::FailedLevels);
    Open(failPanel.Get());
}

void GamePlayUI::NextLevel() {
    Level_SP(Level_SP() + 1);
    engine().ReloadScene();
}

void GamePlayUI::Retry() { engine().ReloadScene(); }

void GamePlayUI::ReviveWithAdvert() {
    platform::Services* services = platform::CurrentServices();
    platform::AdService* ads = services ? services->ads.get() : nullptr;
    eng::Ref<GamePlayUI> self(this);
    auto done = [self](bool watched) {
        if (!self || !watched) return;
        self->closeCurrentPanel();
        if (Timer* t = self->timerController.Get()) {
            t->istimerPaused = false;
            t->chanceTime(kAdReviveSeconds);
        }
    };
    if (ads && ads->IsAvailable(platform::AdKind::kRewarded))
        ads->Show(platform::AdKind::kRewarded, done);
    else if (ads && ads->IsAvailable(platform::AdKind::kRewardedInterstitial))
        ads->Show(platform::AdKind::kRewardedInterstitial, done);
    else
        frame::ShowToast("Ads not available", 1.5f);
}

void GamePlayUI::Inspect(eng::Inspector& in) const {
    in.Field("currentPanel", currentPanel ? currentPanel->name : std::string());
}

GamePlayUI* BuildSpindarHud(eng::Engine& e, Spindar* controller, Timer* timer) {
    eng::GameObject* canvas = ui::ScreenCanvas(e, "Canvas", 0);
    eng::GameObject* hudGo = e.CreateObject("GamePlayUI");
    auto* hud = hudGo->AddComponent<GamePlayUI>();
    hud->timerController = timer;
    hud->controller = controller;
    eng::Ref<GamePlayUI> hudRef(hud);

    // Top bar: a translucent strip holding the level, the timer and the progress bar.
    eng::RectTransform* bar = ui::Rect(e, "TopBar", canvas, {0.5f, 1}, {0, -250}, {1000, 250});
    ShapeDef strip = ShapeDef::RoundedRect(1000, 250, 48, Color::Hex(0x06343a, 0.55f));
    strip.outlineWidth = 6;
    strip.outlineColor = Color::Hex(0x9ff2e4, 0.35f);
    Decor(&bar->gameObject(), strip);
    eng::RectTransform* level = ui::Rect(e, "LevelText", &bar->gameObject(), {0, 1}, {200, -60}, {340, 80});
    ui::Label(&level->gameObject(), "Level " + std::to_string(Level_SP() + 1), 56);

    eng::RectTransform* clock = ui::Rect(e, "Timer", &bar->gameObject(), {0, 1}, {200, -150}, {320, 90});
    ShapeDef clockPill = ShapeDef::Pill(320, 90, Color::Hex(0x0a2327, 0.75f));
    clockPill.outlineWidth = 5;
    clockPill.outlineColor = Color::Hex(0x7fe0d0, 0.6f);
    Decor(&clock->gameObject(), clockPill);
    eng::RectTransform* clockText =
        ui::Rect(e, "TimerText", &clock->gameObject(), {0.5f, 0.5f}, {10, 2}, {300, 80});
    timer->timerText = ui::Label(&clockText->gameObject(), "00:00", 60);

    // Progress: a pill track, its fill, and three stars at 45 %, 70 % and 100 %.
    const float trackW = 330;
    eng::RectTransform* track =
        ui::Rect(e, "Progress", &bar->gameObject(), {0, 1}, {565, -150}, {trackW, 52});
    ShapeDef t = ShapeDef::Pill(trackW, 52, Color::Hex(0x0a2327, 0.8f));
    t.outlineWidth = 5;
    t.outlineColor = Color::Hex(0x7fe0d0, 0.6f);
    Decor(&track->gameObject(), t);
    eng::RectTransform* fillRt =
        ui::Rect(e, "Fill", &track->gameObject(), {0.5f, 0.5f}, {0, 0}, {trackW - 14, 38});
    ShapeDef fill = ShapeDef::Pill(trackW - 14, 38, Color::Hex(0x6cf08a));
    fill.fill = eng::ShapeFill::VerticalGradient;
    fill.color = Color::Hex(0xb4ff7a);
    fill.color2 = Color::Hex(0x2fbf4f);
    fill.gloss = 0.35f;
    eng::Image* fillImg = Decor(&fillRt->gameObject(), fill);
    fillImg->type = eng::ImageType::Filled;
    fillImg->fillMethod = eng::FillMethod::Horizontal;
    fillImg->fillAmount = 0;
    controller->progessImage = fillImg;
    for (float at : {0.45f, 0.7f, 1.0f}) {
        eng::RectTransform* s =
            ui::Rect(e, "Star", &track->gameObject(), {0, 0.5f}, {at * (trackW - 30) + 15, 42}, {84, 84});
        controller->stars.emplace_back(Decor(&s->gameObject(), art::StarShape(96, false)));
    }

    // The overview picture, framed in the top-right corner.
    eng::RectTransform* frameRt = ui::Rect(e, "Overview", canvas, {1, 1}, {-155, -250}, {230, 230});
    ShapeDef frameShape = ShapeDef::RoundedRect(230, 230, 36, Color::Hex(0xfdf6e3));
    frameShape.fill = eng::ShapeFill::VerticalGradient;
    frameShape.color2 = Color::Hex(0xe5dcc2);
    frameShape.outlineWidth = 8;
    frameShape.outlineColor = Color::Hex(0x8a6d3b);
    frameShape.bevelWidth = 10;
    frameShape.shadowBlur = 14;
    Decor(&frameRt->gameObject(), frameShape);
    eng::RectTransform* picRt =
        ui::Rect(e, "SolveImage", &frameRt->gameObject(), {0.5f, 0.5f}, {0, 0}, {170, 170});
    auto* raw = picRt->gameObject().AddComponent<eng::RawImage>();
    raw->raycastTarget = false;
    controller->solveImage = raw;
    frameRt->gameObject().SetActive(false);  // shown once the picture is painted

    // Deadlock: a compact panel over the booster bar, below the board, which stays in view.
    eng::RectTransform* dl = ui::Rect(e, "DeadLockPanel", canvas, {0.5f, 0}, {0, 205}, {900, 330});
    Decor(&dl->gameObject(), ui::PanelShape(900, 330));
    eng::RectTransform* dlTitle = ui::Rect(e, "Title", &dl->gameObject(), {0.5f, 1}, {-80, -62}, {640, 90});
    eng::Text* dlt = ui::Label(&dlTitle->gameObject(), "No Moves Left!", 60, Color::Hex(0x7a1420));
    dlt->color = Color::Hex(0xff6a5a);
    Body(e, &dl->gameObject(), "No screw fits the empty nut", {-80, 30}, 40);
    eng::RectTransform* ring = ui::Rect(e, "Countdown", &dl->gameObject(), {1, 1}, {-120, -100}, {170, 170});
    ShapeDef disc = ShapeDef::Circle(170, Color::Hex(0xff5a4a));
    disc.fill = eng::ShapeFill::RadialGradient;
    disc.color = Color::Hex(0xff8a6a);
    disc.color2 = Color::Hex(0xd63030);
    disc.outlineWidth = 8;
    disc.outlineColor = Color::Hex(0x7a1420);
    disc.bevelWidth = 10;
    Decor(&ring->gameObject(), disc);
    eng::RectTransform* digits = ui::Rect(e, "Digits", &ring->gameObject(), {0.5f, 0.5f}, {0, 4}, {150, 110});
    controller->deadLockTimerText = ui::Label(&digits->gameObject(), "09", 84, Color::Hex(0x5a0d15));
    eng::Ref<Spindar> ctl(controller);
    ui::ButtonDef unlockDef = Button("UnlockMultiNut", "Unlock Nut  (AD)", ui::ButtonKind::Advert,
                                     [ctl] {
                                         if (ctl) ctl->watchAdToUnlockMultiNut();
                                     },
                                     {540, 120});
    unlockDef.place.pos = {-70, -95};
    controller->deadLockMultiAd = &ui::MakeButton(e, &dl->gameObject(), unlockDef)->gameObject();
    controller->deadLockPanel = &dl->gameObject();
    dl->gameObject().SetActive(false);

    // Win.
    ui::DialogDef winDef;
    winDef.name = "WinPanel";
    winDef.title = {.text = "Level Complete!", .color = frame::palette::kRibbonReward};
    winDef.buttons = {Button("NextButton", "Next Level", ui::ButtonKind::Go, [hudRef] {
        if (hudRef) hudRef->NextLevel();
    })};
    ui::Dialog win = ui::MakeDialog(e, canvas, winDef);
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 200.0f : 150.0f;
        eng::RectTransform* s = ui::Rect(e, "Star", win.panel, ui::kCentre,
                                         {(i - 1) * 190.0f, i == 1 ? 150.0f : 115.0f}, {size, size});
        Decor(&s->gameObject(), art::StarShape(size, true));
    }
    hud->winStarsText = Body(e, win.panel, "", {0, -40}, 48);
    win.root->SetActive(false);
    hud->winPanel = win.root;

    // Revive: time ran out.
    ui::DialogDef reviveDef;
    reviveDef.name = "RevivePanel";
    reviveDef.title = {.text = "Out of Time", .color = Color::Hex(0xff8a3c)};
    reviveDef.body = "Watch a short video for four more minutes";
    reviveDef.bodyPlace = {ui::kCentre, {0, 120}, {640, 200}};
    reviveDef.buttons = {
        Button("ReviveAdButton", "+04:00  (AD)", ui::ButtonKind::Advert,
               [hudRef] {
                   if (hudRef) hudRef->ReviveWithAdvert();
               }),
        Button("GiveUpButton", "Give Up", ui::ButtonKind::GiveUp,
               [hudRef, ctl] {
                   if (hudRef)
                       hudRef->showLvlFailPanel(ctl ? static_cast<int>(ctl->board.unSolvedNuts.size()) : 0);
               },
               {420, 120})};
    ui::Dialog revive = ui::MakeDialog(e, canvas, reviveDef);
    hud->reviveTitle = revive.title;
    revive.root->SetActive(false);
    hud->revivePanel = revive.root;

    // Fail.
    ui::DialogDef failDef;
    failDef.name = "FailPanel";
    failDef.panel.size = {820, 640};
    failDef.title = {.text = "Level Failed", .color = frame::palette::kRibbonLoss};
    failDef.body = "The screws are stuck. Give it another go!";
    failDef.buttons = {Button("RetryButton", "Try Again", ui::ButtonKind::Go, [hudRef] {
        if (hudRef) hudRef->Retry();
    })};
    ui::Dialog fail = ui::MakeDialog(e, canvas, failDef);
    fail.root->SetActive(false);
    hud->failPanel = fail.root;
    return hud;
}

}  // namespace nutsort
