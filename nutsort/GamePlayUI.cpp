// Panels pause the level timer while open; the win and fail panels stop it for good.
#include "nutsort/GamePlayUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/RawImage.h"
#include "frame/FrameUi.h"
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
namespace fui = frame::ui;

namespace {

Color Shade(Color c, float t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a}; }
Color Tint(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }

eng::Image* Decor(eng::GameObject* go, const ShapeDef& def) {
    eng::Image* img = fui::AddShape(go, def);
    img->raycastTarget = false;
    return img;
}

eng::Button* Pill(eng::Engine& e, const std::string& name, eng::GameObject* parent, Vec2 pos, Vec2 size,
                  Color fill, const std::string& text, std::function<void()> onClick) {
    eng::RectTransform* rt = fui::Rect(e, name, parent, {0.5f, 0.5f}, pos, size);
    ShapeDef pill = ShapeDef::Pill(size.x, size.y, fill);
    pill.fill = eng::ShapeFill::VerticalGradient;
    pill.color = Tint(fill, 0.18f);
    pill.color2 = fill;
    pill.lipHeight = 14;
    pill.lipColor = Shade(fill, 0.35f);
    pill.bevelWidth = 8;
    pill.gloss = 0.3f;
    pill.shadowBlur = 12;
    fui::AddShape(&rt->gameObject(), pill);
    auto* btn = rt->gameObject().AddComponent<eng::Button>();
    btn->pressedOffset = {0, -6};
    if (onClick) btn->onClick.AddListener(std::move(onClick));
    eng::RectTransform* label =
        fui::Rect(e, "Label", &rt->gameObject(), {0.5f, 0.5f}, {0, 7}, {size.x - 40, size.y - 30});
    fui::AddLabel(&label->gameObject(), text, 54, Shade(fill, 0.55f));
    return btn;
}

// A full-screen dimmed layer that swallows touches, holding a panel of `size` with a title.
eng::GameObject* Dialog(eng::Engine& e, eng::GameObject* canvas, const char* name, Vec2 size,
                        const char* title, Color ribbon, eng::Text** titleOut = nullptr) {
    eng::RectTransform* layer = fui::Stretched(e, name, canvas);
    fui::AddShape(&layer->gameObject(), ShapeDef::RoundedRect(108, 192, 0, Color::Hex(0x021418, 0.66f)));
    eng::RectTransform* panel = fui::Rect(e, "Panel", &layer->gameObject(), {0.5f, 0.5f}, {0, 40}, size);
    Decor(&panel->gameObject(), fui::PanelShape(size.x, size.y));
    eng::RectTransform* r =
        fui::Rect(e, "Ribbon", &panel->gameObject(), {0.5f, 1}, {0, 10}, {size.x - 60, 150});
    ShapeDef rib = ShapeDef::RoundedRect(size.x - 60, 150, 28, ribbon);
    rib.fill = eng::ShapeFill::VerticalGradient;
    rib.color = Tint(ribbon, 0.2f);
    rib.color2 = Shade(ribbon, 0.1f);
    rib.lipHeight = 12;
    rib.bevelWidth = 8;
    rib.gloss = 0.3f;
    Decor(&r->gameObject(), rib);
    eng::RectTransform* t =
        fui::Rect(e, "Title", &r->gameObject(), {0.5f, 0.5f}, {0, 8}, {size.x - 100, 120});
    eng::Text* text = fui::AddLabel(&t->gameObject(), title, 76, Shade(ribbon, 0.55f));
    if (titleOut) *titleOut = text;
    layer->gameObject().SetActive(false);
    return &layer->gameObject();
}

eng::Text* Body(eng::Engine& e, eng::GameObject* parent, const std::string& text, Vec2 pos, float size) {
    eng::RectTransform* r = fui::Rect(e, "Text", parent, {0.5f, 0.5f}, pos, {640, 160});
    eng::Text* t = fui::AddLabel(&r->gameObject(), text, size, Color::Clear());
    t->outlineWidth = 0;
    t->color = Color::Hex(0x1f5157);
    return t;
}

}  // namespace

