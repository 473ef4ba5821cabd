// Audio system: opens the device (or stays silent) and keeps playing sources' bookkeeping current.
#include "engine/media/audio/AudioSystem.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/audio/AudioSource.h"
#include "engine/media/audio/MixerDevice.h"

namespace eng {

// Keeps the list of playing sources and ends, restarts or adjusts them in AfterUpdate. A source's
// Play hands itself over: StartOnDevice tries to get it a channel and Track lists it. AfterUpdate
// first collects the voices the mixer reports as finished, then walks the list to follow loop and
// volume changes and to stop sounds whose end time has come. With no device open the channel is
// -1, while the list and the times run as before. Install returns a system that is already present
// and then ignores the new settings.
AudioSystem& AudioSystem::Install(Engine& engine, const AudioSettings& settings) {
    if (auto* s = Find(engine)) return *s;
    auto sys = std::make_unique<AudioSystem>(engine, settings);
    AudioSystem* raw = sys.get();
    engine.AddSystem(std::move(sys));
    return *raw;
}

AudioSystem* AudioSystem::Find(const Engine& engine) { return engine.GetSystem<AudioSystem>(); }

AudioSystem::AudioSystem(Engine& engine, const AudioSettings& settings) : engine_(engine) {
    if (settings.backend != AudioBackend::Device) return;
    mixer::DeviceSettings device;
    device.frequency = settings.frequency;
    device.channels = settings.channels;
    device.chunkSize = settings.chunkSize;
    std::string error;
    deviceOpen_ = mixer::Open(device, error);
    if (!deviceOpen_)
        Log::Warning(Str("audio: cannot open the audio device (", error, "); the game runs silent"));
}

AudioSystem::~AudioSystem() {
    // Sources stop before this system gives up the device, so that Halt still reaches their
    // channels.
    for (auto& ref : playing_)
        if (AudioSource* s = ref.Get()) s->Stop();
    if (deviceOpen_) mixer::Close();
}

double AudioSystem::clock() const { return engine_.time().unscaledTime; }

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    if (deviceOpen_) mixer::PauseAll(paused);
}

void AudioSystem::SetMasterVolume(float v) {
    masterVolume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

void AudioSystem::Track(AudioSource* s) {
    // A source replayed before AfterUpdate drops it is still listed; a second entry would process
    // it twice per update.
    for (auto& ref : playing_)
        if (ref.Get() == s) return;
    playing_.emplace_back(s);
}

void AudioSystem::TakeUiChannel(AudioSource* s) {
    AudioSource* previous = uiOwner_.Get();
    if (previous && previous != s) previous->Stop();
    uiOwner_ = s;
}

int AudioSystem::StartOnDevice(AudioSource& s) {
    if (!deviceOpen_ || !s.playingClip_) return -1;
    // Full volume is 128, so source 0.5 with master 0.5 gives 32. Storing it here keeps
    // AfterUpdate from setting the same volume again.
    s.appliedVolume_ = static_cast<int>(std::lround(s.EffectiveVolume() * masterVolume_ * MIX_MAX_VOLUME));
    if (s.playingClip_->streamed()) {
        Mix_Music* music = s.playingClip_->music();
        return music ? mixer::PlayMusic(music, s.voiceLoop_, s.voice_, s.appliedVolume_) : -1;
    }
    Mix_Chunk* chunk = s.playingClip_->chunk();
    if (!chunk) return -1;
    int channel = mixer::Play(chunk, s.uiChannel ? kUiChannel : -1, s.voiceLoop_, s.voice_, s.appliedVolume_);
    if (channel < 0)
        Log::Warning(Str("audio: every channel is busy; \"", s.playingClip_->name(), "\" is not heard"));
    return channel;
}

void AudioSystem::AfterUpdate() {
    double now = clock();
    if (deviceOpen_) {
        for (auto [channel, voice] : mixer::TakeFinished()) {
            for (auto& ref : playing_) {
                AudioSource* s = ref.Get();
                // Matching by voice passes over a source that has since been played again.
                if (!s || s->voice_ != voice) continue;
                s->channel_ = -1;
                // Looping was switched on after a single pass started: carry on from the top.
                if (s->playing_ && s->voiceLoop_) s->channel_ = StartOnDevice(*s);
            }
        }
    }
    for (size_t i = 0; i < playing_.size();) {
        AudioSource* s = playing_[i].Get();
        if (!s || !s->playing_) {
            // The next entry moves into slot i, so i is not advanced.
            playing_.erase(playing_.begin() + static_cast<long>(i));
            continue;
        }
        double length = s->playingClip_->length();
        if (s->loop != s->voiceLoop_) {
            s->voiceLoop_ = s->loop;
            if (s->loop) {
                s->end_ = std::numeric_limits<double>::infinity();
            } else {
                // Finish the pass under way rather than cutting the sound off.
                double passes = std::max(1.0, std::ceil((now - s->start_) / length));
                // A 2 s clip started at 0 whose looping is turned off at 5 has ceil(2.5) = 3
                // passes, so it ends at 6. The max covers a switch at the very start, where the
                // quotient is 0.
                s->end_ = s->start_ + passes * length;
            }
        }
        if (now >= s->end_) {
            s->Stop();
            playing_.erase(playing_.begin() + static_cast<long>(i));
            continue;
        }
        int volume = static_cast<int>(std::lround(s->EffectiveVolume() * masterVolume_ * MIX_MAX_VOLUME));
        if (volume != s->appliedVolume_ && s->channel_ >= 0) {
            mixer::SetVolume(s->channel_, s->voice_, volume);
            s->appliedVolume_ = volume;
        }
        ++i;
    }
}

}  // namespace eng
