// A sound clip (WAV or Ogg Vorbis) and its length, decoded for the mixer on its first play.
//
// Loading only learns the length (SDL reads the WAV header, the Ogg pages give the sample count)
// and keeps the file's bytes; the mixer's decoded copy is made when the clip is first played.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // nullptr with `error` set when the bytes are not a clip we can read.
    static std::shared_ptr<AudioClip> FromMemory(std::vector<uint8_t> bytes, std::string name,
                                                 std::string* error = nullptr);
    static std::shared_ptr<AudioClip> FromFile(const std::string& path, std::string* error = nullptr);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds

    // The mixer's copy, decoded on first use; null when no mixer is open or decoding failed.
    Mix_Chunk* chunk();

private:
    AudioClip() = default;
    void FreeChunk();

    std::string name_;
    float length_ = 0;
    std::vector<uint8_t> bytes_;  // kept until the mixer has its copy
    Mix_Chunk* chunk_ = nullptr;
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
