// SDL_mixer device state shared by all engines of the process.
#include "engine/media/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>

#include "engine/core/Log.h"

namespace eng::mixer {
namespace {
// Shares one SDL_mixer device among its users by counting them: the first Open sets it up and the
// last Close tears it down. Play and PlayMusic record which voice holds a channel or the music
// stream, and Halt and SetVolume act only if that voice still holds it. When a sound ends, the
// callbacks merely raise an atomic flag; TakeFinished later turns the flags into channel and voice
// pairs. Owner 0 means that nobody holds the channel.
int g_users = 0;
uint64_t g_session = 0;
int g_bytesPerSecond = 0;
int g_channelCount = 0;
bool g_startedAudioSubsystem = false;
std::array<uint64_t, kMaxChannels> g_owner{};  // main thread only
// Set from SDL's audio thread; nothing else may happen in that callback (no mixer calls).
std::array<std::atomic<bool>, kMaxChannels> g_finished{};
uint64_t g_musicOwner = 0;  // main thread only
std::atomic<bool> g_musicFinished{false};

void OnChannelFinished(int channel) {
    if (channel >= 0 && channel < kMaxChannels) g_finished[static_cast<size_t>(channel)].store(true);
}
void OnMusicFinished() { g_musicFinished.store(true); }

bool ValidChannel(int c) { return c >= 0 && c < g_channelCount; }
}  // namespace

bool Open(const DeviceSettings& device, std::string& error) {
    // Later users share the device as it was first opened; their own settings are not applied.
    if (g_users > 0) {
        ++g_users;
        return true;
    }
    g_startedAudioSubsystem = false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        g_startedAudioSubsystem = true;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(Str("audio: no Ogg Vorbis decoder (", Mix_GetError(), "); WAV clips only"));
    if (Mix_OpenAudio(device.frequency, MIX_DEFAULT_FORMAT, 2, device.chunkSize) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        if (g_startedAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_startedAudioSubsystem = false;
        return false;
    }
    int freq = 0, chans = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &chans);
    // Uses the format actually obtained, which may differ from the request: 44100 Hz, 2 channels
    // and 16 bits give 176400 bytes.
    g_bytesPerSecond = freq * chans * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    g_channelCount = Mix_AllocateChannels(std::clamp(device.channels, 2, kMaxChannels));
    // At least one channel stays unreserved, so ordinary sounds have somewhere to play.
    Mix_ReserveChannels(std::clamp(device.reservedChannels, 0, g_channelCount - 1));
    // Cleared before the callbacks are installed, so that flags left from an earlier opening are
    // not reported for new voices.
    for (auto& f : g_finished) f.store(false);
    g_owner.fill(0);
    Mix_ChannelFinished(&OnChannelFinished);
    g_musicOwner = 0;
    g_musicFinished.store(false);
    Mix_HookMusicFinished(&OnMusicFinished);
    g_users = 1;
    ++g_session;
    return true;
}

void Close() {
    if (g_users == 0 || --g_users > 0) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    g_musicOwner = 0;
    Mix_CloseAudio();
    Mix_Quit();
    // The audio subsystem is shut down only if Open started it; otherwise another part of the
    // process is using it.
    if (g_startedAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_startedAudioSubsystem = false;
    g_channelCount = 0;
    g_owner.fill(0);
}

bool IsOpen() { return g_users > 0; }
uint64_t Session() { return g_session; }
int BytesPerSecond() { return g_bytesPerSecond; }

int Play(Mix_Chunk* chunk, int channel, bool loop, uint64_t voice, int volume128) {
    if (!IsOpen() || !chunk) return -1;
    int c = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (!ValidChannel(c)) return -1;
    // A flag left by the sound this channel played before belongs to someone else.
    g_finished[static_cast<size_t>(c)].store(false);
    g_owner[static_cast<size_t>(c)] = voice;
    Mix_Volume(c, volume128);
    return c;
}

int PlayMusic(Mix_Music* music, bool loop, uint64_t voice, int volume128) {
    if (!IsOpen() || !music) return -1;
    // The stream that played before is someone else's: stop it before its finish can be taken
    // for the new voice's.
    g_musicOwner = 0;
    Mix_HaltMusic();
    g_musicFinished.store(false);
    Mix_VolumeMusic(volume128);
    // Mix_PlayMusic counts plays, so 1 is a single pass, whereas Mix_PlayChannel counts repeats
    // and takes 0 for the same.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) return -1;
    g_musicOwner = voice;
    return kMusicChannel;
}

bool Owns(int channel, uint64_t voice) {
    // Voice 0 is refused, as it would match every free channel.
    if (!IsOpen() || voice == 0) return false;
    if (channel == kMusicChannel) return g_musicOwner == voice;
    return ValidChannel(channel) && g_owner[static_cast<size_t>(channel)] == voice;
}

void Halt(int channel, uint64_t voice) {
    if (!Owns(channel, voice)) return;
    if (channel == kMusicChannel) {
        g_musicOwner = 0;
        Mix_HaltMusic();
        return;
    }
    // Cleared before the halt, because Mix_HaltChannel raises the finished flag too; with owner 0,
    // TakeFinished drops it.
    g_owner[static_cast<size_t>(channel)] = 0;
    Mix_HaltChannel(channel);
}

void SetVolume(int channel, uint64_t voice, int volume128) {
    if (!Owns(channel, voice)) return;
    if (channel == kMusicChannel)
        Mix_VolumeMusic(volume128);
    else
        Mix_Volume(channel, volume128);
}

std::vector<std::pair<int, uint64_t>> TakeFinished() {
    std::vector<std::pair<int, uint64_t>> out;
    for (int c = 0; c < g_channelCount; ++c) {
        // Reading and clearing in one atomic step keeps a finish that arrives meanwhile for the
        // next call.
        if (!g_finished[static_cast<size_t>(c)].exchange(false)) continue;
        uint64_t& owner = g_owner[static_cast<size_t>(c)];
        if (owner != 0) out.emplace_back(c, owner);
        owner = 0;
    }
    if (g_musicFinished.exchange(false)) {
        if (g_musicOwner != 0) out.emplace_back(kMusicChannel, g_musicOwner);
        g_musicOwner = 0;
    }
    return out;
}

void PauseAll(bool paused) {
    if (!IsOpen()) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace eng::mixer
