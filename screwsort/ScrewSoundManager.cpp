// Sources play their own clip; the switches mute rather than stop, so turning a switch back on
// mid-level is heard at once.
#include "screwsort/ScrewSoundManager.h"

#include "engine/core/GameObject.h"
#include "frame/GlobalValues.h"
#include "frame/ShellClips.h"
#include "frame/SoundManager.h"

namespace screwsort::scene {

// Plays the puzzle's effects and music through one audio source per sound, reached by a shared
// reference that Awake sets and OnDestroy clears. CreateScrewSoundManager wires the sources on an
// inactive object and then activates it, so that Awake can push the stored switches into them as
// mute flags. The two music tracks share one looping source and are exchanged by swapping its
// clip. The coin-arrival sound also passes a gate, stopSound, which closes after one play and
// reopens when the normal music is requested.
eng::Ref<ScrewSoundManager> ScrewSoundManager::_instance;

namespace {
void PlayOn(const eng::Ref<eng::AudioSource>& source) {
    if (source) source->Play();
}
}  // namespace

void ScrewSoundManager::Awake() {
    _instance = this;
    music(frame::GlobalValues::isMusicOn());
    sound(frame::GlobalValues::isSoundOn());
}

void ScrewSoundManager::OnDestroy() {
    // A newer manager may have taken over the reference before this one is destroyed, so it is
    // cleared only if it still points here.
    if (_instance.Get() == this) _instance = nullptr;
}

void ScrewSoundManager::music(bool value) {
    if (backgroundSource) backgroundSource->mute = !value;
    // The puzzle plays its own music, so the shell's stops whatever the switch says.
    if (SoundsWrapper::SoundManager* shell = SoundsWrapper::SoundManager::instance.Get())
        if (shell->backgroundAS) shell->backgroundAS->Stop();
}

// Covers the effect sources, while backgroundSource is left to music(). A new effect source must
// join this list or the sound switch will not mute it.
void ScrewSoundManager::sound(bool value) {
    for (eng::AudioSource* s :
         {clickSource.Get(), completionSource.Get(), failSource.Get(), wrongScrew.Get(), screwClick.Get(),
          boxComplete.Get(), levelStartSound.Get(), claimBtnClickSound.Get(), onParticleAttractedSound.Get()})
        if (s) s->mute = !value;
}

void ScrewSoundManager::playClick() { PlayOn(clickSource); }
void ScrewSoundManager::playLevelCompletion() { PlayOn(completionSource); }
void ScrewSoundManager::playLevelFailed() { PlayOn(failSource); }
void ScrewSoundManager::OnCLickScrew() { PlayOn(screwClick); }
void ScrewSoundManager::OnWrongScrewTap() { PlayOn(wrongScrew); }
void ScrewSoundManager::OnBoxComplete() { PlayOn(boxComplete); }
void ScrewSoundManager::OnLevelStart() { PlayOn(levelStartSound); }
void ScrewSoundManager::OnClickClaimBtnSound() { PlayOn(claimBtnClickSound); }

void ScrewSoundManager::ChangeCoinSoundClip(const eng::AudioClipPtr& clip) {
    if (onParticleAttractedSound) onParticleAttractedSound->clip = clip;
}

// Lets one arrival through per opening of the gate: if ten coins land in a row, the first sounds
// and the other nine return at the check.
void ScrewSoundManager::OnparticleAttractedSound() {
    if (!stopSound) return;
    PlayOn(onParticleAttractedSound);
    stopSound = false;
}

// Unlike ChangeBGMusicToNormal, this starts the track again even when it is already the current
// clip, and it leaves stopSound alone.
void ScrewSoundManager::ChangeBGMusic() {
    if (!backgroundSource) return;
    backgroundSource->clip = hardLevel;
    backgroundSource->Play();
}

void ScrewSoundManager::ChangeBGMusicToNormal() {
    // Set ahead of the early return, so the coin gate reopens even when the normal track is
    // already in place.
    stopSound = true;
    if (!backgroundSource || backgroundSource->clip == normal) return;
    backgroundSource->clip = normal;
    backgroundSource->Play();
}

void ScrewSoundManager::Inspect(eng::Inspector& in) const {
    in.Field("stopSound", stopSound);
    in.Field("music",
             backgroundSource && backgroundSource->clip ? backgroundSource->clip->name() : std::string());
    in.Field("musicPlaying", backgroundSource && backgroundSource->isPlaying());
}

ScrewSoundManager* CreateScrewSoundManager(eng::Engine& e) {
    eng::GameObject* go = e.CreateObject("ScrewSoundManager");
    // Awake reads the switches into the sources, so they are wired before the object wakes.
    go->SetActive(false);
    auto source = [&](const char* name, const char* file, float volume) {
        eng::GameObject* child = e.CreateObject(name, go);
        auto* s = child->AddComponent<eng::AudioSource>();
        // Otherwise activating the finished object would set off the wired effects together.
        s->playOnAwake = false;
        s->volume = volume;
        // A null file leaves the clip unset, as for the music source, whose clip is chosen at
        // level start.
        if (file) s->clip = frame::LoadSound(file);
        return s;
    };
    auto* sm = go->AddComponent<ScrewSoundManager>();
    sm->normal = frame::LoadSound("music_game.wav");
    sm->hardLevel = frame::LoadSound("music_hard.wav");
    sm->coins10 = frame::LoadSound("coins_10.wav");
    sm->coins20 = frame::LoadSound("coins_20.wav");
    // Music sits under the effects; the level flow starts it (normal track) at level start.
    sm->backgroundSource = source("backgroundSource", nullptr, 0.45f);
    sm->backgroundSource->loop = true;
    sm->clickSource = source("clickSource", "booster_click.wav", 0.85f);
    sm->completionSource = source("completionSource", "level_complete.wav", 0.9f);
    sm->failSource = source("failSource", "level_fail.wav", 0.9f);
    sm->wrongScrew = source("wrongScrew", "screw_blocked.wav", 0.8f);
    sm->screwClick = source("screwClick", "screw_pick.wav", 0.8f);
    sm->boxComplete = source("boxComplete", "box_close.wav", 0.9f);
    sm->levelStartSound = source("levelStartSound", "level_start.wav", 0.85f);
    sm->claimBtnClickSound = source("claimBtnClickSound", "claim.wav", 0.9f);
    sm->onParticleAttractedSound = source("onParticleAttractedSound", nullptr, 0.85f);
    sm->onParticleAttractedSound->clip = sm->coins10;
    go->SetActive(true);
    return sm;
}

}  // namespace screwsort::scene
