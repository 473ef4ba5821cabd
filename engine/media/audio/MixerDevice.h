// The process's one SDL_mixer device: opening (shared by every engine), channel ownership and the
// channel-finished flags, and the one music stream (long clips, read as they play). Internal to
// the audio sources.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng::mixer {

inline constexpr int kMaxChannels = 64;
// The music stream stands beside the channels under this number, so sources keep one handle.
inline constexpr int kMusicChannel = kMaxChannels;

struct DeviceSettings {
    int frequency = 44100;
    int channels = 32;         // mixing channels: enough for overlapping effects
    int reservedChannels = 1;  // channel 0 is kept for UI clicks
    int chunkSize = 1024;      // samples per callback; smaller is snappier, larger safer
};

// Opens the device (or counts one more user). False with `error` when it cannot open.
bool Open(const DeviceSettings& device, std::string& error);
void Close();  // the last user closes it
bool IsOpen();
// Increases with every opening, so chunks decoded for an earlier device are recognised.
uint64_t Session();
// Device format: length of one second of audio in bytes.
int BytesPerSecond();

// Plays on `channel` (-1: any free unreserved one); returns the channel or -1.
int Play(Mix_Chunk* chunk, int channel, bool loop, uint64_t voice, int volume128);
// Streams `music` (stopping the one before: there is one stream); kMusicChannel or -1.
int PlayMusic(Mix_Music* music, bool loop, uint64_t voice, int volume128);
// These act only while `voice` still owns the channel (or the stream).
void Halt(int channel, uint64_t voice);
void SetVolume(int channel, uint64_t voice, int volume128);
bool Owns(int channel, uint64_t voice);
// Voices whose channel ran out since the last call: (channel, voice).
std::vector<std::pair<int, uint64_t>> TakeFinished();
void PauseAll(bool paused);

}  // namespace eng::mixer
