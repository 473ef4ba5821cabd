// Panels pause the level timer while open; the win and fail panels stop it for good.
#include "nutsort/GamePlayUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/media/render/EventSystem.h"
#include "engine/media/ui/Canvas.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/RawImage.h"
#include "frame/ui/Kit.h"
#include "frame/CloseOnBack.h"
#include "frame/CoinsManager.h"
#include "frame/LoadingScript.h"
#include "frame/SoundManager.h"
#include "frame/Toast.h"
#include "frame/WalletView.h"
#include "engine/core/Log.h"
#include "nutsort/PerkUnlock.h"
#include "nutsort/SFXManager.h"
#include "nutsort/Toturial.h"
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

// Builds the nut scene's HUD and runs its panels, boosters, rewards and ways out of the level.
// BuildSpindarHud makes the object tree and wires its parts into the HUD, the board controller and
// the timer; button callbacks then come back through weak references. One panel is current at a
// time in currPanel, and opening another hides it first. The level timer is paused by panels that
// can be left again and stopped by a win or a fail. A spent play-on is remembered in
// extraTimeMulti, and leaving_ lets only one exit from the scene go through.
eng::Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_await eng::WaitSeconds{seconds};
    action();
}

eng::Image* Decor(eng::GameObject* go, const ShapeDef& def) { return ui::Shape(go, def); }

// Makes a child object with a fixed 640 x 160 text box in the dark teal of the panels. The
// returned label is what callers keep when the text changes later, as the nut counts do.
eng::Text* Body(eng::Engine& e, eng::GameObject* parent, const std::string& text, Vec2 pos, float size) {
    eng::RectTransform* r = ui::Rect(e, "Text", parent, ui::kCentre, pos, {640, 160});
    eng::TextDef def = ui::BodyText(size);
    def.color = Color::Hex(0x1f5157);
    return ui::Label(&r->gameObject(), text, def);
}

// Fills in only name, text, kind, size and click. The position stays at its default for dialog
// buttons; callers that place a button themselves set place afterwards, as the boosters, the skip
// button and the unlock button do.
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

// The ui:: prefix matters: without it the name would find this method again and call itself
// without end. A null object is simply ignored.
void GamePlayUI::PopIn(eng::GameObject* go) {
    if (go) ui::PopIn(go);
}

namespace {
// The app's coin wallet shows only while the play-on offer is open: it covers the overview.
void ShowWallet(eng::Engine& e, bool on) { frame::ShowCoinsWallet(e, on); }
}  // namespace

void GamePlayUI::Start() {
    // Sets the wallet to hidden at the start of each level, whatever state it was in before.
    ShowWallet(engine(), false);
    if (LevelText) {
        // The stored level counts from 0 and the label from 1, padded to two digits: stored 0
        // shows "Level 01", 8 shows "Level 09", 9 shows "Level 10" and 104 shows "Level 105".
        std::string n = std::to_string(Level_SP() + 1);
        if (n.size() < 2) n = "0" + n;
        LevelText->text = "Level " + n;
    }
    // Replaces the "0" the badges are built with by the stored booster counts.
    updatePerksCount();
    // The delayed action holds a weak reference and tests it after the five seconds, because the
    // HUD may be gone by then if the player has left the level.
    eng::Ref<GamePlayUI> self(this);
    StartRoutine(AfterSeconds(5.0f, [self] {
        if (self) self->showSkipBtn();
    }));
}

void GamePlayUI::Update() {
    // Every press on the board answers with a ring where the finger is.
    eng::GameObject* ring = clickParticle.Get();
    // Cheap tests come first, since this runs every frame. A press on a button, a bar or a panel
    // counts as over the UI and gets no ring.
    if (!ring || !eng::Input::GetMouseButtonDown(0) || eng::EventSystem::IsPointerOverUI()) return;
    // The finger position is in screen pixels, while the ring is placed in its parent's space.
    // Without a parent or a successful conversion there is nowhere right to put it, so the press
    // is skipped.
    auto* rt = ring->GetComponent<eng::RectTransform>();
    eng::Vec2 local;
    if (!rt || !ring->parent() ||
        !eng::Canvas::ScreenToLocal(*ring->parent(), eng::Input::mousePosition(), local))
        return;
    // One ring object is reused for every press. The tweens of the last press must go first, or
    // they would keep driving scale and alpha while the new ones start.
    eng::Tweens::Kill(ring);
    rt->SetAnchoredPosition(local);
    ring->SetActive(true);
    ring->transform().SetLocalScale(0.3f);
    // Scale runs from 0.3 to 1 while alpha runs from 0.9 to 0, both in 0.35 s. The ring ends fully
    // clear, so it can stay active until the next press restarts it.
    if (auto* img = ring->GetComponent<eng::Image>()) img->color.a = 0.9f;
    eng::Tweens::Scale(ring, 1.0f, 0.35f).SetEase(eng::Ease::OutExpo).SetUnscaled();
    eng::Tweens::Alpha(ring, 0.0f, 0.35f).SetUnscaled();
}

// Reads the three stored counts afresh and writes them to the badges. It has to be called again
// after a count changes, as nothing here watches the store. A label that is not set is skipped.
void GamePlayUI::updatePerksCount() {
    auto show = [](eng::Text* t, int n) {
        // An empty stock shows the advert mark in place of a number: 3 gives "3", 0 gives "AD",
        // and a negative count also gives "AD".
        if (t) t->text = n <= 0 ? "AD" : std::to_string(n);
    };
    show(HintsCountText.Get(), HintCount_SP());
    show(swapsCountText.Get(), swapCount_SP());
    show(AutoSolvesCountText.Get(), AutoSovleCount_SP());
}

