// Clip loading: length from the data itself, mixer chunk when a device is open.
#include "engine/media/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/media/audio/MixerDevice.h"

namespace eng {
namespace {
bool IsOgg(const std::vector<uint8_t>& b) { return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0; }

uint32_t Le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t Le64(const uint8_t* p) { return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32); }

Mix_Chunk* Decode(const std::vector<uint8_t>& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) error = Mix_GetError();
    return chunk;
}
}  // namespace

bool ProbeWav(const std::vector<uint8_t>& bytes, ClipInfo& info, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
        error = SDL_GetError();
        return false;
    }
    SDL_FreeWAV(buffer);
    int frameBytes = wavFormat.channels * static_cast<int>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8);
    if (wavFormat.freq <= 0 || frameBytes <= 0) {
        error = "the WAV header has no sample rate or sample size";
        return false;
    }
    info.frequency = wavFormat.freq;
    info.channels = wavFormat.channels;
    info.length =
        static_cast<float>(static_cast<double>(length) / (static_cast<double>(wavFormat.freq) * frameBytes));
    return true;
}

bool ProbeOggVorbis(const std::vector<uint8_t>& bytes, ClipInfo& info, std::string& error) {
    // Walk the pages: the first carries the identification header, the last granule position
    // of that stream is its length in samples.
    size_t at = 0;
    uint32_t serial = 0;
    bool haveHeader = false;
    uint64_t lastGranule = 0;
    while (at + 27 <= bytes.size()) {
        const uint8_t* page = bytes.data() + at;
        if (std::memcmp(page, "OggS", 4) != 0) {
            error = "broken Ogg page";
            return false;
        }
        size_t segments = page[26];
        if (at + 27 + segments > bytes.size()) break;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += page[27 + i];
        const uint8_t* data = page + 27 + segments;
        if (at + 27 + segments + body > bytes.size()) break;
        uint64_t granule = Le64(page + 6);
        uint32_t pageSerial = Le32(page + 14);
        if (!haveHeader) {
            // Identification packet: 0x01 "vorbis" version(4) channels(1) rate(4).
            if (body < 16 || data[0] != 1 || std::memcmp(data + 1, "vorbis", 6) != 0) {
                error = "an Ogg stream that is not Vorbis";
                return false;
            }
            info.channels = data[11];
            info.frequency = static_cast<int>(Le32(data + 12));
            serial = pageSerial;
            haveHeader = true;
        } else if (pageSerial == serial && granule != ~0ull) {
            lastGranule = granule;  // pages with no finished packet carry -1
        }
        at += 27 + segments + body;
    }
    if (!haveHeader || info.frequency <= 0 || info.channels <= 0) {
        error = "no Vorbis header";
        return false;
    }
    info.length = static_cast<float>(static_cast<double>(lastGranule) / info.frequency);
    return true;
}

AudioClip::~AudioClip() { FreeChunk(); }

void AudioClip::FreeChunk() {
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    // Freeing a playing stream stops it first.
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::vector<uint8_t> bytes, std::string name,
                                                 std::string* error, std::string file) {
    std::string why;
    auto fail = [&](const std::string& reason) -> std::shared_ptr<AudioClip> {
        std::string text = Str("audio clip \"", name, "\": ", reason);
        Log::Error(text);
        if (error) *error = text;
        return nullptr;
    };
    if (bytes.empty()) return fail("no data");
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = name;
    // Decoding waits for the first play, open mixer or not: a clip decoded to the device's format
    // takes several times its file's size (a music loop tens of megabytes), and many are never heard.
    ClipInfo info;
    bool ok = IsOgg(bytes) ? ProbeOggVorbis(bytes, info, why) : ProbeWav(bytes, info, why);
    if (!ok) return fail(why);
    clip->length_ = info.length;
    clip->streamed_ = info.length > kStreamSeconds;
    if (clip->streamed_ && !file.empty())
        clip->path_ = std::move(file);  // read again from the file as it plays
    else
        clip->bytes_ = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path, std::string* error,
                                               std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::string text = Str("audio clip \"", path, "\": cannot open the file");
        Log::Error(text);
        if (error) *error = text;
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromMemory(std::move(bytes), name.empty() ? path : std::move(name), error, path);
}

Mix_Music* AudioClip::music() {
    if (!streamed_ || !mixer::IsOpen()) return nullptr;
    if (music_ && mixerSession_ == mixer::Session()) return music_;
    FreeChunk();  // opened for a device that has since closed
    if (!path_.empty()) {
        music_ = Mix_LoadMUS(path_.c_str());
    } else if (!bytes_.empty()) {
        // The stream reads the kept bytes as it plays; they stay with the clip.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    }
    if (!music_) {
        Log::Error(Str("audio clip \"", name_, "\": ", Mix_GetError()));
        return nullptr;
    }
    mixerSession_ = mixer::Session();
    return music_;
}

Mix_Chunk* AudioClip::chunk() {
    if (streamed_ || !mixer::IsOpen()) return nullptr;
    if (chunk_ && mixerSession_ == mixer::Session()) return chunk_;
    FreeChunk();  // decoded for a device that has since closed
    if (bytes_.empty()) return nullptr;
    std::string why;
    chunk_ = Decode(bytes_, why);
    if (!chunk_) {
        Log::Error(Str("audio clip \"", name_, "\": ", why));
        bytes_.clear();  // do not retry on every play
        return nullptr;
    }
    mixerSession_ = mixer::Session();
    bytes_.clear();
    bytes_.shrink_to_fit();
    return chunk_;
}

}  // namespace eng
