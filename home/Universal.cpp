// Switch changes are stored at once; sound and music changes go to the screw puzzle's player
// while it is the active mini-game, else music goes to the shell's player.
#include "home/Universal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "frame/Animations.h"
#include "frame/GlobalValues.h"
#include "frame/SoundManager.h"
#include "home/MostUsedMethod.h"
#include "home/ShellActions.h"
#include "screwsort/ScrewSoundManager.h"
#include "screwsort/TorvixScene.h"

namespace home {

using frame::GlobalValues;

namespace {
constexpr float kMarkSeconds = 0.2f;

// Puts the mark straight into its resting look. A running tween is killed first, or it would go on
// changing the scale set here; the scale returns to 1 because Sound() may have shrunk the mark to
// 0.
void ShowBlank(SwitchRecord& s) {
    if (!s.blank) return;
    eng::Tweens::Kill(s.blank.Get());
    s.blank->transform().SetLocalScale(1.0f);
    s.blank->SetActive(!s.state);
}

// Where a sound or music change goes.
void Route(bool isSound) {
    auto* screw = screwsort::scene::ScrewSoundManager::instance();
    // The puzzle's player must exist as well as be the active game; otherwise the change falls
    // through to the shell.
    if (GlobalValues::ActiveMiniGame == screwsort::kTorvixSceneName && screw) {
        if (isSound)
            screw->sound(GlobalValues::isSoundOn());
        else
            screw->music(GlobalValues::isMusicOn());
        return;
    }
    // Outside the puzzle a sound change needs no call here; the stored flag is the only thing that
    // changes.
    if (!isSound && SoundsWrapper::SoundManager::instance)
        SoundsWrapper::SoundManager::instance->PlayBackGroundSound(GlobalValues::isMusicOn());
}
}  // namespace

void Universal::Awake() { instance = this; }

// A newer panel may already have taken `instance` over, so only the current holder clears it.
void Universal::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void Universal::Start() { ShowStoredStates(); }

void Universal::ShowStoredStates() {
    setting[0].state = GlobalValues::isSoundOn();
    setting[1].state = GlobalValues::isMusicOn();
    setting[2].state = GlobalValues::isHapticsOn();
    colourMarks.state = GlobalValues::isColourMarksOn();
    for (SwitchRecord& s : setting) ShowBlank(s);
    ShowBlank(colourMarks);
}

// The new state is stored before Route, which reads the flag back from GlobalValues instead of
// taking it as an argument.
void Universal::Sound() {
    PlayClick();
    SwitchRecord& s = setting[0];
    s.state = !s.state;
    GlobalValues::isSoundOn(s.state);
    Route(true);
    // The switch has already taken effect, so a missing mark costs only the animation.
    if (!s.blank) return;
    eng::GameObject* blank = s.blank.Get();
    eng::Tweens::Kill(blank);
    // Turning on shrinks the mark but leaves it active at scale 0; the next ShowBlank deactivates
    // it and restores its size. Turning off activates it at 0 and grows it to 1. Killing the old
    // tween first keeps quick presses from running both at once.
    if (s.state) {
        eng::Tweens::Scale(blank, 0.0f, kMarkSeconds);
    } else {
        blank->SetActive(true);
        blank->transform().SetLocalScale(0.0f);
        eng::Tweens::Scale(blank, 1.0f, kMarkSeconds);
    }
}

void Universal::Music() {
    SwitchRecord& s = setting[1];
    s.state = !s.state;
    GlobalValues::isMusicOn(s.state);
    Route(false);
    ShowBlank(s);
    PlayClick();  // after the switch: a click sounds only with music on
}

void Universal::haptic() {
    PlayClick();
    SwitchRecord& s = setting[2];
    s.state = !s.state;
    GlobalValues::isHapticsOn(s.state);
    ShowBlank(s);
}

void Universal::ColourMarks() {
    PlayClick();
    colourMarks.state = !colourMarks.state;
    GlobalValues::isColourMarksOn(colourMarks.state);
    ShowBlank(colourMarks);
}

// The switches are reread before the panel shows, since the stored values may have changed since
// this panel last copied them.
void Universal::openPanel() {
    PlayClick();
    ShowStoredStates();
    if (frame::Animations::instance && SettingPanel)
        frame::Animations::instance->OpenPanel(SettingPanel.Get(), false);
}

void Universal::closepnl() {
    PlayClick();
    if (frame::Animations::instance && SettingPanel)
        frame::Animations::instance->ClosePanel(SettingPanel.Get());
}

// No link is opened when there is no engine to hold the link object.
void Universal::likeUs() {
    PlayClick();
    if (MostUsedMethod* m = MostUsedMethod::Instance()) OpenLink(m->getlikeUsLink());
}

void Universal::rateUs() {
    PlayClick();
    if (MostUsedMethod* m = MostUsedMethod::Instance()) OpenLink(m->getRateUsLink());
}

// The result is dropped, so a failed share shows the player nothing from here.
void Universal::shareUs(const std::shared_ptr<eng::Sprite>& picture) {
    PlayClick();
    SharePicture(picture);
}

void Universal::Inspect(eng::Inspector& in) const {
    in.Field("SettingPanel", SettingPanel);
    in.Field("sound", setting[0].state);
    in.Field("music", setting[1].state);
    in.Field("vibration", setting[2].state);
    in.Field("colourMarks", colourMarks.state);
}

}  // namespace home
