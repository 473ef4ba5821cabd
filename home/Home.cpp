// The home screen's start and its buttons.
#include "home/Home.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "frame/Animations.h"
#include "frame/GlobalValues.h"
#include "frame/LoadingScript.h"
#include "frame/PersistentObjects.h"
#include "frame/ProfileManager.h"
#include "frame/SoundManager.h"
#include "home/HomeArt.h"
#include "home/MiniGameSelection.h"
#include "home/MostUsedMethod.h"
#include "home/Universal.h"
#include "home/ShellActions.h"
#include "home/rules/MenuRules.h"
#include "platform/Current.h"

namespace home {

using frame::GlobalValues;

namespace {
constexpr float kEntranceSeconds = 1.0f;
constexpr int kFrameRate = 30;

void Music(bool on) {
    if (SoundsWrapper::SoundManager::instance) SoundsWrapper::SoundManager::instance->PlayBackGroundSound(on);
}
}  // namespace

void Home::Awake() {
    instance = this;
    // Created here, while the scene is being built, so every other component of the scene
    // already finds the scene changer, the sound player and the persistent toast.
    frame::EnsurePersistentObjects(engine());
}

void Home::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void Home::Start() {
    if (platform::Prefs().GetInt(kMiniKey, 0) != 0) {
        if (minigame && minigamePos) {
            entrance_ = true;
            if (auto* rt = minigame->GetComponent<eng::RectTransform>())
                eng::Tweens::AnchorPos(rt, RestingPlace(), kEntranceSeconds);
        }
    } else {
        platform::Prefs().SetInt(kMiniKey, 1);
        // The button waits off screen for its entrance; the first visit shows it in place at once.
        if (minigame && minigamePos)
            if (auto* rt = minigame->GetComponent<eng::RectTransform>())
                rt->SetAnchoredPosition(RestingPlace());
    }
    if (musicCross) musicCross->SetActive(!GlobalValues::isMusicOn());
    if (frame::Animations::instance && iconContainer)
        frame::Animations::instance->ShowIcons(iconContainer.Get());
    eng::Time::SetVSyncCount(0);
    eng::Time::SetTargetFrameRate(kFrameRate);
    Music(GlobalValues::isMusicOn());
}

eng::Vec2 Home::RestingPlace() const {
    // The button and its resting place are siblings, so the place's anchored position is the target.
    auto* rt = minigamePos ? minigamePos->GetComponent<eng::RectTransform>() : nullptr;
    return rt ? rt->anchoredPosition() : eng::Vec2{};
}

void Home::OnEnable() {
    escapeId_ = frame::LoadingScript::OnEscape.AddListener([this] { OnBack(); }, this);
}

void Home::OnDisable() { frame::LoadingScript::OnEscape.RemoveListener(escapeId_); }

void Home::OnBack() {
    // An open panel of the hub takes the back key itself (its close button closes it).
    auto open = [](const eng::Ref<eng::GameObject>& panel) { return panel && panel->activeSelf(); };
    if (open(exitPanel) || open(dailyRewardPanel)) return;
    // The first start's age question is answered before anything else; an exit dialog opened
    // now would wait unseen under it.
    if (auto* gate = frame::ProfileManager::instance.Get();
        gate && gate->_agePanel && gate->_agePanel->activeInHierarchy())
        return;
    if (MiniGameSelection::instance && open(MiniGameSelection::instance->MiniGamePnl)) return;
    if (Universal::instance && open(Universal::instance->SettingPanel)) return;
    if (frame::Animations::instance && exitPanel)
        frame::Animations::instance->OpenPanel(exitPanel.Get(), false);
}

void Home::Play() {
    PlayClick();
    OpenScene("List", true);
}

void Home::Minigame() {
    PlayClick();
    if (MiniGameSelection::instance) MiniGameSelection::instance->OpenMiniGamaPnl();
}

void Home::MinigameNut() {
    PlayClick();
    OpenScene("Spindar", true);
}

void Home::likeUs() {
    PlayClick();
    if (MostUsedMethod* m = MostUsedMethod::Instance()) OpenLink(m->getlikeUsLink());
}

void Home::rateUs() {
    PlayClick();
    if (MostUsedMethod* m = MostUsedMethod::Instance()) OpenLink(m->getRateUsLink());
}

void Home::shareUs() {
    PlayClick();
    if (!icon) icon = art::AppIcon();  // drawn on first share: nothing shows it before
    SharePicture(icon);
}

void Home::musicFunction() {
    const bool on = !GlobalValues::isMusicOn();
    GlobalValues::isMusicOn(on);
    Music(on);
    if (musicCross) musicCross->SetActive(!on);
}

void Home::yes() {
    PlayClick();
    engine().RequestQuit();
}

void Home::no() {
    PlayClick();
    if (frame::Animations::instance && exitPanel) frame::Animations::instance->ClosePanel(exitPanel.Get());
}

void Home::Inspect(eng::Inspector& in) const {
    in.Field("exitPanel", exitPanel);
    in.Field("musicCross", musicCross);
    in.Field("iconContainer", iconContainer);
    in.Field("minigame", minigame);
    in.Field("minigamePos", minigamePos);
    in.Field("entrancePlayed", entrance_);
}

}  // namespace home
