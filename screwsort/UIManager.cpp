// HUD updates and the result sequences.
#include "screwsort/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "screwsort/GameManager.h"
#include "screwsort/LevelIntro.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewSoundManager.h"
#include "frame/ui/Kit.h"

namespace screwsort::scene {

namespace ui = frame::ui;

// Shows a level's progress on the HUD and runs the timed sequences that end it. DisplayLevelUI has
// to come before DisplayScrewBar, since it sets the total and the fill share per screw.
// LevelFailComplete starts one of two routines, which wait, open their screen and record the stage
// reached in sequence, where Inspect can report it. Widget references are tested before use, so an
// unset one is skipped.
eng::Ref<UIManager> UIManager::_instance;

void UIManager::Awake() { _instance = this; }

void UIManager::OnDestroy() {
    // Cleared only while it still points here, so a newer manager that has already registered is
    // kept.
    if (_instance.Get() == this) _instance = nullptr;
}

void UIManager::DisplayLevelUI(int totalscrews) {
    DisplayCoins(ScrewGlobalValues::totalCoins());
    // The stored level counts from 0, the display from 1.
    DisplayLevelNumber(ScrewGlobalValues::currLevel() + 1);
    totalScrewCount = totalscrews;
    // Fill share of one screw: with 40 screws it is 0.025, so 10 screws fill 0.25. A level without
    // screws gets 0 instead of a division by zero.
    barfillmargin = totalscrews > 0 ? 1.0f / static_cast<float>(totalscrews) : 0.0f;
    DisplayScrewBar(0);
}

void UIManager::DisplayLevelNumber(int number) {
    for (auto& t : levelNumberText)
        if (t) t->text = "Level " + std::to_string(number);
}

void UIManager::DisplayScrewBar(int current) {
    if (screwBarText) screwBarText->text = std::to_string(current) + "/" + std::to_string(totalScrewCount);
    if (screwBar)
        eng::Tweens::Fill(&screwBar->gameObject(), barfillmargin * static_cast<float>(current), 0.2f);
}

// True plays the win, false the loss. Only the loss keeps its routine handle, in failing_.
void UIManager::LevelFailComplete(bool _stete) {
    if (GameManager* gm = GameManager::instance(); gm && gm->intro) gm->intro->HideSkipLevel();
    if (_stete)
        StartRoutine(CompleteSequence());
    else
        failing_ = StartRoutine(FailedSequence());
}

eng::Routine UIManager::CompleteSequence() {
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->playLevelCompletion();
    co_await eng::WaitSeconds{1.0f};
    // Listeners finish before the screen turns active and before LevelCompleteProgress runs, so
    // both work with what the listeners changed.
    CompleteScreenOpens.Invoke();
    if (levelComplete) {
        levelComplete->SetActive(true);
        if (eng::GameObject* panel = levelComplete->Find("Panel")) ui::PopIn(panel);
    }
    LevelCompleteProgress();
    sequence = "complete";
    // The claim button thus arrives 3 s after the sequence began.
    co_await eng::WaitSeconds{2.0f};
    if (calimBtn) {
        calimBtn->SetActive(true);
        ui::PopIn(calimBtn.Get(), 0.3f);
    }
}

eng::Routine UIManager::FailedSequence() {
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->playLevelFailed();
    co_await eng::WaitRealSeconds{1.3f};
    // Game time stands still from here on, so later waits and tweens in this sequence must use
    // unscaled time.
    eng::Time::SetTimeScale(0);
    if (levelFail) levelFail->SetActive(true);
    sequence = "failing";
    if (outOfSpace) {
        eng::RectTransform* banner = outOfSpace.Get();
        banner->gameObject().SetActive(true);
        eng::Sequence seq = eng::Tweens::Sequence();
        seq.Append(eng::Tweens::AnchorPosY(banner, 264, 0.75f).SetEase(eng::Ease::OutBack));
        // A move of 0.001 units over 1 s looks still, which makes it a pause between the two
        // slides.
        seq.Append(eng::Tweens::AnchorPosY(banner, 264.001f, 1.0f));  // the hold
        // Ends at -2208, more than a 1920 canvas height down.
        seq.Append(eng::Tweens::AnchorPosY(banner, -1920.0f * 1.15f, 0.75f).SetEase(eng::Ease::InBack));
        // Without unscaled time the banner would never finish at time scale 0, and the offer after
        // the co_await would not open.
        seq.SetUnscaled().SetTarget(&banner->gameObject());
        co_await seq;
    }
    ShowFailedOffer();  // it hides the banner
}

void UIManager::ChangeScene() {
    if (GameManager* gm = GameManager::instance()) gm->ReloadGameScene();
}

void UIManager::ShowLoadError(const std::string& detail, bool canSkip) {
    // Without the panel nothing changes, not even sequence.
    if (!loadError) return;
    loadError->SetActive(true);
    if (loadErrorText) loadErrorText->text = detail;
    if (loadErrorSkip) loadErrorSkip->SetActive(canSkip);
    if (eng::GameObject* panel = loadError->Find("Panel")) ui::PopIn(panel);
    sequence = "loadError";
}

void UIManager::Inspect(eng::Inspector& in) const {
    in.Field("sequence", sequence);
    in.Field("canShowBuySlots", canShowBuySlots);
    in.Field("canBoxComplete", canBoxComplete());
    in.Field("totalScrewCount", totalScrewCount);
    in.Field("barfillmargin", barfillmargin);
    in.Field("screwBarText", screwBarText ? screwBarText->text : std::string());
    in.Field("screwBarFill", screwBar ? screwBar->fillAmount : 0.0f);
    in.Field("levelNumberText",
             levelNumberText.empty() || !levelNumberText[0] ? std::string() : levelNumberText[0]->text);
    in.Field("totalScrewText", totalScrewText ? totalScrewText->text : std::string());
    in.Field("confattiOn", confatti && confatti->activeSelf());
    in.Field("levelCompleteShown", levelComplete && levelComplete->activeSelf());
    in.Field("levelFailShown", levelFail && levelFail->activeSelf());
    in.Field("calimBtnShown", calimBtn && calimBtn->activeSelf());
    in.Field("failedDialogShown", failedDialog && failedDialog->activeSelf());
    in.Field("loadErrorShown", loadError && loadError->activeSelf());
    InspectScreens(in);
}

}  // namespace screwsort::scene
