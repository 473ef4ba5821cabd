// The shell's sound player: menu music, button clicks and praise words, all gated by the music
// switch. Overlapping short sounds play on temporary sources that remove themselves.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/audio/AudioSource.h"

namespace SoundsWrapper {

enum class SoundType {
    Click = 0,
    SingleColorComplete = 1,
    FullImageComplete = 2,
    Background = 3,
    ColorDrop = 4,
    ColorButtonClick = 5
};

class SoundManager : public eng::Component {
public:
    static inline eng::Ref<SoundManager> instance;

    eng::AudioClipPtr click, singleColorComplete, fullImageComplete, background, colorDrop, colorButtonClick;
    eng::Ref<eng::AudioSource> backgroundAS;
    eng::Ref<eng::AudioSource> audioSource;
    eng::Ref<eng::AudioSource> AppreciationSource;

    void PlayBackGroundSound(bool isMusicOn);
    void PlaySound(SoundType soundType);
    void PlayAppreciation(const eng::AudioClipPtr& audioClip);

    // The clip a sound type plays; null for a type without one.
    eng::AudioClipPtr ClipFor(SoundType soundType) const;
    int temporarySources() const;

    std::string TypeName() const override { return "SoundManager"; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// On a temporary sound object: removes the object once its source has stopped.
class DestroyAudioSource : public eng::Component {
public:
    eng::Ref<eng::AudioSource> source;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace SoundsWrapper