void GamePlayUI::PopIn(eng::GameObject* go) {
    if (!go) return;
    go->transform().SetLocalScale(eng::Vec3{0.2f, 0.2f, 1});
    eng::Tweens::Scale(go, eng::Vec3{1, 1, 1}, 0.35f).SetEase(eng::Ease::OutBack).SetUnscaled();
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
    eng::GameObject* canvas = fui::ScreenCanvas(e, "Canvas", 0);
    eng::GameObject* hudGo = e.CreateObject("GamePlayUI");
    auto* ui = hudGo->AddComponent<GamePlayUI>();
    ui->timerController = timer;
    ui->controller = controller;
    eng::Ref<GamePlayUI> uiRef(ui);

    // Top bar: a translucent strip holding the level, the timer and the progress bar.
    eng::RectTransform* bar = fui::Rect(e, "TopBar", canvas, {0.5f, 1}, {0, -250}, {1000, 250});
    ShapeDef strip = ShapeDef::RoundedRect(1000, 250, 48, Color::Hex(0x06343a, 0.55f));
    strip.outlineWidth = 6;
    strip.outlineColor = Color::Hex(0x9ff2e4, 0.35f);
    Decor(&bar->gameObject(), strip);
    eng::RectTransform* level = fui::Rect(e, "LevelText", &bar->gameObject(), {0, 1}, {200, -60}, {340, 80});
    fui::AddLabel(&level->gameObject(), "Level " + std::to_string(Level_SP() + 1), 56);

    eng::RectTransform* clock = fui::Rect(e, "Timer", &bar->gameObject(), {0, 1}, {200, -150}, {320, 90});
    ShapeDef clockPill = ShapeDef::Pill(320, 90, Color::Hex(0x0a2327, 0.75f));
    clockPill.outlineWidth = 5;
    clockPill.outlineColor = Color::Hex(0x7fe0d0, 0.6f);
    Decor(&clock->gameObject(), clockPill);
    eng::RectTransform* clockText =
        fui::Rect(e, "TimerText", &clock->gameObject(), {0.5f, 0.5f}, {10, 2}, {300, 80});
    timer->timerText = fui::AddLabel(&clockText->gameObject(), "00:00", 60);

    // Progress: a pill track, its fill, and three stars at 45 %, 70 % and 100 %.
    const float trackW = 330;
    eng::RectTransform* track =
        fui::Rect(e, "Progress", &bar->gameObject(), {0, 1}, {565, -150}, {trackW, 52});
    ShapeDef t = ShapeDef::Pill(trackW, 52, Color::Hex(0x0a2327, 0.8f));
    t.outlineWidth = 5;
    t.outlineColor = Color::Hex(0x7fe0d0, 0.6f);
    Decor(&track->gameObject(), t);
    eng::RectTransform* fillRt =
        fui::Rect(e, "Fill", &track->gameObject(), {0.5f, 0.5f}, {0, 0}, {trackW - 14, 38});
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
            fui::Rect(e, "Star", &track->gameObject(), {0, 0.5f}, {at * (trackW - 30) + 15, 42}, {84, 84});
        controller->stars.emplace_back(Decor(&s->gameObject(), art::StarShape(96, false)));
    }

    // The overview picture, framed in the top-right corner.
    eng::RectTransform* frameRt = fui::Rect(e, "Overview", canvas, {1, 1}, {-155, -250}, {230, 230});
    ShapeDef frameShape = ShapeDef::RoundedRect(230, 230, 36, Color::Hex(0xfdf6e3));
    frameShape.fill = eng::ShapeFill::VerticalGradient;
    frameShape.color2 = Color::Hex(0xe5dcc2);
    frameShape.outlineWidth = 8;
    frameShape.outlineColor = Color::Hex(0x8a6d3b);
    frameShape.bevelWidth = 10;
    frameShape.shadowBlur = 14;
    Decor(&frameRt->gameObject(), frameShape);
    eng::RectTransform* picRt =
        fui::Rect(e, "SolveImage", &frameRt->gameObject(), {0.5f, 0.5f}, {0, 0}, {170, 170});
    auto* raw = picRt->gameObject().AddComponent<eng::RawImage>();
    raw->raycastTarget = false;
    controller->solveImage = raw;
    frameRt->gameObject().SetActive(false);  // shown once the picture is painted

    // Deadlock: a compact panel over the booster bar, below the board, which stays in view.
    eng::RectTransform* dl = fui::Rect(e, "DeadLockPanel", canvas, {0.5f, 0}, {0, 205}, {900, 330});
    Decor(&dl->gameObject(), fui::PanelShape(900, 330));
    eng::RectTransform* dlTitle = fui::Rect(e, "Title", &dl->gameObject(), {0.5f, 1}, {-80, -62}, {640, 90});
    eng::Text* dlt = fui::AddLabel(&dlTitle->gameObject(), "No Moves Left!", 60, Color::Hex(0x7a1420));
    dlt->color = Color::Hex(0xff6a5a);
    Body(e, &dl->gameObject(), "No screw fits the empty nut", {-80, 30}, 40);
    eng::RectTransform* ring = fui::Rect(e, "Countdown", &dl->gameObject(), {1, 1}, {-120, -100}, {170, 170});
    ShapeDef disc = ShapeDef::Circle(170, Color::Hex(0xff5a4a));
    disc.fill = eng::ShapeFill::RadialGradient;
    disc.color = Color::Hex(0xff8a6a);
    disc.color2 = Color::Hex(0xd63030);
    disc.outlineWidth = 8;
    disc.outlineColor = Color::Hex(0x7a1420);
    disc.bevelWidth = 10;
    Decor(&ring->gameObject(), disc);
    eng::RectTransform* digits =
        fui::Rect(e, "Digits", &ring->gameObject(), {0.5f, 0.5f}, {0, 4}, {150, 110});
    controller->deadLockTimerText = fui::AddLabel(&digits->gameObject(), "09", 84, Color::Hex(0x5a0d15));
    eng::Ref<Spindar> ctl(controller);
    eng::Button* unlock = Pill(e, "UnlockMultiNut", &dl->gameObject(), {-70, -95}, {540, 120},
                               Color::Hex(0xffa928), "Unlock Nut  (AD)", [ctl] {
                                   if (ctl) ctl->watchAdToUnlockMultiNut();
                               });
    controller->deadLockMultiAd = &unlock->gameObject();
    controller->deadLockPanel = &dl->gameObject();
    dl->gameObject().SetActive(false);

    // Win.
    eng::GameObject* win = Dialog(e, canvas, "WinPanel", {820, 720}, "Level Complete!", Color::Hex(0xffb81f));
    eng::GameObject* winBody = win->GetChild(0);
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 200.0f : 150.0f;
        eng::RectTransform* s = fui::Rect(e, "Star", winBody, {0.5f, 0.5f},
                                          {(i - 1) * 190.0f, i == 1 ? 140.0f : 105.0f}, {size, size});
        Decor(&s->gameObject(), art::StarShape(size, true));
    }
    ui->winStarsText = Body(e, winBody, "", {0, -40}, 48);
    Pill(e, "NextButton", winBody, {0, -220}, {520, 150}, Color::Hex(0x34c759), "Next Level", [uiRef] {
        if (uiRef) uiRef->NextLevel();
    });
    ui->winPanel = win;

    // Revive: time ran out.
    eng::Text* reviveTitle = nullptr;
    eng::GameObject* revive =
        Dialog(e, canvas, "RevivePanel", {820, 720}, "Out of Time", Color::Hex(0xff8a3c), &reviveTitle);
    ui->reviveTitle = reviveTitle;
    eng::GameObject* reviveBody = revive->GetChild(0);
    Body(e, reviveBody, "Watch a short video for\nfour more minutes", {0, 90}, 46);
    Pill(e, "ReviveAdButton", reviveBody, {0, -90}, {560, 150}, Color::Hex(0xffa928), "+04:00  (AD)",
         [uiRef] {
             if (uiRef) uiRef->ReviveWithAdvert();
         });
    Pill(e, "GiveUpButton", reviveBody, {0, -260}, {420, 120}, Color::Hex(0xe5484d), "Give Up", [uiRef, ctl] {
        if (uiRef) uiRef->showLvlFailPanel(ctl ? static_cast<int>(ctl->board.unSolvedNuts.size()) : 0);
    });
    ui->revivePanel = revive;

    // Fail.
    eng::GameObject* fail = Dialog(e, canvas, "FailPanel", {820, 640}, "Level Failed", Color::Hex(0xff5a6a));
    eng::GameObject* failBody = fail->GetChild(0);
    Body(e, failBody, "The screws are stuck.\nGive it another go!", {0, 60}, 46);
    Pill(e, "RetryButton", failBody, {0, -170}, {520, 150}, Color::Hex(0x34c759), "Try Again", [uiRef] {
        if (uiRef) uiRef->Retry();
    });
    ui->failPanel = fail;
    return ui;
}

}  // namespace nutsort
