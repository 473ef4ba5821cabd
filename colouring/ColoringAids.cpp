// Hints and paint buckets on the colouring screen: flying to a region still to colour, pouring a
// whole colour at once, earning more by colouring, the get-more panel with its rewarded advert
// and the daily reward's share.
#include <cmath>

#include "colouring/Gestures.h"
#include "colouring/PictureAsset.h"
#include "colouring/RunTimeColorModifire.h"
#include "colouring/rules/Aids.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/Camera.h"
#include "frame/Animations.h"
#include "frame/GlobalValues.h"
#include "frame/SoundManager.h"
#include "frame/Toast.h"
#include "platform/Current.h"

namespace colouring {

namespace T = eng::Tweens;

namespace {
constexpr const char* kAlreadyColored = "Already Colored !";
// Punches the badge's parent, which holds the number, so a badge without a parent gets no
// animation. The tween already on that parent is ended first, so two quick gains do not run two
// scale tweens on it at once.
void Punch(eng::Text* badge) {
    if (!badge || !badge->gameObject().parent()) return;
    eng::GameObject* bg = badge->gameObject().parent();
    T::Kill(bg, true);
    T::PunchScale(bg, {1.25f, 1.25f, 1.25f}, 0.3f);
}
}  // namespace

void RunTimeColorModifire::RefreshBadges() {
    if (hintBadge) hintBadge->text = std::to_string(Hints());
    if (bucketBadge) bucketBadge->text = std::to_string(PaintBucket());
}

// The call with an argument stores the count and the one without reads it. The badges are
// rewritten before the punch, so the animation shows the new number. coloring() calls this when a
// tapped region earns a hint.
void RunTimeColorModifire::AddHint() {
    Hints(Hints() + 1);
    RefreshBadges();
    Punch(hintBadge);
}

void RunTimeColorModifire::AddBucket() {
    PaintBucket(PaintBucket() + 1);
    RefreshBadges();
    Punch(bucketBadge);
}

// Flies the view to the first region of the selected colour still to colour. Nothing is spent
// until the checks have passed: no hints opens the advert panel, no selection does nothing, and a
// finished colour only shows a toast. canReset doubles as the lock, so a second request during the
// zoom is ignored.
void RunTimeColorModifire::TakeHint() {
    if (!canReset || !progress_) return;
    frame::GlobalValues::popupOpened = false;
    if (Hints() <= 0) {
        // Remembered for later: the panel's text and icons, and the reward after the advert,
        // depend on this flag.
        isHintSelected = true;
        OpenWatchAdPanel();
        return;
    }
    if (selectedButtonIndex < 0) return;
    if (progress_->remaining(selectedButtonIndex) == 0) {
        frame::ShowToast(kAlreadyColored, 1.5f);
        return;
    }
    eng::GameObject* label = FirstActiveLabel(selectedButtonIndex);
    if (!label) return;
    if (auto* g = Gestures::instance.Get()) g->mouseGesture = Gestures::MouseGesture::gesture;
    eng::GameObject* pic = pictureRoot();
    eng::Camera* cam = eng::Camera::main(&engine());
    if (pic) {
        // Shifting the picture by minus the label's world position brings the label to the world
        // origin in x and y. With the picture at (1, 0) and the label at (3, 2), the target is
        // (-2, -2), which moves the label by (-3, -2) to (0, 0).
        const eng::Vec3 w = label->transform().position(), at = pic->transform().localPosition();
        T::LocalMove(pic, {at.x - w.x, at.y - w.y, 0}, 1);
    }
    if (cam) {
        canReset = false;
        eng::Ref<RunTimeColorModifire> self(this);
        const float from = cam->orthographicSize;
        // The zoom runs at 10 size units per second: from 12 to 2 takes 1 second. The floor of
        // 0.01 keeps the duration above zero when the camera is already at size 2.
        T::Value(from, 2, std::max(0.01f, std::abs(from - 2) / 10),
                 [self](float v) {
                     if (self) self->OnUpdateTween(v);
                 })
            .SetEase(eng::Ease::Linear)
            .SetTarget(&gameObject())
            .OnComplete([self] {
                if (self) self->canReset = true;
            });
    }
    // Asking again for the same region is free.
    if (label != lastHint) {
        Hints(Hints() - 1);
        RefreshBadges();
        lastHint = label;
    }
}

// Pours the selected colour into each of its regions whose label is still active. The bucket is
// spent only after the checks, and the pour runs to its end within this call. Unlike a tap, a
// poured region neither calls achievements.Count() nor adds to TotalRegionsColoredOverAll.
void RunTimeColorModifire::TakePaintBucket() {
    if (isPaintbucketSelected || !progress_) return;
    frame::GlobalValues::popupOpened = false;
    if (PaintBucket() <= 0) {
        isHintSelected = false;
        OpenWatchAdPanel();
        return;
    }
    if (selectedButtonIndex < 0) return;
    // A fixed copy of the index: finishing the colour inside the loop leads to
    // NextButtonSelection, and the rest of this call must stay with the group it started on.
    const int g = selectedButtonIndex;
    if (progress_->remaining(g) == 0) {
        frame::ShowToast(kAlreadyColored, 1.5f);
        return;
    }
    PaintBucket(PaintBucket() - 1);
    RefreshBadges();
    // selectButton() refuses to work while this is set, so the selected colour cannot be changed
    // by a button during the pour.
    isPaintbucketSelected = true;
    if (canvasGroup) canvasGroup->interactable = false;
    // The pour (all in this frame): every region of the colour still to colour.
    const std::vector<int> layers = progress_->layerIndexs(g);
    for (int k = 0; k < int(layers.size()); ++k) {
        if (!progress_->labelActive(g, k)) continue;
        const int r = layers[size_t(k)];
        CountDown(g, k);
        auto& shapes = asset_->layers[size_t(r)].shapes;
        if (!shapes.empty()) {
            shapes[0].fill.type = eng::VectorFillType::Solid;
            shapes[0].fill.color = ToRgba8(ToBytes(selectedColor));
            // A poured region is no longer a candidate: drop its highlight too.
            shapes[0].fill.grey = false;
        }
        ReRender();
        UpdatePercentageValue();
        UpdateSingleColorPercentage(g, true);
        // The bucket's level is the complement of the button's ring: a ring at 0.25 gives a bucket
        // image at 0.75.
        if (bucketImage && ButtonAt(g) && ButtonAt(g)->gameObject().childCount() > 0)
            if (auto* ring = ButtonAt(g)->gameObject().GetChild(0)->GetComponent<eng::Image>())
                bucketImage->fillAmount = 1 - ring->fillAmount;
    }
    isPaintbucketSelected = false;
    if (bucketImage) bucketImage->fillAmount = 0;
    if (canvasGroup) canvasGroup->interactable = true;
}

void RunTimeColorModifire::OpenWatchAdPanel() {
    if (!watchAdPanel) return;
    if (watchAdText)
        watchAdText->text = isHintSelected ? "No hint is available now. Get some more for free."
                                           : "It is empty now. Get some more for free.";
    // Icon 0 belongs to hints and the others to buckets. For a hint, i = 0 gives true == true and
    // is shown, while i = 1 gives false == true and is hidden; for a bucket both results flip.
    for (size_t i = 0; i < watchAdIcons.size(); ++i)
        if (watchAdIcons[i]) watchAdIcons[i]->SetActive((i == 0) == isHintSelected);
    if (auto* a = frame::Animations::instance.Get())
        a->OpenPanel(watchAdPanel, false);
    else
        watchAdPanel->SetActive(true);
}

void RunTimeColorModifire::CloseWatchAdPanel() {
    if (auto* s = SoundsWrapper::SoundManager::instance.Get()) s->PlaySound(SoundsWrapper::SoundType::Click);
    if (!watchAdPanel) return;
    if (auto* a = frame::Animations::instance.Get())
        a->ClosePanel(watchAdPanel);
    else
        watchAdPanel->SetActive(false);
}

// Prefers a rewarded advert, falls back to a rewarded interstitial, and shows a toast if neither
// is available. The panel closes in all three cases. The callback holds a Ref instead of a bare
// pointer, because the advert may finish after this component is gone.
void RunTimeColorModifire::watchVideoAd() {
    platform::Services* services = platform::CurrentServices();
    platform::AdService* ads = services ? services->ads.get() : nullptr;
    eng::Ref<RunTimeColorModifire> self(this);
    auto done = [self](bool watched) {
        if (self) self->rewardofWatchingVideoAds(watched);
    };
    if (ads && ads->IsAvailable(platform::AdKind::kRewarded))
        ads->Show(platform::AdKind::kRewarded, done);
    else if (ads && ads->IsAvailable(platform::AdKind::kRewardedInterstitial))
        ads->Show(platform::AdKind::kRewardedInterstitial, done);
    else
        frame::ShowToast("Ad Not Available", 1.5f);
    CloseWatchAdPanel();
}

// Pays out what the panel was opened for, read from isHintSelected as TakeHint or TakePaintBucket
// left it, so that flag must not change while the advert is showing. An advert that was not
// watched gives nothing.
void RunTimeColorModifire::rewardofWatchingVideoAds(bool watched) {
    if (!watched) return;
    if (watchAdPanel && watchAdPanel->activeSelf()) CloseWatchAdPanel();
    if (isHintSelected)
        Hints(Hints() + kAdvertHints);
    else
        PaintBucket(PaintBucket() + kAdvertBuckets);
    RefreshBadges();
}

void RunTimeColorModifire::ClaimDailyReward() {
    Hints(Hints() + 1);
    PaintBucket(PaintBucket() + 1);
    RefreshBadges();
    // The panel's own claim (coins, closing) runs around this call.
}

}  // namespace colouring
