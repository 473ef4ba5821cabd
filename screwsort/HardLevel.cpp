// The level intro: the hard-level check, the banner of every fifth level with its music and later
// skip-level button (gone again once the level is won or lost), and the start-of-level reward
// check that pops the booster bar in.
#include "screwsort/HardLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "screwsort/GameManager.h"
#include "screwsort/LevelIntro.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewSoundManager.h"

namespace screwsort::scene {

namespace {
constexpr float kSkipButtonDelay = 7.0f;  // seconds after the banner has gone
constexpr float kBannerInSeconds = 1.0f;
constexpr float kBannerHoldSeconds = 1.49f;
constexpr float kBannerOutSeconds = 0.49f;
constexpr float kBarPopDelay = 0.4f;  // seconds after the check starts: the booster bar pops in
constexpr float kBarPopSeconds = 0.3f;
constexpr float kRewardDelay = 1.3f;  // seconds after the check starts: the earned booster
}  // namespace

std::function<void(GameManager&)>& RewardOnStart() {
    static std::function<void(GameManager&)> hook;
    return hook;
}

void LevelIntro::ShowhardLevelLabel() {
    const int level = ScrewGlobalValues::currLevel();
    if (level == 0) return;  // the first level stays plain: no banner, no reward
    if ((level + 1) % 5 != 0) {
        CheckForRewardAtStart();
        return;
    }
    HardLevelAnim([this] { CheckForRewardAtStart(); });
}

void LevelIntro::HardLevelAnim(std::function<void()> then) { StartRoutine(HardLevelBanner(std::move(then))); }

eng::Routine LevelIntro::HardLevelBanner(std::function<void()> then) {
    GameManager* gm = Manager();
    eng::GameObject* hardLevel = gm ? gm->hardLevel.Get() : nullptr;
    eng::GameObject* hardLevelBar = gm ? gm->hardLevelBar.Get() : nullptr;
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->ChangeBGMusic();
    if (hardLevel && hardLevelBar) {
        hardLevel->SetActive(true);
        eng::GameObject* bar = hardLevelBar;
        eng::Sequence seq = eng::Tweens::Sequence();
        seq.Append(eng::Tweens::Scale(bar, 1.0f, kBannerInSeconds).SetEase(eng::Ease::OutBounce));
        seq.Append(eng::Tweens::Scale(bar, 1.0f, kBannerHoldSeconds));
        seq.Append(eng::Tweens::Scale(bar, 0.0f, kBannerOutSeconds).SetEase(eng::Ease::InBack));
        seq.SetTarget(bar);
        co_await seq;
    }
    if (hardLevel) hardLevel->SetActive(false);
    if (then) then();
    co_await eng::WaitSeconds{kSkipButtonDelay};
    // A level already won or lost has nothing left to skip.
    if (!skipLevelGone_ && gm) DisplYHideSkipLevel(gm->skipLevelBtn.Get(), 0);
}

void LevelIntro::DisplYHideSkipLevel(eng::RectTransform* element, int index) {
    if (!element) return;
    eng::GameObject* go = &element->gameObject();
    switch (index) {
        case 0:
            eng::Tweens::Scale(go, 1.0f, 0.1f);
            eng::Tweens::AnchorPosX(element, 0, 1.0f);
            if (eng::GameObject* parent = go->parent()) parent->SetActive(true);
            break;
        case 1:
            eng::Tweens::Scale(go, 0.0f, 0.1f);
            break;
        case 2:
            eng::Tweens::AnchorPosX(element, kSkipLevelOutX, 1.0f);
            break;
        default:
            break;
    }
}

void LevelIntro::HideSkipLevel() {
    skipLevelGone_ = true;  // also when a lost level is rescued and goes on
    GameManager* gm = Manager();
    eng::RectTransform* element = gm ? gm->skipLevelBtn.Get() : nullptr;
    if (!element) return;
    eng::GameObject* go = &element->gameObject();
    eng::Tweens::Kill(go);
    // Parked off the right edge again, so the next level's banner brings it in as before.
    element->SetAnchoredPosition({kSkipLevelOutX, element->anchoredPosition().y});
    if (eng::GameObject* parent = go->parent()) parent->SetActive(false);
}

void LevelIntro::CheckForRewardAtStart() { StartRoutine(RewardAtStart()); }

eng::Routine LevelIntro::RewardAtStart() {
    co_await eng::WaitSeconds{kBarPopDelay};
    GameManager* gm = Manager();
    if (!gm) co_return;
    if (gm->perkAnimator)
        eng::Tweens::Scale(gm->perkAnimator.Get(), 1.0f, kBarPopSeconds).SetEase(eng::Ease::OutBack);
    co_await eng::WaitSeconds{kRewardDelay - kBarPopDelay};
    if (RewardOnStart()) RewardOnStart()(*gm);
}

}  // namespace screwsort::scene
