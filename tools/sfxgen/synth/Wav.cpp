// RIFF/WAVE reading and writing for 16-bit PCM.
#include "synth/wav.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace sfx {
namespace {

// Encoding appends little-endian fields to a byte vector, a fixed header first and then
// interleaved samples. Decoding walks the chunks, remembers the format and converts the first data
// chunk it meets. The file functions only move those bytes to and from disk, so format rules live
// in the encode and decode pair.
void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    // Byte by byte: GCC 12 at -O3 misreads a range insert into a growing vector as an overflow.
    for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

void putU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

// The low half goes first: 44100 (0xAC44) becomes the bytes 44 AC 00 00.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    putU16(out, value & 0xFFFFu);
    putU16(out, value >> 16);
}

// There is no bounds check here, so callers must first make sure that both bytes exist.
std::uint32_t getU16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at]) | (static_cast<std::uint32_t>(in[at + 1]) << 8);
}

std::uint32_t getU32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return getU16(in, at) | (getU16(in, at + 2) << 16);
}

bool tagAt(const std::vector<std::uint8_t>& in, std::size_t at, std::string_view tag) {
    return at + 4 <= in.size() && std::equal(tag.begin(), tag.end(), in.begin() + static_cast<long>(at));
}

// Scaling by 32767 keeps the range symmetric: -1 becomes -32767, and -32768 is never written.
// Clamping first keeps the rounded value within 16 bits.
std::int16_t toPcm(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Sound& sound) {
    const auto channels = static_cast<std::uint32_t>(sound.channelCount());
    const auto frames = static_cast<std::uint32_t>(sound.frames());
    const std::uint32_t blockAlign = channels * 2;
    const std::uint32_t dataBytes = frames * blockAlign;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and size field, hence 36 rather than the full 44
    // header bytes.
    putU32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, channels);
    putU32(out, static_cast<std::uint32_t>(sound.sampleRate));
    putU32(out, static_cast<std::uint32_t>(sound.sampleRate) * blockAlign);
    putU16(out, blockAlign);
    putU16(out, 16);
    putTag(out, "data");
    putU32(out, dataBytes);
    // The frame count comes from the first channel, so every other channel must hold at least that
    // many samples.
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        for (const auto& channel : sound.channels)
            putU16(out, static_cast<std::uint16_t>(toPcm(channel[frame])));
    return out;
}

std::optional<Sound> decodeWav(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) return std::nullopt;
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    bool pcm16 = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = getU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Longer format chunks are accepted, since only the first 16 bytes are read, but the
        // format code must still be 1.
        if (tagAt(bytes, at, "fmt ") && size >= 16 && body + 16 <= bytes.size()) {
            pcm16 = getU16(bytes, body) == 1 && getU16(bytes, body + 14) == 16;
            channels = getU16(bytes, body + 2);
            rate = getU32(bytes, body + 4);
        } else if (tagAt(bytes, at, "data")) {
            // The format must be known before the samples can be interpreted, so a data chunk that
            // comes before a usable format chunk is rejected.
            if (!pcm16 || channels == 0 || rate == 0) return std::nullopt;
            // Streaming writers may leave a placeholder size: take what the file holds.
            const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
            // Integer division drops an incomplete last frame: 10 bytes of stereo give 2 frames
            // and leave 2 bytes unread.
            const std::size_t frames = available / (2 * channels);
            Sound sound;
            sound.sampleRate = static_cast<int>(rate);
            sound.channels.assign(channels, Samples(frames));
            for (std::size_t frame = 0; frame < frames; ++frame)
                for (std::uint32_t c = 0; c < channels; ++c) {
                    const auto raw =
                        static_cast<std::int16_t>(getU16(bytes, body + (frame * channels + c) * 2));
                    // The writer's scale, so a round trip returns the same value (-32768 clamps).
                    sound.channels[c][frame] = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
                }
            return sound;
        }
        // A 5-byte chunk advances by 8 + 5 + 1 = 14 bytes. A size reaching past the end just stops
        // the loop, and nothing is returned.
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

bool writeWavFile(const std::filesystem::path& path, const Sound& sound) {
    const auto bytes = encodeWav(sound);
    auto temporary = path;
    // The temporary file sits beside the target, so the rename stays within one directory. The
    // inner scope closes the stream before that rename.
    temporary += ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

std::optional<Sound> readWavFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // Stream buffer iterators copy raw bytes without skipping whitespace. The extra parentheses
    // stop the line from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return decodeWav(bytes);
}

}  // namespace sfx
