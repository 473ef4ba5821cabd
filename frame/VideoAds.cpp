// Opening pops the panel from 0 to full scale in 0.4 s; closing shrinks it in 0.3 s, then hides it.
#include "frame/VideoAds.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "frame/AdvertisedAppsStore.h"
#include "frame/SoundManager.h"
#include "platform/Current.h"

namespace frame {

using namespace eng;

// Runs a pop-up panel that plays the clip of a randomly chosen advertised app. Waking fills the
// clip and link lists if no clips were set, then hides the panel until OpenVideoAd shows it.
// ShowAd stores its choice in selectedAd, which OnClick later uses to find the link, so the two
// lists must stay parallel. ShowAd also stops the tweens on the panel, so a scale animation has to
// be started after it or again by it.
void VideoAds::Awake() {
    instance = this;
    if (!appName)
        if (GameObject* n = gameObject().Find("Card/AppName")) appName = n->GetComponent<Text>();
    if (!videoPlayer) videoPlayer = gameObject().GetComponentInChildren<PromoClip>(true);
    if (videoClips.empty())
        for (const AdvertisedApp& a : Advertised().apps) {
            videoClips.push_back(a.name);
            appLinks.push_back(a.package);
        }
    gameObject().SetActive(false);
}

void VideoAds::OnDestroy() {
    // A newer panel may have replaced this one in `instance`; the check keeps an older panel's end
    // from clearing it.
    if (instance.Get() == this) instance.Reset();
}

// The backdrop behind the panel is its canvas's first child, when it has one named "Shade".
void VideoAds::Shade(bool on) {
    GameObject* parent = gameObject().parent();
    if (!parent || parent->childCount() == 0) return;
    GameObject* shade = parent->GetChild(0);
    if (shade != &gameObject() && shade->name == "Shade") shade->SetActive(on);
}

void VideoAds::OpenVideoAd() {
    GameObject* go = &gameObject();
    // Stops a closing shrink still under way, which would otherwise go on to hide the reopened
    // panel.
    Tweens::Kill(go);
    open_ = true;
    ++opened_;
    Shade(true);
    go->transform().SetLocalScale(0.0f);
    go->SetActive(true);  // shown as the tween starts
    ShowAd();
    Tweens::Scale(go, 1.0f, 0.4f).SetEase(Ease::OutBack).SetUnscaled();
}

void VideoAds::CloseVideoAd() {
    if (!open_) return;
    open_ = false;
    GameObject* go = &gameObject();
    Tweens::Kill(go);
    // The callback runs 0.3 s later, when the panel may be gone, so it holds a Ref and tests it.
    Ref<VideoAds> self(this);
    Tweens::Scale(go, 0.0f, 0.3f).SetUnscaled().OnComplete([self] {
        if (!self) return;
        self->gameObject().SetActive(false);
        self->Shade(false);
    });
}

void VideoAds::OnClick() {
    if (SoundsWrapper::SoundManager::instance)
        SoundsWrapper::SoundManager::instance->PlaySound(SoundsWrapper::SoundType::Click);
    if (selectedAd >= 0 && selectedAd < static_cast<int>(appLinks.size())) {
        const AdvertisedApps& apps = Advertised();
        platform::Services* s = platform::CurrentServices();
        if (s && s->device)
            s->device->OpenLink(StoreLink(apps, appLinks[static_cast<std::size_t>(selectedAd)]));
    }
    // Picks again only after the link was opened, since ShowAd overwrites selectedAd.
    ShowAd();
}

void VideoAds::ShowAd() {
    GameObject* go = &gameObject();
    // The wobble: a punch of 10 degrees about the view axis, played back and forth.
    Tweens::Kill(go);
    // A wobble stopped midway leaves the panel tilted; starting from 0 keeps the tilt from adding
    // up.
    go->transform().SetLocalAngle(0);
    Tweens::PunchRotation(go, {0, 0, kWobbleDegrees}, kWobbleSeconds, 4, 1)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUnscaled();
    // The kill above also ended an opening pop. A tap at scale 0.4 would leave the panel that
    // size, so the growth starts again from there.
    if (open_ && go->transform().localScale().x < 1)
        Tweens::Scale(go, 1.0f, 0.4f).SetEase(Ease::OutBack).SetUnscaled();
    if (videoClips.empty()) return;
    selectedAd = engine().random().Range(0, static_cast<int>(videoClips.size()));
    if (videoPlayer) {
        // The clip of the app with that name among the advertised ones.
        const auto& apps = Advertised().apps;
        // Play takes a position in the advertised list, which can differ from videoClips. With
        // clips {"B"} and apps {"A", "B"}, selectedAd 0 becomes index 1; a name with no match
        // keeps selectedAd.
        int index = selectedAd;
        for (std::size_t i = 0; i < apps.size(); ++i)
            if (apps[i].name == videoClips[static_cast<std::size_t>(selectedAd)]) index = static_cast<int>(i);
        videoPlayer->Play(index);
    }
    if (appName) appName->text = videoClips[static_cast<std::size_t>(selectedAd)];
}

void VideoAds::Inspect(Inspector& in) const {
    in.Field("selectedAd", selectedAd);
    in.Field("open", open_);
    in.Field("opened", opened_);
    if (appName) in.Field("appName", appName->text);
    in.Field("clips", static_cast<int>(videoClips.size()));
}

}  // namespace frame
