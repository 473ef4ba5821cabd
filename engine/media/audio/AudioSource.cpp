// AudioSource: the playback clock of one voice, and its channel when a device plays it.
#include "engine/media/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/audio/AudioSystem.h"
#include "engine/media/audio/MixerDevice.h"

namespace eng {
namespace {
// Times each sound against the engine's unscaled clock, with a mixer channel as an optional extra.
// Play stops the old sound, fixes the new start and end times, then asks AudioSystem for a
// channel; isPlaying and time go by the clock alone. A fresh voice number for each sound lets the
// mixer ignore calls from one that has lost its channel.
uint64_t g_nextVoice = 0;
}

double AudioSource::Now() const { return engine().time().unscaledTime; }

float AudioSource::EffectiveVolume() const {
    return mute || !std::isfinite(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning(Str("AudioSource on \"", gameObject().Path(), "\": Play without a clip"));
        return;
    }
    Stop();
    if (!(clip->length() > 0)) {
        Log::Warning(
            Str("AudioSource on \"", gameObject().Path(), "\": clip \"", clip->name(), "\" is empty"));
        return;
    }
    playing_ = true;
    playingClip_ = clip;
    // Counting starts at 1, because the mixer reads voice 0 as no owner.
    voice_ = ++g_nextVoice;
    voiceLoop_ = loop;
    start_ = Now();
    end_ = loop ? std::numeric_limits<double>::infinity() : start_ + clip->length();
    if (AudioSystem* sys = AudioSystem::Find(engine())) {
        if (uiChannel) sys->TakeUiChannel(this);
        // StartOnDevice reads the clip, voice and loop flag from this source, so they must be set
        // by now.
        channel_ = sys->StartOnDevice(*this);
        sys->Track(this);
        sys->onPlay.Invoke(*this);
    }
}

void AudioSource::Stop() {
    if (channel_ >= 0) mixer::Halt(channel_, voice_);
    channel_ = -1;
    playing_ = false;
}

bool AudioSource::isPlaying() const { return playing_ && Now() < end_; }

float AudioSource::time() const {
    if (!isPlaying()) return 0;
    // A 2 s clip started at 10 gives fmod(5, 2) = 1 s when the clock reads 15.
    return static_cast<float>(std::fmod(Now() - start_, static_cast<double>(playingClip_->length())));
}

void AudioSource::Start() {
    started_ = true;
    if (playOnAwake && clip) Play();
}

void AudioSource::OnEnable() {
    // An enable that comes before Start finds started_ false, so the clip is not started twice.
    if (started_ && playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Inspect(Inspector& in) const {
    in.Field("clip", clip ? clip->name() : std::string());
    in.Field("isPlaying", isPlaying());
    in.Field("loop", loop);
    in.Field("mute", mute);
    in.Field("volume", volume);
    in.Field("playOnAwake", playOnAwake);
}

}  // namespace eng
