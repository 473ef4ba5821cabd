// Panels open with a 0.3 s fade in at full scale and close at once to scale 0 with a 0.2 s fade.
#include "frame/ProfileManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/media/ui/CanvasGroup.h"
#include "frame/AdManager.h"
#include "frame/GlobalValues.h"
#include "frame/SoundManager.h"
#include "platform/Current.h"

namespace frame {

using namespace eng;

namespace {
// Runs the age question from opening its panels to starting the adverts. StartAgeSelection shows
// both panels, each option click stores the choice and its age and enables the confirm button, and
// EndAgeSelection hides the panels, records consent and starts advertising. The choice lives in
// the preferences and the age in GlobalValues, so the widgets are just refreshed from there. Fades
// are tied to their panel, which lets a new open or close cancel the one before.
constexpr float kOpenSeconds = 0.3f, kCloseSeconds = 0.2f;
constexpr int kYoungerAge = 10, kOlderAge = 15;  // stored for options 0-1 and for later ones

Tween Fade(GameObject* panel, float to, float seconds) {
    Ref<CanvasGroup> g = panel->GetComponent<CanvasGroup>();
    // Without a CanvasGroup the tween runs from `to` to `to`: nothing changes, but it still lasts
    // its full time, so ClosePanel's completion step is reached.
    const float from = g ? g->alpha : to;
    return Tweens::Value(from, to, seconds,
                         [g](float a) {
                             if (g) g->alpha = Clamp01(a);
                         })
        .SetTarget(panel)
        .SetUnscaled();
}
}  // namespace

void ProfileManager::Awake() {
    // A second gate removes its whole object and leaves the first in charge; the same test in
    // Start keeps it from filling in its widgets.
    if (instance && instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void ProfileManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void ProfileManager::Start() {
    if (instance.Get() == this) InitializeProfile();
}

void ProfileManager::OpenPanel(GameObject* panel) {
    if (!panel) return;
    // Drops a close still in progress, whose completion would otherwise deactivate the panel just
    // reopened.
    Tweens::Kill(panel);
    panel->transform().SetLocalScale(1.0f);
    if (auto* g = panel->GetComponent<CanvasGroup>()) g->alpha = 0;
    panel->SetActive(true);  // shown as the fade begins (it has no delay)
    Fade(panel, 1, kOpenSeconds);
}

void ProfileManager::ClosePanel(GameObject* panel) {
    if (!panel) return;
    Tweens::Kill(panel);
    panel->transform().SetLocalScale(0.0f);
    // The object stays active until the fade ends, 0.2 s later. The Ref covers a panel destroyed
    // in the meantime.
    Fade(panel, 0, kCloseSeconds).OnComplete([p = Ref<GameObject>(panel)] {
        if (p) p->SetActive(false);
    });
}

void ProfileManager::StartAgeSelection() {
    OpenPanel(_agePanel.Get());
    OpenPanel(_profilePanel.Get());
}

GameObject* ProfileManager::CheckMark(GameObject* options, int index) {
    // A stored index may not fit the options present, so a bad index or an option without the
    // expected children gives null and callers skip the mark.
    if (!options || index < 0 || index >= static_cast<int>(options->childCount())) return nullptr;
    GameObject* option = options->GetChild(static_cast<std::size_t>(index));
    if (option->childCount() < 2 || option->GetChild(1)->childCount() < 1) return nullptr;
    return option->GetChild(1)->GetChild(0);
}

void ProfileManager::AgeSelectionFunc(GameObject* option) {
    if (!option) return;
    if (SoundsWrapper::SoundManager::instance)
        SoundsWrapper::SoundManager::instance->PlaySound(SoundsWrapper::SoundType::Click);
    if (Conform) Conform->interactable = true;
    const int index = option->GetSiblingIndex();
    platform::PreferenceStore& prefs = platform::Prefs();
    // The old choice must be read before SetInt replaces it. Clicking the same option again hides
    // its mark here and shows it anew below.
    if (GameObject* old = CheckMark(AgeSelection.Get(), prefs.GetInt(kChoiceKey, kChoiceDefault)))
        old->SetActive(false);
    prefs.SetInt(kChoiceKey, index);
    if (GameObject* mark = CheckMark(AgeSelection.Get(), index)) {
        mark->SetActive(true);
        mark->transform().SetLocalScale(0.0f);
        Tweens::Scale(mark, 1.0f, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
    }
    // Options 0 and 1 store age 10; option 2 and later store 15.
    GlobalValues::CurrentAge(index <= 1 ? kYoungerAge : kOlderAge);
    InitializeProfile();
}

void ProfileManager::EndAgeSelection() {
    if (SoundsWrapper::SoundManager::instance)
        SoundsWrapper::SoundManager::instance->PlaySound(SoundsWrapper::SoundType::Click);
    ClosePanel(_agePanel.Get());
    ClosePanel(_profilePanel.Get());
    // Consent is recorded before advertising starts, so code that reads it during the start finds
    // it set.
    GlobalValues::AgeConsent(1);
    AdManager::StartAdvertising();
}

void ProfileManager::InitializeProfile() {
    const int age = GlobalValues::CurrentAge();
    if (_userAge) _userAge->text = std::to_string(age);
    if (_ageSlider) _ageSlider->SetValue(static_cast<float>(age));
}

void ProfileManager::Inspect(Inspector& in) const {
    in.Field("_profilePanel", _profilePanel);
    in.Field("_agePanel", _agePanel);
    in.Field("Conform", Conform);
    in.Field("conformInteractable", Conform && Conform->interactable);
}

}  // namespace frame
