// Short sounds reuse the main source when it is free and otherwise spawn a one-shot source.
#include "frame/SoundManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalValues.h"

namespace SoundsWrapper {

using frame::GlobalValues;

// Plays the shell's sounds through three long-lived sources: one for music, one for short sounds
// and one for praise. PlaySound looks up the clip by type and uses the main source, or makes a
// child object with its own source when that is busy; DestroyAudioSource then watches the child
// and removes it. The first manager to wake is the shared instance, and a later one destroys its
// object.
void SoundManager::Awake() {
    if (instance && instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void SoundManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

// Obeys its argument and does not read the music switch itself, so the caller passes the state it
// wants.
void SoundManager::PlayBackGroundSound(bool isMusicOn) {
    if (!backgroundAS) return;
    if (isMusicOn) {
        if (!backgroundAS->clip) backgroundAS->clip = background;
        backgroundAS->loop = true;
        // Asking for music that is already playing leaves it running instead of starting it over.
        if (!backgroundAS->isPlaying()) backgroundAS->Play();
    } else {
        backgroundAS->Stop();
    }
}

eng::AudioClipPtr SoundManager::ClipFor(SoundType t) const {
    switch (t) {
        case SoundType::Click:
            return click;
        case SoundType::SingleColorComplete:
            return singleColorComplete;
        case SoundType::FullImageComplete:
            return fullImageComplete;
        case SoundType::Background:
            return background;
        case SoundType::ColorDrop:
            return colorDrop;
        case SoundType::ColorButtonClick:
            return colorButtonClick;
    }
    // Reached by a value outside the enum, such as a cast integer.
    return nullptr;
}

void SoundManager::PlaySound(SoundType soundType) {
    if (!GlobalValues::isMusicOn()) return;
    eng::AudioClipPtr clip = ClipFor(soundType);
    if (!audioSource) return;
    // Changing the clip on a busy source would cut off the sound in progress, so a second click
    // during the first gets a source of its own at the same volume.
    if (audioSource->isPlaying()) {
        // Kept under the sound object so a scene change does not cut the sound short.
        eng::GameObject* temp = engine().CreateObject("Temp Sound", &gameObject());
        auto* src = temp->AddComponent<eng::AudioSource>();
        src->playOnAwake = false;
        src->volume = audioSource->volume;
        src->clip = clip;
        temp->AddComponent<DestroyAudioSource>()->source = src;
        // Must start before this call returns: the first Update of DestroyAudioSource removes an
        // object whose source is not playing.
        src->Play();
        return;
    }
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->Play();
}

void SoundManager::PlayAppreciation(const eng::AudioClipPtr& audioClip) {
    if (!GlobalValues::isMusicOn() || !AppreciationSource) return;
    // Praise does not overlap; a new word cuts off the one before it.
    AppreciationSource->Stop();
    AppreciationSource->clip = audioClip;
    AppreciationSource->Play();
}

int SoundManager::temporarySources() const {
    int n = 0;
    // An object marked for destruction can still be listed as a child, so it is left out of the
    // count.
    for (auto& ch : gameObject().children())
        if (!ch->pendingDestroy() && ch->GetComponent<DestroyAudioSource>()) ++n;
    return n;
}

void SoundManager::Inspect(eng::Inspector& in) const {
    in.Field("backgroundPlaying", backgroundAS && backgroundAS->isPlaying());
    in.Field("audioSourcePlaying", audioSource && audioSource->isPlaying());
    in.Field("audioSourceClip", audioSource && audioSource->clip ? audioSource->clip->name() : std::string());
    in.Field("appreciationPlaying", AppreciationSource && AppreciationSource->isPlaying());
    in.Field("temporarySources", temporarySources());
}

void DestroyAudioSource::Awake() {
    // Falls back to the source on the same object when none has been assigned yet.
    if (!source) source = gameObject().GetComponent<eng::AudioSource>();
}

void DestroyAudioSource::Update() {
    // A source that has vanished counts as finished, so the object is not left behind.
    if (!source || !source->isPlaying()) engine().Destroy(&gameObject());
}

}  // namespace SoundsWrapper