// The button is built at x = 200 from the right edge, outside the screen, and slides to x = -155
// in half a second. Only x is tweened, so its height on the screen stays as built.
void GamePlayUI::showSkipBtn() {
    if (!SkipBtn) return;
    if (auto* rt = SkipBtn->GetComponent<eng::RectTransform>()) eng::Tweens::AnchorPosX(rt, -155, 0.5f);
}

// Hides the current panel at once, with no closing animation, and leaves currPanel pointing at it.
// Callers must set currPanel right after, either to the new panel or to null.
void GamePlayUI::hideCurrOpenPanels() {
    if (eng::GameObject* p = currPanel.Get()) p->SetActive(false);
}

// Hides and forgets the current panel without touching the timer, so a caller that wants the level
// to run on must resume the timer itself.
void GamePlayUI::closeCurrentPanel() {
    hideCurrOpenPanels();
    currPanel = nullptr;
}

namespace {
// The sound manager is looked up on each click and may be absent, in which case the click is
// silent.
void PlayClick() {
    if (auto* s = SoundsWrapper::SoundManager::instance.Get()) s->PlaySound(SoundsWrapper::SoundType::Click);
}
}  // namespace

// Opens a panel in place of the current one. The timer is paused before anything is shown, and
// closePanel is the counterpart that lets it run again.
void GamePlayUI::openPanel(eng::GameObject* panel) {
    PlayClick();
    if (timerController) timerController->istimerPaused = true;
    hideCurrOpenPanels();
    currPanel = panel;
    if (!panel) return;
    // The backdrop fades in from clear; the box grows with an overshoot, on unscaled time.
    if (auto* bg = panel->GetComponent<eng::Image>()) {
        // The panel's own alpha is the fade's target and must be read before it is set to 0. A
        // panel found fully clear has no usable target, so the kit's standard backdrop alpha is
        // taken instead: 0.6 fades to 0.6, 0 fades to kBackdrop.a.
        const float alpha = bg->color.a > 0 ? bg->color.a : frame::palette::kBackdrop.a;
        bg->color.a = 0;
        eng::Tweens::Alpha(panel, alpha, 0.5f).SetEase(eng::Ease::OutExpo).SetUnscaled();
    }
    panel->SetActive(true);
    // Child 0 is taken to be the box, so a panel's box must be its first child. The box is shrunk
    // to 0 before the tween so that it grows from nothing each time.
    if (panel->childCount() > 0) {
        eng::GameObject* box = panel->GetChild(0);
        eng::Tweens::Kill(box);
        box->transform().SetLocalScale(0.0f);
        eng::Tweens::Scale(box, 1.0f, 0.7f).SetEase(eng::Ease::OutBack).SetUnscaled();
    }
}

// Shrinks the box first and hides the panel only when that is done, so the panel stays active for
// another 0.7 s. The timer, however, may run again from the first moment.
void GamePlayUI::closePanel(eng::GameObject* panel) {
    PlayClick();
    // While a deadlock countdown runs it has its own hold on the timer, which closing a panel must
    // not release. A missing controller counts as no deadlock.
    if (timerController && !(controller && controller->deadLockRunning()))
        timerController->istimerPaused = false;
    if (!panel) return;
    if (panel->childCount() > 0) {
        eng::GameObject* box = panel->GetChild(0);
        eng::Tweens::Kill(box);
        box->transform().SetLocalScale(1.0f);
        // The completion callback fires 0.7 s later, so both the HUD and the panel are held weakly
        // and tested again there.
        eng::Ref<GamePlayUI> self(this);
        eng::Ref<eng::GameObject> ref(panel);
        eng::Tweens::Scale(box, 0.0f, 0.7f).SetEase(eng::Ease::InBack).SetUnscaled().OnComplete([self, ref] {
            // Another panel may have been opened during the shrink. currPanel is cleared only if
            // it still names the panel being closed; otherwise the newer one would be forgotten
            // and never hidden.
            if (self && self->currPanel.Get() == ref.Get()) self->currPanel = nullptr;
            if (ref) ref->SetActive(false);
        });
    } else {
        panel->SetActive(false);
        currPanel = nullptr;
    }
}

// Without a pause panel this returns before the timer is paused, since there would be no panel to
// close and so no way to resume the level.
void GamePlayUI::openPausePanel() {
    if (!PausePanel) {
        eng::Log::Info("pause panel is null");
        return;
    }
    PlayClick();
    hideCurrOpenPanels();
    currPanel = PausePanel;
    if (timerController) timerController->istimerPaused = true;
    eng::GameObject* panel = PausePanel.Get();
    panel->SetActive(true);
    if (panel->childCount() > 0) {
        eng::GameObject* box = panel->GetChild(0);
        eng::Tweens::Kill(box);
        // Only the height starts at 0; the width stays at 1, so the box unfolds vertically.
        // closePausePanel folds it back along the same axis.
        box->transform().SetLocalScale({1, 0, 1});
        eng::Tweens::ScaleY(box, 1, 0.55f).SetEase(eng::Ease::OutBack).SetUnscaled();
    }
}

