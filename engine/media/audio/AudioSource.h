// A component that plays a clip: play, stop, loop, mute, volume, play on awake.
//
// isPlaying is true from Play until the clip's length has passed in unscaled time (never, while
// looping) or Stop; it reads the same with a device and without one. A source without an
// AudioSystem in its engine is silent but keeps the same timing.
#pragma once
#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/media/audio/AudioClip.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    // Read at Play and followed while playing: turning it off lets the current pass finish.
    bool loop = false;
    bool mute = false;  // keeps playing, unheard
    float volume = 1;   // 0..1
    // Starts by itself when the component first starts (and again when re-enabled).
    bool playOnAwake = true;
    // Plays on the reserved UI channel: never crowded out, and a new click cuts the last one.
    bool uiChannel = false;

    // (Re)starts the clip from its beginning.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip (within the current pass when looping); 0 when not playing.
    float time() const;
    // Mixer channel in use, -1 without a device or when no channel was free.
    int channel() const { return channel_; }

    void Inspect(Inspector& in) const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    double Now() const;
    float EffectiveVolume() const;

    bool playing_ = false;
    bool voiceLoop_ = false;
    double start_ = 0;
    double end_ = 0;  // playback clock at which the sound ends; infinite while looping
    AudioClipPtr playingClip_;
    uint64_t voice_ = 0;
    int channel_ = -1;
    int appliedVolume_ = -1;
    bool started_ = false;
};

}  // namespace eng
