// A sound clip (WAV or Ogg Vorbis) and its length, decoded for the mixer on its first play.
//
// Loading only learns the length (SDL reads the WAV header, the Ogg pages give the sample count)
// and keeps the file's bytes; the mixer's decoded copy is made when the clip is first played.
// Long clips (music) are never decoded whole: they play as the mixer's one music stream, read
// from their file (or the kept bytes) as they play, so a loop costs kilobytes instead of tens of
// megabytes in the device's format.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // nullptr with `error` set when the bytes are not a clip we can read.
    // `file`: where the bytes were read from; a streamed clip then reads the file again as it
    // plays instead of keeping them.
    static std::shared_ptr<AudioClip> FromMemory(std::vector<uint8_t> bytes, std::string name,
                                                 std::string* error = nullptr, std::string file = {});
    // A streamed clip keeps only the path. `name` defaults to the path.
    static std::shared_ptr<AudioClip> FromFile(const std::string& path, std::string* error = nullptr,
                                               std::string name = {});

    // Clips longer than this many seconds are streamed.
    static constexpr float kStreamSeconds = 10;

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds

    // The mixer's copy, decoded on first use; null when no mixer is open or decoding failed, and
    // for streamed clips.
    Mix_Chunk* chunk();
    bool streamed() const { return streamed_; }
    // A streamed clip's music, opened on first use; null when no mixer is open or it cannot be read.
    Mix_Music* music();

private:
    AudioClip() = default;
    void FreeChunk();

    std::string name_;
    float length_ = 0;
    std::vector<uint8_t> bytes_;  // kept until the mixer has its copy
    Mix_Chunk* chunk_ = nullptr;
    bool streamed_ = false;
    std::string path_;  // a streamed clip read from a file: its bytes are not kept
    Mix_Music* music_ = nullptr;
    uint64_t mixerSession_ = 0;  // the mixer opening the chunk belongs to
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Length and format read from the data alone (no mixer needed).
struct ClipInfo {
    float length = 0;  // seconds
    int frequency = 0;
    int channels = 0;
};
// WAV through SDL's own reader (any encoding SDL_LoadWAV decodes).
bool ProbeWav(const std::vector<uint8_t>& bytes, ClipInfo& info, std::string& error);
// Ogg Vorbis: rate and channels from the identification header, length from the last granule.
bool ProbeOggVorbis(const std::vector<uint8_t>& bytes, ClipInfo& info, std::string& error);

}  // namespace eng