// Forgets the panel and releases the timer at once, then folds the box in 0.15 s and hides the
// panel at the end. Both the Resume button and the close cross come through here.
void GamePlayUI::closePausePanel() {
    currPanel = nullptr;
    // A deadlock countdown under the pause keeps holding the level timer.
    const bool deadlock = controller && controller->deadLockRunning();
    if (timerController && !deadlock) timerController->istimerPaused = false;
    PlayClick();
    eng::GameObject* panel = PausePanel.Get();
    if (!panel) return;
    // With no box to fold there is no tween to wait for, so the panel is hidden directly.
    if (panel->childCount() == 0) return panel->SetActive(false);
    eng::GameObject* box = panel->GetChild(0);
    eng::Ref<eng::GameObject> ref(panel);
    eng::Tweens::ScaleY(box, 0, 0.15f).SetEase(eng::Ease::InBack).SetUnscaled().OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

// The timer is stopped here and not in the routine, so the level cannot run out of time during the
// 1.1 s wait. The pause panel is hidden for the same reason: the win has to be seen.
void GamePlayUI::showWinPanel(int /*solveNutCount*/) {
    if (timerController) timerController->stopTimer();
    if (PausePanel) PausePanel->SetActive(false);
    StartRoutine(WinPanelRoutine());
}

// Waits, then swaps the playing view for the win panel. Hiding the current panel comes after the
// wait, so one opened in the meantime is removed as well.
eng::Routine GamePlayUI::WinPanelRoutine() {
    co_await eng::WaitSeconds{1.1f};
    PlaySound(SoundTypeSpindar::Completion);
    if (gamePlayThings) gamePlayThings->SetActive(false);
    hideCurrOpenPanels();
    currPanel = _WinPanel;
    if (!_WinPanel) co_return;
    _WinPanel->SetActive(true);
    // Items pop in by their place in the list, 0.3 s apart: the three stars at 0, 0.3 and 0.6 s
    // and the message at 0.9 s. Each takes 1 s, so the last settles after 1.9 s. All are set to
    // scale 0 first, so none shows before its turn.
    for (size_t i = 0; i < winItems.size(); ++i)
        if (eng::GameObject* item = winItems[i].Get()) {
            item->transform().SetLocalScale(0.0f);
            eng::Tweens::Scale(item, 1.0f, 1.0f)
                .SetEase(eng::Ease::Spring)
                .SetDelay(0.3f * static_cast<float>(i))
                .SetUnscaled();
        }
}

// Shows an interstitial if one is ready and otherwise does nothing. No callback is passed, so
// callers carry on with their scene change without waiting for the advert's end.
void GamePlayUI::ShowInterstitial() {
    platform::Services* services = platform::CurrentServices();
    if (services && services->ads && services->ads->IsAvailable(platform::AdKind::kInterstitial))
        services->ads->Show(platform::AdKind::kInterstitial, nullptr);
}

// A one-way latch: the first caller gets true and may leave, later ones get false. It stops a
// double tap, or two different buttons, from showing two adverts or loading two scenes. Nothing
// here clears it, because the next scene is built with a new HUD.
bool GamePlayUI::StartLeaving() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

// Leaves for the Home scene through the loading screen when there is one, and by a plain scene
// load when there is not.
void GamePlayUI::GOHOME() {
    if (!StartLeaving()) return;
    PlayClick();
    ShowInterstitial();
    if (frame::LoadingScript::instance)
        frame::LoadingScript::instance->ChangeScene("Home", false, 0);
    else
        engine().LoadScene("Home");
}

void GamePlayUI::LoadNextLevel() {
    // Only tests the latch and does not set it: Reload sets it, and would refuse to go on if it
    // were already set. The test keeps a second tap from granting the reward and advancing the
    // level again.
    if (leaving_) return;
    const int level = Level_SP();
    // A booster is granted for finishing stored levels 2, 4, 6 and so on, which the player sees as
    // levels 3, 5 and 7. Stored level 0 is excluded although it is even.
    if (level > 0 && level % 2 == 0) {
        // rewardNo picks the booster: 0 gives an auto-solve, 1 and 3 a hint, 2 and 4 a swap. Any
        // other value gives nothing.
        switch (rewardNo) {
            case 0:
                AutoSovleCount_SP(AutoSovleCount_SP() + 1);
                break;
            case 1:
            case 3:
                HintCount_SP(HintCount_SP() + 1);
                break;
            case 2:
            case 4:
                swapCount_SP(swapCount_SP() + 1);
                break;
            default:
                break;
        }
    }
    // The new level is stored before the reload, because the rebuilt scene reads it from the
    // store.
    Level_SP(level + 1);
    Reload();
}

void GamePlayUI::Reload() {
    if (!StartLeaving()) return;
    PlayClick();
    // When reached from LoadNextLevel the stored level has already moved on. Finishing stored
    // level 1 makes it 2 and shows no advert; finishing level 2 makes it 3 and shows one.
    if (Level_SP() > 2) ShowInterstitial();
    eng::Ref<GamePlayUI> self(this);
    StartRoutine(AfterSeconds(0.11f, [self] {
        if (self) self->reStartLevel();
    }));
}

// Restarts the same level, since the stored level is left alone. Unlike Reload it asks for an
// advert at every level, the first ones included. The pause panel's Restart and the fail panel's
// Try Again both lead here.
void GamePlayUI::tryAgain() {
    if (!StartLeaving()) return;
    PlayClick();
    ShowInterstitial();
    eng::Ref<GamePlayUI> self(this);
    StartRoutine(AfterSeconds(0.11f, [self] {
        if (self) self->reStartLevel();
    }));
}

// Does the scene load itself and does not look at the latch; callers in this file take the latch
// first and then wait 0.11 s.
void GamePlayUI::reStartLevel() {
    if (frame::LoadingScript::instance)
        frame::LoadingScript::instance->ChangeScene("Spindar", true, 0);
    else
        engine().LoadScene("Spindar");
}

// Offers the play-on when the level is lost. A level that has already used it goes straight to the
// fail panel. The timer is paused and not stopped, so that a coin payment or a watched advert can
// let it run on.
void GamePlayUI::showLvlRevivePanel(bool isOutOfTime, int remainingNut) {
    if (extraTimeMulti) return showLvlFailPanel(remainingNut);
    if (timerController) timerController->istimerPaused = true;
    PlaySound(SoundTypeSpindar::FailedLevels);
    if (gamePlayThings) gamePlayThings->SetActive(false);
    if (revivePnlHeading) revivePnlHeading->text = isOutOfTime ? "Out of Time" : "Out of Moves";
    if (revivePnlNutCountText) revivePnlNutCountText->text = std::to_string(remainingNut);
    ShowWallet(engine(), true);
    hideCurrOpenPanels();
    currPanel = revivePanel;
    if (revivePanel) {
        revivePanel->SetActive(true);
        if (revivePanel->childCount() > 0) PopIn(revivePanel->GetChild(0));
    }
}

// Ends the level for good. It can follow the revive panel through Give Up, which is why the wallet
// is hidden here and the current panel is put away before this one shows.
void GamePlayUI::showLvlFailPanel(int remainingNut) {
    ShowWallet(engine(), false);
    if (timerController) timerController->stopTimer();
    // Marks the board itself as over, in addition to the stopped timer, so that the controller's
    // state agrees with the panel.
    if (Spindar* c = controller.Get()) c->board.gameOver = true;
    PlaySound(SoundTypeSpindar::FailedLevels);
    if (gamePlayThings) gamePlayThings->SetActive(false);
    if (failPnlNutCountText) failPnlNutCountText->text = std::to_string(remainingNut);
    hideCurrOpenPanels();
    currPanel = failPanel;
    if (failPanel) {
        failPanel->SetActive(true);
        if (failPanel->childCount() > 0) PopIn(failPanel->GetChild(0));
    }
}

void GamePlayUI::playOnCoins() {
    // Checked and paid from the one wallet; the time only comes with a payment that went through.
    auto* wallet = CoinsWrapper::CoinsManager::instance.Get();
    // Without a wallet the balance comes from the stored preference, where a missing entry counts
    // as 10, just enough for one play-on.
    const int before = wallet ? wallet->Coins() : platform::Prefs().GetInt("Coins", 10);
    // The price is 10: a balance of 10 passes and leaves 0, while 9 is refused with the panel
    // still open.
    if (before < 10) {
        frame::ShowToast("Not Enough Coins", 1.5f);
        return;
    }
    if (wallet) {
        wallet->DeductCoins(10);
        // The balance is read again to see whether the payment took place. Starting from 25 it
        // must now be 15; anything else leaves the panel open and grants no time.
        if (wallet->Coins() != before - 10) return;
    } else if (!platform::Prefs().SetInt("Coins", before - 10)) {
        frame::ShowToast("Not Enough Coins", 1.5f);
        return;
    }
    if (timerController) timerController->istimerPaused = false;
    // Set only after the payment went through. From here on showLvlRevivePanel turns the next loss
    // into a fail.
    extraTimeMulti = true;
    if (gamePlayThings) gamePlayThings->SetActive(true);
    if (revivePanel) revivePanel->SetActive(false);
    ShowWallet(engine(), false);
    currPanel = nullptr;
    // The timer was released above, and the extra time is added once the board is back in view.
    if (timerController) timerController->chanceTime(kCoinReviveSeconds);
}

// Tries a rewarded advert first and a rewarded interstitial second, with the same callback for
// both. If neither is ready a toast says so and the revive panel stays open, so coins or giving up
// remain possible.
void GamePlayUI::watchAdToPlayOn() {
    PlayClick();
    platform::Services* services = platform::CurrentServices();
    platform::AdService* ads = services ? services->ads.get() : nullptr;
    // The advert may end after the scene has gone, so the callback reaches the HUD through a weak
    // reference and drops the result if it is no longer there.
    eng::Ref<GamePlayUI> self(this);
    auto done = [self](bool watched) {
        if (self) self->ExtraChance(watched);
    };
    if (ads && ads->IsAvailable(platform::AdKind::kRewarded))
        ads->Show(platform::AdKind::kRewarded, done);
    else if (ads && ads->IsAvailable(platform::AdKind::kRewardedInterstitial))
        ads->Show(platform::AdKind::kRewardedInterstitial, done);
    else
        frame::ShowToast("Ads not available", 1.5f);
}

// An advert that was not watched to the end changes nothing: the revive panel stays and the
// play-on is not used up. A completed one does the same as a coin payment, but with the advert's
// own amount of time.
void GamePlayUI::ExtraChance(bool completed) {
    if (!completed) return;
    extraTimeMulti = true;
    if (gamePlayThings) gamePlayThings->SetActive(true);
    if (revivePanel) revivePanel->SetActive(false);
    ShowWallet(engine(), false);
    currPanel = nullptr;
    if (Timer* t = timerController.Get()) {
        t->istimerPaused = false;
        t->chanceTime(kAdReviveSeconds);
    }
}

void GamePlayUI::Inspect(eng::Inspector& in) const {
    // Reports the panel's name only while it is really visible. currPanel can still point at a
    // hidden one, and then the field is empty.
    in.Field("currentPanel", currPanel && currPanel->activeSelf() ? currPanel->name : std::string());
    in.Field("extraTimeMulti", extraTimeMulti);
    in.Field("leaving", leaving_);
    in.Field("rewardNo", rewardNo);
}

namespace {

// A round count badge on a booster button's top-right corner.
eng::Text* Badge(eng::Engine& e, eng::GameObject* button) {
    // Anchored to the button's top-right corner and pulled in by 20 and 10 units, so it follows
    // the corner whatever the button's size.
    eng::RectTransform* r = ui::Rect(e, "Count", button, {1, 1}, {-20, -10}, {90, 90});
    ShapeDef disc = ShapeDef::Circle(90, Color::Hex(0xff4d5e));
    disc.outlineWidth = 6;
    disc.outlineColor = Color::White();
    Decor(&r->gameObject(), disc);
    return ui::Label(&r->gameObject(), "0", 44);
}

void BuildPlayButtons(eng::Engine& e, eng::GameObject* play, GamePlayUI* hud, Spindar* controller) {
    // The click handlers are stored in buttons and run much later, so they capture weak references
    // and not the raw pointers passed in.
    eng::Ref<Spindar> ctl(controller);
    eng::Ref<GamePlayUI> hudRef(hud);
    // The booster bar along the bottom edge.
    struct Booster {
        const char* name;
        const char* text;
        uint32_t fill;
        float x;
        void (Spindar::*click)();
    };
    // Each row ties a button to the controller method it calls. The centres are 330 apart and the
    // buttons 280 wide, which leaves 50 units between neighbours.
    const Booster boosters[] = {{"HintButton", "Hint", 0xffb938, -330, &Spindar::handleHintClick},
                                {"SwapButton", "Swap", 0x4fb6ff, 0, &Spindar::handleSwapScrewClick},
                                {"AutoSolveButton", "Solve", 0xa477ff, 330, &Spindar::handleAutoSolveClick}};
    // The booster introduction: its dim and dialog lie under the booster bar, so the new
    // booster stays in reach while the rest of the screen waits.
    eng::GameObject* intro = &ui::Stretched(e, "PerkUnlock", play)->gameObject();
    // This component collects handles to the dialog, the first-level instruction and, further
    // down, the booster buttons. Those buttons do not exist yet, as the bar has to be created
    // after the introduction to lie above it.
    auto* perk = intro->AddComponent<PerkUnlock>();
    perk->hud = hud;
    eng::GameObject* dim = ui::MakeBackdrop(e, intro, {.name = "PanelBG"});
    dim->SetActive(false);
    perk->panelBG = dim;
    eng::RectTransform* boxRt = ui::Rect(e, "DialogueBox", intro, ui::kCentre, {0, 80}, {820, 560});
    Decor(&boxRt->gameObject(), ui::PanelShape(820, 560));
    ui::MakeRibbon(e, &boxRt->gameObject(), {.text = "New Booster!", .color = frame::palette::kRibbonReward});
    eng::RectTransform* picRt2 =
        ui::Rect(e, "DialogueImage", &boxRt->gameObject(), ui::kCentre, {0, 50}, {220, 220});
    perk->dialogueImage = Decor(&picRt2->gameObject(), art::BoosterIcon(0, 220));
    perk->dialogueStatement = Body(e, &boxRt->gameObject(), "", {0, -160}, 46);
    boxRt->gameObject().SetActive(false);
    perk->dialogueBox = &boxRt->gameObject();
    // The first level's instruction, where the boosters will later be.
    eng::RectTransform* circle = ui::Rect(e, "CircleBG", play, {0.5f, 0}, {0, 190}, {960, 200});
    Decor(&circle->gameObject(), ShapeDef::Pill(960, 200, Color::Hex(0x0a2327, 0.85f)));
    circle->gameObject().SetActive(false);
    perk->circleBG = &circle->gameObject();
    // Shares the anchor and position of the dark pill made just before it, and is 900 x 180
    // against 960 x 200, so the text stays inside the pill.
    eng::RectTransform* instr = ui::Rect(e, "Instruction", play, {0.5f, 0}, {0, 190}, {900, 180});
    eng::TextDef instrDef = ui::BodyText(48);
    instrDef.color = Color::White();
    ui::Label(&instr->gameObject(), "Tap a screw, then tap the empty nut of its colour", instrDef);
    instr->gameObject().SetActive(false);
    perk->instruction = &instr->gameObject();

    eng::RectTransform* barRt = ui::Rect(e, "BoosterBar", play, {0.5f, 0}, {0, 190}, {1000, 230});
    ShapeDef strip = ShapeDef::RoundedRect(1000, 230, 48, Color::Hex(0x06343a, 0.55f));
    strip.outlineWidth = 6;
    strip.outlineColor = Color::Hex(0x9ff2e4, 0.35f);
    // The bars take the touches on them: a panned board's nuts pass under them.
    ui::TouchShape(&barRt->gameObject(), strip);
    for (const Booster& b : boosters) {
        // The method pointer is copied into the lambda. The booster table is local to this
        // function and is gone by the time a button is pressed.
        ui::ButtonDef def = Button(b.name, b.text, ui::ButtonKind::Go,
                                   [ctl, click = b.click] {
                                       if (ctl) (ctl.Get()->*click)();
                                   },
                                   {280, 150});
        def.fill = Color::Hex(b.fill);
        def.place.pos = {b.x, 0};
        eng::Button* button = ui::MakeButton(e, &barRt->gameObject(), def);
        eng::Text* count = Badge(e, &button->gameObject());
        // The method pointer also tells which booster this row is. The comma joins two assignments
        // under one if: the button goes to the controller and the count label to the HUD, where
        // updatePerksCount fills it.
        if (b.click == &Spindar::handleHintClick) controller->hintBtn = button, hud->HintsCountText = count;
        if (b.click == &Spindar::handleSwapScrewClick)
            controller->swapBtn = button, hud->swapsCountText = count;
        if (b.click == &Spindar::handleAutoSolveClick)
            controller->autoSolveBtn = button, hud->AutoSolvesCountText = count;
    }
    // Can only be copied now, after the loop has created the buttons and stored them in the
    // controller.
    perk->hintBtn = controller->hintBtn;
    perk->swapBtn = controller->swapBtn;
    perk->autoSolveBtn = controller->autoSolveBtn;
    // Made after the buttons and inside the same bar, so the pointing hand is drawn over them.
    eng::RectTransform* perkHand =
        ui::Rect(e, "HintHand", &barRt->gameObject(), ui::kCentre, {0, 0}, {160, 200});
    Decor(&perkHand->gameObject(), art::PointingHand());
    perkHand->gameObject().SetActive(false);
    perk->hintHand = &perkHand->gameObject();

    // Pause, and the go-to-the-hole button under it (shown only while the board pans).
    ui::IconButtonDef pause;
    pause.name = "PauseButton";
    pause.place = {ui::kTopLeft, {110, -450}, {130, 130}};
    pause.glyph = "II";
    pause.onClick = [hudRef] {
        if (hudRef) hudRef->openPausePanel();
    };
    ui::MakeIconButton(e, play, pause);
    ui::IconButtonDef focus;
    focus.name = "FocusHoleButton";
    focus.place = {ui::kTopLeft, {110, -600}, {130, 130}};
    focus.glyph = "O";
    focus.kind = ui::ButtonKind::Go;
    focus.onClick = [ctl] {
        if (ctl) ctl->focusEmptyNut();
    };
    // The controller receives the object and not the button component, because what it needs is to
    // show and hide the whole thing.
    eng::Button* focusBtn = ui::MakeIconButton(e, play, focus);
    focusBtn->gameObject().SetActive(false);
    controller->focusButton = &focusBtn->gameObject();

    // Skip: an advert button that slides in from the right edge after a few seconds.
    ui::ButtonDef skip = Button("SkipButton", "Skip (AD)", ui::ButtonKind::Advert,
                                [ctl] {
                                    if (ctl) ctl->watchAdToSkipLevel();
                                },
                                {250, 110});
    skip.fontSize = 44;
    skip.place.anchor = ui::kTopRight;
    // Starts beyond the right edge, 200 units out. showSkipBtn brings it in; until then it is
    // active but out of reach.
    skip.place.pos = {200, -450};
    hud->SkipBtn = &ui::MakeButton(e, play, skip)->gameObject();

    // The drag-to-pan hint over the booster bar.
    eng::RectTransform* panHint = ui::Rect(e, "PanningTutorial", play, {0.5f, 0}, {0, 380}, {760, 110});
    Decor(&panHint->gameObject(), ShapeDef::Pill(760, 110, Color::Hex(0x0a2327, 0.8f)));
    eng::RectTransform* panText = ui::Rect(e, "Text", &panHint->gameObject(), ui::kCentre, {0, 0}, {720, 90});
    ui::Label(&panText->gameObject(), "Drag to move the picture", 46);
    panHint->gameObject().SetActive(false);
    controller->panningToturial = &panHint->gameObject();

    // The tap effect, over the board and under the panels.
    eng::RectTransform* tap = ui::Rect(e, "ClickParticle", play, ui::kCentre, {0, 0}, {150, 150});
    eng::ShapeDef ring;
    ring.kind = eng::ShapeKind::Ring;
    ring.width = ring.height = 150;
    ring.ringWidth = 14;
    ring.color = Color::Hex(0xfff6c8);
    Decor(&tap->gameObject(), ring);
    tap->gameObject().SetActive(false);
    hud->clickParticle = &tap->gameObject();

    // The first levels' guide: a hand over the board and a closing message.
    eng::GameObject* guide = &ui::Stretched(e, "Toturial", play)->gameObject();
    auto* tutorial = guide->AddComponent<Toturial>();
    eng::RectTransform* hand = ui::Rect(e, "Hand", guide, ui::kCentre, {0, -300}, {160, 200});
    Decor(&hand->gameObject(), art::PointingHand());
    hand->gameObject().SetActive(false);
    tutorial->hintHand = &hand->gameObject();
    eng::RectTransform* note = ui::Rect(e, "TutorialToast", guide, {0.5f, 0}, {0, 420}, {860, 150});
    Decor(&note->gameObject(), ui::PanelShape(860, 150));
    eng::RectTransform* noteText = ui::Rect(e, "Text", &note->gameObject(), ui::kCentre, {0, 0}, {800, 130});
    eng::TextDef noteDef = ui::BodyText(46);
    noteDef.color = Color::Hex(0x1f5157);
    ui::Label(&noteText->gameObject(), "Great! Now sort the rest on your own", noteDef);
    note->gameObject().SetActive(false);
    tutorial->tutorialToast = &note->gameObject();
}

}  // namespace

// Builds the whole HUD and returns its component. Both controller and timer must be valid, since
// they are written to without a test. Creation order is drawing order: the play view first, then
// the deadlock panel, then the dialogs, each above what came before.
GamePlayUI* BuildSpindarHud(eng::Engine& e, Spindar* controller, Timer* timer) {
    eng::GameObject* canvas = ui::ScreenCanvas(e, "Canvas", 0);
    // Everything shown during play; the result panels hide it.
    eng::GameObject* play = &ui::Stretched(e, "GamePlayThings", canvas)->gameObject();
    // The HUD component has its own object outside the play view. Hiding that view on a win or a
    // loss therefore does not switch off the component that runs the panels.
    eng::GameObject* hudGo = e.CreateObject("GamePlayUI");
    auto* hud = hudGo->AddComponent<GamePlayUI>();
    hud->timerController = timer;
    hud->controller = controller;
    eng::Ref<GamePlayUI> hudRef(hud);

    // Top bar: a translucent strip holding the level, the timer and the progress bar.
    eng::RectTransform* bar = ui::Rect(e, "TopBar", play, {0.5f, 1}, {0, -250}, {1000, 250});
    ShapeDef strip = ShapeDef::RoundedRect(1000, 250, 48, Color::Hex(0x06343a, 0.55f));
    strip.outlineWidth = 6;
    strip.outlineColor = Color::Hex(0x9ff2e4, 0.35f);
    ui::TouchShape(&bar->gameObject(), strip);
    eng::RectTransform* level = ui::Rect(e, "LevelText", &bar->gameObject(), {0, 1}, {200, -60}, {340, 80});
    // Has to be set before the HUD's Start runs, as Start writes the level number once and skips a
    // label that is missing.
    hud->LevelText = ui::Label(&level->gameObject(), "Level", 56);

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
    // 14 units shorter and 14 units lower than the 330 x 52 track and centred on it, which leaves
    // a margin of 7 on each side.
    eng::RectTransform* fillRt =
        ui::Rect(e, "Fill", &track->gameObject(), {0.5f, 0.5f}, {0, 0}, {trackW - 14, 38});
    ShapeDef fill = ShapeDef::Pill(trackW - 14, 38, Color::Hex(0x6cf08a));
    fill.fill = eng::ShapeFill::VerticalGradient;
    // Replaces the colour given to the pill: with a gradient fill, color and color2 are its two
    // ends.
    fill.color = Color::Hex(0xb4ff7a);
    fill.color2 = Color::Hex(0x2fbf4f);
    fill.gloss = 0.35f;
    eng::Image* fillImg = Decor(&fillRt->gameObject(), fill);
    // Drawn as a horizontal fill, so progress reveals the pill from one end without squeezing its
    // round caps. It starts at 0, and the controller raises fillAmount through progessImage.
    fillImg->type = eng::ImageType::Filled;
    fillImg->fillMethod = eng::FillMethod::Horizontal;
    fillImg->fillAmount = 0;
    controller->progessImage = fillImg;
    // The x positions map the share onto the track with 15 units kept free at each end: 0.45 gives
    // 150, 0.7 gives 225 and 1.0 gives 315 of 330. The stars are stored in rising order, so their
    // index follows the thresholds.
    for (float at : {0.45f, 0.7f, 1.0f}) {
        eng::RectTransform* s =
            ui::Rect(e, "Star", &track->gameObject(), {0, 0.5f}, {at * (trackW - 30) + 15, 42}, {84, 84});
        controller->stars.emplace_back(Decor(&s->gameObject(), art::StarShape(96, false)));
    }

    // The overview picture, framed in the top-right corner.
    eng::RectTransform* frameRt = ui::Rect(e, "Overview", play, {1, 1}, {-155, -250}, {230, 230});
    ShapeDef frameShape = ShapeDef::RoundedRect(230, 230, 36, Color::Hex(0xfdf6e3));
    frameShape.fill = eng::ShapeFill::VerticalGradient;
    frameShape.color2 = Color::Hex(0xe5dcc2);
    frameShape.outlineWidth = 8;
    frameShape.outlineColor = Color::Hex(0x8a6d3b);
    frameShape.bevelWidth = 10;
    frameShape.shadowBlur = 14;
    // The frame takes the touches that land on it, and the picture inside is set to ignore them,
    // so a press here does not reach the board below.
    ui::TouchShape(&frameRt->gameObject(), frameShape);
    eng::RectTransform* picRt =
        ui::Rect(e, "SolveImage", &frameRt->gameObject(), {0.5f, 0.5f}, {0, 0}, {170, 170});
    auto* raw = picRt->gameObject().AddComponent<eng::RawImage>();
    raw->raycastTarget = false;
    controller->solveImage = raw;
    frameRt->gameObject().SetActive(false);  // shown once the picture is painted

    // Called after the top bar and the overview exist, so that the booster introduction's dim
    // covers them while the booster bar stays above the dim.
    BuildPlayButtons(e, play, hud, controller);
    hud->gamePlayThings = play;

    // Deadlock: a compact panel over the top bar (the timer waits meanwhile), so the board and the
    // boosters that can free it stay in view.
    eng::RectTransform* dl = ui::Rect(e, "DeadLockPanel", canvas, {0.5f, 1}, {0, -250}, {1000, 330});
    ui::TouchShape(&dl->gameObject(), ui::PanelShape(1000, 330));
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
    // The digits only hold the place; the controller writes the running countdown through this
    // label.
    controller->deadLockTimerText = ui::Label(&digits->gameObject(), "09", 84, Color::Hex(0x5a0d15));
    eng::Ref<Spindar> ctl(controller);
    ui::ButtonDef unlockDef = Button("UnlockMultiNut", "Unlock Nut  (AD)", ui::ButtonKind::Advert,
                                     [ctl] {
                                         if (ctl) ctl->watchAdToUnlockMultiNut();
                                     },
                                     {540, 120});
    unlockDef.place.pos = {-70, -95};
    // Handed over separately from the panel, so the controller can show or hide the advert button
    // on its own.
    controller->deadLockMultiAd = &ui::MakeButton(e, &dl->gameObject(), unlockDef)->gameObject();
    controller->deadLockPanel = &dl->gameObject();
    dl->gameObject().SetActive(false);

    // Pause.
    ui::DialogDef pauseDef;
    pauseDef.name = "PausePanel";
    pauseDef.panel.size = {820, 760};
    pauseDef.title = {.text = "Paused"};
    // Restart goes through tryAgain and Home through GOHOME, so both take the leaving latch.
    // Resume does not leave the scene and only closes the panel.
    pauseDef.buttons = {Button("ResumeButton", "Resume", ui::ButtonKind::Go,
                               [hudRef] {
                                   if (hudRef) hudRef->closePausePanel();
                               }),
                        Button("RestartButton", "Restart", ui::ButtonKind::Secondary,
                               [hudRef] {
                                   if (hudRef) hudRef->tryAgain();
                               }),
                        Button("HomeButton", "Home", ui::ButtonKind::Secondary, [hudRef] {
                            if (hudRef) hudRef->GOHOME();
                        })};
    ui::Dialog pause = ui::MakeDialog(e, canvas, pauseDef);
    // The close cross resumes too, and the back key presses it.
    eng::Button* pauseClose = ui::MakeIconButton(e, pause.panel,
                                                 {.name = "CloseButton",
                                                  .place = {ui::kTopRight, {-20, -20}, {120, 120}},
                                                  .kind = ui::ButtonKind::GiveUp,
                                                  .glyph = "X",
                                                  .onClick = [hudRef] {
                                                      if (hudRef) hudRef->closePausePanel();
                                                  }});
    pauseClose->gameObject().AddComponent<frame::CloseOnBack>();
    // Dialogs are built visible and switched off once complete. The root is the part that is kept,
    // as the open and close methods switch the backdrop and the box together.
    pause.root->SetActive(false);
    hud->PausePanel = pause.root;

    // Win: the stars and the message pop in one after another.
    ui::DialogDef winDef;
    winDef.name = "WinPanel";
    winDef.panel.size = {820, 760};
    winDef.title = {.text = "Level Complete!", .color = frame::palette::kRibbonReward};
    winDef.buttons = {Button("NextButton", "Next Level", ui::ButtonKind::Go,
                             [hudRef] {
                                 if (hudRef) hudRef->LoadNextLevel();
                             }),
                      Button("HomeButton", "Home", ui::ButtonKind::Secondary,
                             [hudRef] {
                                 if (hudRef) hudRef->GOHOME();
                             },
                             {420, 120})};
    ui::Dialog win = ui::MakeDialog(e, canvas, winDef);
    // An extra layer the size of the panel holds the stars and the message, so their positions are
    // measured from the panel's centre.
    eng::GameObject* items = &ui::Rect(e, "Items", win.panel, ui::kCentre, {0, 0}, {820, 760})->gameObject();
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger and higher: the three sit at x = -190, 0 and 190, with sizes
        // 150, 200 and 150 and heights 180, 215 and 180.
        const float size = i == 1 ? 200.0f : 150.0f;
        eng::RectTransform* st = ui::Rect(e, "Star", items, ui::kCentre,
                                          {(i - 1) * 190.0f, i == 1 ? 215.0f : 180.0f}, {size, size});
        Decor(&st->gameObject(), art::StarShape(size, true));
        hud->winItems.emplace_back(&st->gameObject());
    }
    eng::Text* praise = Body(e, items, "Picture complete!", {0, 50}, 52);
    // Added after the stars, because WinPanelRoutine takes its delays from the order of this list.
    hud->winItems.emplace_back(&praise->gameObject());
    win.root->SetActive(false);
    hud->_WinPanel = win.root;

    // Revive: the time ran out; one play-on per level.
    ui::DialogDef reviveDef;
    reviveDef.name = "RevivePanel";
    reviveDef.panel.size = {820, 900};
    reviveDef.title = {.text = "Out of Time", .color = Color::Hex(0xff8a3c)};
    reviveDef.body = "Nuts left to sort:";
    reviveDef.bodyPlace = {ui::kCentre, {0, 270}, {640, 90}};
    reviveDef.buttons = {
        Button("PlayOnCoinsButton", "+00:30  for 10 coins", ui::ButtonKind::Go,
               [hudRef] {
                   if (hudRef) hudRef->playOnCoins();
               }),
        Button("ReviveAdButton", "+04:00  (AD)", ui::ButtonKind::Advert,
               [hudRef] {
                   if (hudRef) hudRef->watchAdToPlayOn();
               }),
        Button("GiveUpButton", "Give Up", ui::ButtonKind::GiveUp,
               [hudRef, ctl] {
                   // The count is taken when the button is pressed, not when the dialog is built.
                   // If the controller is gone, 0 is shown.
                   if (hudRef)
                       hudRef->showLvlFailPanel(ctl ? static_cast<int>(ctl->board.unSolvedNuts.size()) : 0);
               },
               {420, 120})};
    ui::Dialog revive = ui::MakeDialog(e, canvas, reviveDef);
    // The title given above is only a start value: showLvlRevivePanel writes "Out of Time" or "Out
    // of Moves" into this label each time it opens.
    hud->revivePnlHeading = revive.title;
    eng::Text* reviveCount = Body(e, revive.panel, "0", {0, 180}, 90);
    // Body calls each of its objects "Text"; the new name tells the changing number apart from the
    // fixed line above it.
    reviveCount->gameObject().name = "NutCount";
    hud->revivePnlNutCountText = reviveCount;
    revive.root->SetActive(false);
    hud->revivePanel = revive.root;

    // Fail.
    ui::DialogDef failDef;
    failDef.name = "FailPanel";
    failDef.panel.size = {820, 760};
    failDef.title = {.text = "Level Failed", .color = frame::palette::kRibbonLoss};
    failDef.body = "Nuts left to sort:";
    failDef.bodyPlace = {ui::kCentre, {0, 230}, {640, 90}};
    failDef.buttons = {Button("RetryButton", "Try Again", ui::ButtonKind::Go,
                              [hudRef] {
                                  if (hudRef) hudRef->tryAgain();
                              }),
                       Button("HomeButton", "Home", ui::ButtonKind::Secondary,
                              [hudRef] {
                                  if (hudRef) hudRef->GOHOME();
                              },
                              {420, 120})};
    ui::Dialog fail = ui::MakeDialog(e, canvas, failDef);
    // Starts at "0" and is overwritten by showLvlFailPanel before the panel becomes visible.
    eng::Text* failCount = Body(e, fail.panel, "0", {0, 140}, 90);
    failCount->gameObject().name = "NutCount";
    hud->failPnlNutCountText = failCount;
    fail.root->SetActive(false);
    hud->failPanel = fail.root;
    return hud;
}

}  // namespace nutsort
