// The switch is read at every play, so turning sound off mid-level is obeyed at once.
#include "nutsort/SFXManager.h"

#include "engine/core/GameObject.h"
#include "frame/GlobalValues.h"
#include "frame/ShellClips.h"

namespace nutsort {

// Plays the puzzle's sounds by kind and counts them. CreateSFXManager builds one idle source per
// clip under a single object, Awake publishes the component, and PlaySound reaches it from
// anywhere without the caller holding a pointer. Play and Stop both find their source through
// SourceOf, and a kind's enum value also indexes its counter in `played`, so the enum, the switch
// and the counter list have to agree.
eng::Ref<SFXManager> SFXManager::_instance;

void SFXManager::Awake() { _instance = this; }

void SFXManager::OnDestroy() {
    // Clears the slot only while it still holds this player; a player that woke later has replaced
    // it and must stay reachable.
    if (_instance.Get() == this) _instance = nullptr;
}

eng::AudioSource* SFXManager::SourceOf(SoundTypeSpindar type) const {
    switch (type) {
        case SoundTypeSpindar::Completion:
            return _completion.Get();
        case SoundTypeSpindar::FailedLevels:
            return _FailedLevels.Get();
        case SoundTypeSpindar::NewOpenPanel:
            return _NewOpenPanel.Get();
        case SoundTypeSpindar::OpenNutBold:
            return _OpenNutBold.Get();
        case SoundTypeSpindar::ClosedNutBold:
            return _ClosedNutBold.Get();
        case SoundTypeSpindar::TouchOtherArea:
            return _TouchOtherArea.Get();
        case SoundTypeSpindar::completionClap:
            return _completionClap.Get();
        case SoundTypeSpindar::Star:
            return _Star.Get();
        case SoundTypeSpindar::SingleCoin:
            return nullptr;
        case SoundTypeSpindar::Hint:
            return _Hint.Get();
        case SoundTypeSpindar::Swap:
            return _Swap.Get();
        case SoundTypeSpindar::AutoSolve:
            return _AutoSolve.Get();
    }
    // Reached only by a value outside the enum; Play and Stop take null as nothing to do.
    return nullptr;
}

void SFXManager::Play(SoundTypeSpindar type) {
    if (!frame::GlobalValues::isSoundOn()) return;
    eng::AudioSource* s = SourceOf(type);
    if (!s) return;
    s->Play();
    // Counts only the sounds that got this far: with the switch off, or for a kind without a
    // source, the count stays as it was.
    played[static_cast<size_t>(type)]++;
}

void SFXManager::Stop(SoundTypeSpindar type) {
    if (!frame::GlobalValues::isSoundOn()) return;
    if (eng::AudioSource* s = SourceOf(type)) s->Stop();
}

// The indexes are the enum's values, so played[3] is OpenNutBold and played[9] is Hint; kinds 2,
// 5, 6 and 8 are left out of the dump.
void SFXManager::Inspect(eng::Inspector& in) const {
    in.Field("completion", played[0]);
    in.Field("failedLevels", played[1]);
    in.Field("openNutBold", played[3]);
    in.Field("closedNutBold", played[4]);
    in.Field("star", played[7]);
    in.Field("hint", played[9]);
    in.Field("swap", played[10]);
    in.Field("autoSolve", played[11]);
}

void PlaySound(SoundTypeSpindar type) {
    if (SFXManager* s = SFXManager::instance()) s->Play(type);
}

SFXManager* CreateSFXManager(eng::Engine& e) {
    eng::GameObject* go = e.CreateObject("SFXManager");
    auto* sm = go->AddComponent<SFXManager>();
    // Makes one child object per clip under the player's own object. playOnAwake is turned off so
    // that a clip waits for Play instead of sounding while the scene is built.
    auto source = [&](const char* name, const char* file, float volume) {
        eng::GameObject* child = e.CreateObject(name, go);
        auto* s = child->AddComponent<eng::AudioSource>();
        s->playOnAwake = false;
        s->volume = volume;
        s->clip = frame::LoadSound(file);
        return eng::Ref<eng::AudioSource>(s);
    };
    sm->_completion = source("_completion", "nut_completion.wav", 0.9f);
    sm->_FailedLevels = source("_FailedLevels", "nut_failed.wav", 0.9f);
    sm->_NewOpenPanel = source("_NewOpenPanel", "nut_panel_open.wav", 0.7f);
    sm->_OpenNutBold = source("_OpenNutBold", "nut_unscrew.wav", 0.8f);
    sm->_ClosedNutBold = source("_ClosedNutBold", "nut_screw_in.wav", 0.8f);
    sm->_TouchOtherArea = source("_TouchOtherArea", "nut_touch_other.wav", 0.6f);
    sm->_completionClap = source("_completionClap", "nut_clap.wav", 0.8f);
    sm->_Star = source("_Star", "nut_star.wav", 0.85f);
    sm->_Hint = source("_Hint", "nut_hint.wav", 0.8f);
    sm->_Swap = source("_Swap", "nut_swap.wav", 0.8f);
    sm->_AutoSolve = source("_AutoSolve", "nut_autosolve.wav", 0.85f);
    return sm;
}

}  // namespace nutsort
