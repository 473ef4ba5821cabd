// GameManager: the hard-level check, the banner of every fifth level with its music and later
// skip-level button (gone again once the level is won or lost), and the start-of-level reward
// check that pops the booster bar in.
#include "screwsort/HardLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "screwsort/GameManager.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewSoundManager.h"

namespace screwsort::scene {

namespace {
constexpr float kSkipButtonDelay = 7.0f;  // seconds after the banner has gone
}

std::function<void(GameManager&)>& RewardOnStart() {
    static std::function<void(GameManager&)> hook;
    return hook;
}

void GameManager::ShowhardLevelLabel() {
    const int level = ScrewGlobalValues::currLevel();
    if (level == 0) return;  // the first level stays plain: no banner, no reward
    eng::Ref<GameManager> self(this);
    if ((level + 1) % 5 != 0) {
        CheckForRewardAtStart();
        return;
    }
    HardLevelAnim([self] {
        if (self) self->CheckForRewardAtStart();
    });
}

void GameManager::HardLevelAnim(std::function<void()> then) {
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->ChangeBGMusic();
    eng::Ref<GameManager> self(this);
    auto done = [self, then = std::move(then)] {
        GameManager* gm = self.Get();
        if (!gm) return;
        if (gm->hardLevel) gm->hardLevel->SetActive(false);
        if (then) then();
        gm->ActionAfterDelay(kSkipButtonDelay, [self] {
            // A level already won or lost has nothing left to skip.
            if (self && !self->skipLevelGone) self->DisplYHideSkipLevel(self->skipLevelBtn.Get(), 0);
        });
    };
    if (!hardLevel || !hardLevelBar) {
        done();
        return;
    }
    hardLevel->SetActive(true);
    eng::GameObject* bar = hardLevelBar.Get();
    eng::Sequence seq = eng::Tweens::Sequence();
    seq.Append(eng::Tweens::Scale(bar, 1.0f, 1.0f).SetEase(eng::Ease::OutBounce));
    seq.Append(eng::Tweens::Scale(bar, 1.0f, 1.49f));  // the hold
    seq.Append(eng::Tweens::Scale(bar, 0.0f, 0.49f).SetEase(eng::Ease::InBack));
    seq.AppendCallback(std::move(done));
    seq.SetTarget(bar);
}

void GameManager::DisplYHideSkipLevel(eng::RectTransform* element, int index) {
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

void GameManager::HideSkipLevel() {
    skipLevelGone = true;  // also when a lost level is rescued and goes on
    eng::RectTransform* element = skipLevelBtn.Get();
    if (!element) return;
    eng::GameObject* go = &element->gameObject();
    eng::Tweens::Kill(go);
    // Parked off the right edge again, so the next level's banner brings it in as before.
    element->SetAnchoredPosition({kSkipLevelOutX, element->anchoredPosition().y});
    if (eng::GameObject* parent = go->parent()) parent->SetActive(false);
}

void GameManager::CheckForRewardAtStart() {
    eng::Ref<GameManager> self(this);
    ActionAfterDelay(0.4f, [self] {
        if (self && self->perkAnimator)
            eng::Tweens::Scale(self->perkAnimator.Get(), 1.0f, 0.3f).SetEase(eng::Ease::OutBack);
    });
    ActionAfterDelay(1.3f, [self] {
        if (self && RewardOnStart()) RewardOnStart()(*self);
    });
}

}  // namespace screwsort::scene
