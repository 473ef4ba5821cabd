// The engine's audio: real sound through SDL_mixer, or a silent back end that keeps the same
// playback bookkeeping (headless runs and tests).
//
// Playback time is real (unscaled) time: sounds keep playing while the game is frozen at time
// scale 0, and a source's isPlaying follows its clip's length (and loop) identically with or
// without a device. The clock is the engine's unscaled time, so it stands still while the app is
// in the background and the loop stops stepping; SetPaused also pauses the device's channels.
//
// Install at start-up: app/ asks for the device in windowed runs and for silence headless. If the
// device cannot open, the system logs one line and runs silent.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace eng {

class AudioSource;

enum class AudioBackend { Silent, Device };

struct AudioSettings {
    AudioBackend backend = AudioBackend::Silent;
    int frequency = 44100;  // Hz
    int channels = 32;      // mixing channels, for overlapping sounds
    int chunkSize = 1024;   // samples per device callback
};

class AudioSystem : public EngineSystem {
public:
    static AudioSystem& Install(Engine& engine, const AudioSettings& settings = {});
    static AudioSystem* Find(const Engine& engine);

    AudioSystem(Engine& engine, const AudioSettings& settings);
    ~AudioSystem() override;

    // True when sound reaches a device; false for the silent back end.
    bool deviceOpen() const { return deviceOpen_; }
    // Seconds of playback time (the engine's unscaled time).
    double clock() const;
    // App in the background: pause the device's channels (the clock stops with the loop anyway).
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float v);

    // Ends finished sounds, follows loop, volume and mute changes of playing sources.
    void AfterUpdate() override;

    // Every sound started, muted ones included (observers: the driver's event feed).
    Signal<const AudioSource&> onPlay;

    // Mixer channel kept free of ordinary sounds, for UI clicks (AudioSource::uiChannel).
    static constexpr int kUiChannel = 0;

private:
    friend class AudioSource;
    void Track(AudioSource* s);
    // A new sound on the UI channel cuts the one before it.
    void TakeUiChannel(AudioSource* s);
    // Starts the source's current voice on the device; the channel or -1.
    int StartOnDevice(AudioSource& s);

    Engine& engine_;
    bool deviceOpen_ = false;
    bool paused_ = false;
    float masterVolume_ = 1;
    std::vector<Ref<AudioSource>> playing_;
    Ref<AudioSource> uiOwner_;
};

}  // namespace eng
