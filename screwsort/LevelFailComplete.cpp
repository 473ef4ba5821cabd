// UIManager: the complete screen's reward buttons and booster progress bar, and the failed
// sequence's offers (buy one more waiting slot, or the failed dialog) and their closing.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/media/ui/Button.h"
#include "screwsort/rules/Boosters.h"
#include "screwsort/GameManager.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewMotion.h"
#include "screwsort/UIManager.h"
#include "frame/ui/Kit.h"

namespace screwsort::scene {

namespace ui = frame::ui;

namespace {
// Runs two end-of-level flows. On failure, ShowFailedOffer slides in the slot offer or opens the
// failed dialog, CloseBuySlotsBox shrinks the offer away and brings up the dialog, and
// HideLevelFailUI cancels what is running and restores the resting state; the sequence string
// records the stage. On completion, LevelCompleteProgress gets a booster and target from a plan,
// and the bar then fills, recording the reward and clearing the stored pair once the target is
// reached.
class EngineRandom final : public IRandomRange {
public:
    int Range(int minInclusive, int maxExclusive) override {
        return eng::Random::Range(minInclusive, maxExclusive);
    }
};
void SetButtonEnabled(eng::GameObject* go, bool on) {
    if (!go) return;
    if (auto* b = go->GetComponent<eng::Button>()) b->interactable = on;
}
constexpr float kBuySlotsParkedY = 1820;  // off screen, above
constexpr float kBannerParkedY = 2200;
}  // namespace

void UIManager::ShowFailedOffer() {
    if (outOfSpace) outOfSpace->gameObject().SetActive(false);
    // A true canShowBuySlots rules the offer out, as does a missing offer object.
    if (canShowBuySlots || !buyslots) {
        // The bar cannot grow any more: straight to trying again or giving up.
        if (failedDialog) {
            failedDialog->SetActive(true);
            ui::PopIn(failedDialog.Get());
        }
        sequence = "failed";
        return;
    }
    eng::GameObject* offer = &buyslots->gameObject();
    offer->SetActive(true);
    // Unscaled time keeps the slide moving even at a time scale of 0, and the target lets a Kill
    // on the offer object stop it.
    eng::Tweens::AnchorPosY(buyslots.Get(), 10, 1.0f)
        .SetEase(eng::Ease::OutBack)
        .SetUnscaled()
        .SetTarget(offer);
    // This pulse has no end of its own; HideLevelFailUI kills it and restores the scale.
    if (watchAdToGetSlot)
        eng::Tweens::Scale(watchAdToGetSlot.Get(), 1.08f, 0.5f)
            .SetLoops(-1, eng::LoopType::Yoyo)
            .SetUnscaled();
    sequence = "buySlots";
}

void UIManager::CloseBuySlotsBox() {
    if (!buyslots) return;
    // A repeated close restarts the shrink, so that two closings don't run side by side and both
    // open the dialog.
    if (!closingOffer_.expired()) StopRoutine(closingOffer_);
    closingOffer_ = StartRoutine(CloseOffer());
}

eng::Routine UIManager::CloseOffer() {
    eng::GameObject* offer = &buyslots->gameObject();
    // The slide-in may still be running, so it is stopped before the shrink takes over.
    eng::Tweens::Kill(offer);
    eng::Tween shrink = eng::Tweens::Scale(offer, 0.0f, kScrewMotion.hud.buySlotsCloseSeconds)
                            .SetEase(eng::Ease::OutBack)
                            .SetUnscaled();
    co_await shrink;
    // Tested again because the offer may have been destroyed during the wait.
    if (buyslots) buyslots->gameObject().SetActive(false);
    if (failedDialog) {
        failedDialog->SetActive(true);
        ui::PopIn(failedDialog.Get());
    }
    sequence = "failed";
}

void UIManager::HideLevelFailUI() {
    // A closing offer or the banner ends here: no dialog may follow a granted slot.
    if (!closingOffer_.expired()) StopRoutine(closingOffer_);
    if (!failing_.expired()) StopRoutine(failing_);
    if (GameManager* gm = GameManager::instance()) gm->canInteract = true;
    eng::Time::SetTimeScale(1);
    if (levelFail) levelFail->SetActive(false);
    if (outOfSpace) {
        eng::Tweens::Kill(&outOfSpace->gameObject());
        // ShowFailedOffer switched the banner off, so it is switched on again here, but parked out
        // of sight at y 2200.
        outOfSpace->SetAnchoredPosition({outOfSpace->anchoredPosition().x, kBannerParkedY});
        outOfSpace->gameObject().SetActive(true);
    }
    if (buyslots) {
        eng::GameObject* offer = &buyslots->gameObject();
        eng::Tweens::Kill(offer);
        buyslots->SetAnchoredPosition({buyslots->anchoredPosition().x, kBuySlotsParkedY});
        offer->SetActive(false);
        // CloseOffer leaves the scale at 0 or on its way there; without this reset the next offer
        // would slide in invisible.
        offer->transform().SetLocalScale(eng::Vec3{1, 1, 1});
    }
    if (watchAdToGetSlot) {
        eng::Tweens::Kill(watchAdToGetSlot.Get());
        watchAdToGetSlot->transform().SetLocalScale(eng::Vec3{1, 1, 1});
    }
    if (failedDialog) failedDialog->SetActive(false);
    sequence = "none";
}

void UIManager::LevelCompleteProgress() {
    const int c = ScrewGlobalValues::currLevel();
    EngineRandom random;
    const rules::ProgressPlan plan =
        rules::PlanBoosterProgress(c, ScrewGlobalValues::isProgressAssigined(),
                                   ScrewGlobalValues::isProgressAssiginedLevelNumber(), random);
    // Only a keyed plan stores its pair here, and it does so before the bar starts, since
    // FillProgress clears both values once the target is reached.
    if (plan.keyed) {
        ScrewGlobalValues::isProgressAssigined(plan.storedBooster);
        ScrewGlobalValues::isProgressAssiginedLevelNumber(plan.storedTarget);
    }
    StartRandomRewardProgress(plan.booster, plan.target);
}

void UIManager::StartRandomRewardProgress(int index, int target) {
    if (target > 3) ScrewGlobalValues::isProgressAssigined(index);
    // Only the picture at index stays on; an index outside the list hides them all.
    for (std::size_t i = 0; i < imagesInsideLevelComplete.size(); ++i)
        if (imagesInsideLevelComplete[i])
            imagesInsideLevelComplete[i]->SetActive(static_cast<int>(i) == index);
    // index is captured by value because the callback runs after the tween, when this call has
    // long returned.
    BarFilling(target, [index] { ScrewGlobalValues::currentReward(index); });
}

void UIManager::BarFilling(int max, std::function<void()> onComplete) {
    const int c = ScrewGlobalValues::currLevel();
    if (spinBarText) spinBarText->text = std::to_string(c) + " / " + std::to_string(max);
    // Without a bar no routine starts, so onComplete is not called and no reward is recorded.
    if (spinBar) StartRoutine(FillProgress(rules::FillBoosterProgress(c, max), std::move(onComplete)));
}

// The fill and the callback are taken by value, so they live in the coroutine's frame across the
// waits.
eng::Routine UIManager::FillProgress(rules::ProgressFill fill, std::function<void()> onComplete) {
    const HudMotionDef& m = kScrewMotion.hud;
    eng::Tween filling =
        eng::Tweens::Fill(&spinBar->gameObject(), fill.fill, m.progressFillSeconds).SetDelay(m.progressDelay);
    co_await filling;
    // Short of the target the stored booster and target stay as they are; only the bar has moved.
    if (!fill.reached || !spinBar) co_return;
    ScrewGlobalValues::isProgressAssigined(0);
    ScrewGlobalValues::isProgressAssiginedLevelNumber(0);
    rewardEarned = true;
    if (onComplete) onComplete();
    // The whole widget bounces.
    eng::GameObject* widget = spinBar->gameObject().parent();
    if (widget && widget->parent()) widget = widget->parent();
    if (!widget) co_return;
    // The raw pointer may dangle after the wait, so the scale back goes through this reference.
    eng::Ref<eng::GameObject> w(widget);
    eng::Tween up = eng::Tweens::Scale(widget, m.progressBounceScale, m.progressBounceSeconds)
                        .SetEase(eng::Ease::OutBounce);
    co_await up;
    if (w) eng::Tweens::Scale(w.Get(), 1.0f, m.progressBounceSeconds).SetEase(eng::Ease::InBounce);
}

// Ends any tween on reward2XBtn at normal size and disables both buttons, so one tap can't be
// followed by another until they are enabled again.
void UIManager::OnClickLevelCompleteBtns() {
    if (reward2XBtn) {
        eng::Tweens::Kill(reward2XBtn.Get());
        reward2XBtn->transform().SetLocalScale(eng::Vec3{1, 1, 1});
    }
    EnableDisableLevelCompleteBtn(false);
}

void UIManager::EnableDisableLevelCompleteBtn(bool state) {
    SetButtonEnabled(calimBtn.Get(), state);
    SetButtonEnabled(reward2XBtn.Get(), state);
}

void UIManager::InspectScreens(eng::Inspector& in) const {
    in.Field("coinsText", coinsText ? coinsText->text : std::string());
    in.Field("coinText", coinText ? coinText->text : std::string());
    in.Field("spinBarText", spinBarText ? spinBarText->text : std::string());
    in.Field("spinBarFill", spinBar ? spinBar->fillAmount : 0.0f);
    // The last active picture wins, and 0 also stands for none active.
    int shownImage = 0;
    for (std::size_t i = 0; i < imagesInsideLevelComplete.size(); ++i)
        if (imagesInsideLevelComplete[i] && imagesInsideLevelComplete[i]->activeSelf())
            shownImage = static_cast<int>(i);
    in.Field("progressImage", shownImage);
    in.Field("rewardEarned", rewardEarned);
    in.Field("buyslotsShown", buyslots && buyslots->gameObject().activeSelf());
    in.Field("buyslotsY", buyslots ? buyslots->anchoredPosition().y : 0.0f);
    in.Field("outOfSpaceY", outOfSpace ? outOfSpace->anchoredPosition().y : 0.0f);
    in.Field("buyPerksShown", buyPerksPanel && buyPerksPanel->activeSelf());
    in.Field("headerText", headerText ? headerText->text : std::string());
    in.Field("useText", useText ? useText->text : std::string());
    in.Field("perkPriceText", perkPriceText ? perkPriceText->text : std::string());
    in.Field("buyExtraSlotShown", buyExtraSlot && buyExtraSlot->activeSelf());
    in.Field("reward2XInteractable", reward2XBtn && reward2XBtn->GetComponent<eng::Button>() &&
                                         reward2XBtn->GetComponent<eng::Button>()->interactable);
    in.Field("toolBoxFlying", animatedPerkLogo && animatedPerkLogo->gameObject().activeSelf());
    in.Field("targetAnchoredPosition", targetAnchoredPosition);
}

}  // namespace screwsort::scene
