// The screw puzzle's sound player: one source per kind of sound, the normal and hard-level
// music, the sound and music switches, and the one-shot gate of the coin-arrival sound.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/media/audio/AudioSource.h"

namespace screwsort::scene {

class ScrewSoundManager : public eng::Component {
public:
    static ScrewSoundManager* instance() { return _instance.Get(); }
    static eng::Ref<ScrewSoundManager> _instance;

    eng::Ref<eng::AudioSource> backgroundSource;
    eng::Ref<eng::AudioSource> clickSource;
    eng::Ref<eng::AudioSource> completionSource;
    eng::Ref<eng::AudioSource> failSource;
    eng::Ref<eng::AudioSource> wrongScrew;
    eng::Ref<eng::AudioSource> screwClick;
    eng::Ref<eng::AudioSource> boxComplete;
    eng::Ref<eng::AudioSource> levelStartSound;
    eng::Ref<eng::AudioSource> claimBtnClickSound;
    eng::Ref<eng::AudioSource> onParticleAttractedSound;

    eng::AudioClipPtr hardLevel, normal;  // background music
    eng::AudioClipPtr coins10, coins20;   // coin arrival, plain and doubled reward

    // True: the next coin arrival may sound.
    bool stopSound = true;

    void music(bool value);
    void sound(bool value);
    void playClick();
    void playLevelCompletion();
    void playLevelFailed();
    void OnCLickScrew();
    void OnWrongScrewTap();
    void OnBoxComplete();
    void OnLevelStart();
    void OnClickClaimBtnSound();
    void ChangeCoinSoundClip(const eng::AudioClipPtr& clip);
    void OnparticleAttractedSound();
    void ChangeBGMusic();
    void ChangeBGMusicToNormal();

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The scene's sound object "ScrewSoundManager": one child per source, named after it, with
// the generated clips loaded.
ScrewSoundManager* CreateScrewSoundManager(eng::Engine& e);

}  // namespace screwsort::scene
