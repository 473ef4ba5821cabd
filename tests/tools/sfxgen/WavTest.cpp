// WAV writer and reader: header fields, sample count, rounding and clamping, chunk walking.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "synth/wav.hpp"

namespace {

// Little-endian: the bytes 10 27 00 00 (hex) give 10000. The top byte is cast before the shift
// because a uint8_t promotes to int, and a value of 128 or more shifted by 24 would not fit there.
std::uint32_t u32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}
std::uint16_t u16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
std::string tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
}

// Channel 0 climbs from 0 to 0.99 every 100 frames and the other channels carry the negated ramp,
// so swapped channels show up as wrong signs. With zero frames the channels still exist, just
// empty, which keeps the channel count testable.
sfx::Sound ramp(int channels, int rate, std::size_t frames) {
    sfx::Sound sound;
    sound.sampleRate = rate;
    for (int c = 0; c < channels; ++c) {
        sfx::Samples samples(frames);
        for (std::size_t i = 0; i < frames; ++i)
            samples[i] = (c == 0 ? 1.0f : -1.0f) * static_cast<float>(i % 100) / 100.0f;
        sound.channels.push_back(samples);
    }
    return sound;
}

struct Format {
    int channels;
    int rate;
    std::size_t frames;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Format;
// without it a failing case is described by raw bytes.
void PrintTo(const Format& format, std::ostream* out) {
    *out << format.channels << " ch, " << format.rate << " Hz, " << format.frames << " frames";
}

class Sfx_WavFormat : public testing::TestWithParam<Format> {};

TEST_P(Sfx_WavFormat, HeaderDescribesTheSamples) {
    const Format format = GetParam();
    const auto bytes = sfx::encodeWav(ramp(format.channels, format.rate, format.frames));
    // Two bytes a sample: 777 stereo frames take 777 * 2 * 2 = 3108 bytes, so that file is 3152
    // bytes long with its 44-byte header.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(format.frames * format.channels * 2);
    ASSERT_EQ(bytes.size(), 44u + dataBytes);
    EXPECT_EQ(tag(bytes, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, the first 8 bytes.
    EXPECT_EQ(u32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(tag(bytes, 8), "WAVE");
    EXPECT_EQ(tag(bytes, 12), "fmt ");
    EXPECT_EQ(u32(bytes, 16), 16u);
    EXPECT_EQ(u16(bytes, 20), 1u);  // PCM
    EXPECT_EQ(u16(bytes, 22), format.channels);
    EXPECT_EQ(u32(bytes, 24), static_cast<std::uint32_t>(format.rate));
    // Bytes per second: 22050 Hz in stereo gives 22050 * 2 * 2 = 88200.
    EXPECT_EQ(u32(bytes, 28), static_cast<std::uint32_t>(format.rate * format.channels * 2));
    EXPECT_EQ(u16(bytes, 32), format.channels * 2);
    EXPECT_EQ(u16(bytes, 34), 16u);
    EXPECT_EQ(tag(bytes, 36), "data");
    EXPECT_EQ(u32(bytes, 40), dataBytes);
}

TEST_P(Sfx_WavFormat, RoundTripKeepsEverySample) {
    const Format format = GetParam();
    const sfx::Sound original = ramp(format.channels, format.rate, format.frames);
    const auto decoded = sfx::decodeWav(sfx::encodeWav(original));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->sampleRate, format.rate);
    ASSERT_EQ(decoded->channelCount(), format.channels);
    // The channel and frame counts are asserted, not just expected, because the loops below index
    // the decoded samples by them.
    ASSERT_EQ(decoded->frames(), format.frames);
    // The tolerance is one step of the 16-bit scale; rounding to the nearest step costs at most
    // half of that.
    for (int c = 0; c < format.channels; ++c)
        for (std::size_t i = 0; i < format.frames; ++i)
            ASSERT_NEAR(decoded->channels[c][i], original.channels[c][i], 1.0 / 32767.0)
                << "channel " << c << " frame " << i;
}

// The last two cases are the edges: a single frame, and a stereo file that ends right after its
// header.
INSTANTIATE_TEST_SUITE_P(Formats, Sfx_WavFormat,
                         testing::Values(Format{1, 44100, 1000}, Format{2, 22050, 777}, Format{1, 44100, 1},
                                         Format{2, 44100, 0}));

TEST(Sfx_Wav, ClampsAndInterleavesSamples) {
    // On a scale of 32767, 0.5 is 16383.5 and rounds to 16384, and -0.25 is -8191.75 and rounds to
    // -8192. The values lie in the order left, right, left, right.
    const auto bytes = sfx::encodeWav(sfx::Sound::stereo(44100, {1.5f, 0.5f}, {-1.5f, -0.25f}));
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(static_cast<std::int16_t>(u16(bytes, 44)), 32767);   // left, frame 0, clamped
    EXPECT_EQ(static_cast<std::int16_t>(u16(bytes, 46)), -32767);  // right, frame 0, clamped
    EXPECT_EQ(static_cast<std::int16_t>(u16(bytes, 48)), 16384);   // left, frame 1, rounded
    EXPECT_EQ(static_cast<std::int16_t>(u16(bytes, 50)), -8192);   // right, frame 1
}

TEST(Sfx_Wav, ReaderSkipsForeignChunksAndTrustsTheFileOverAPlaceholderSize) {
    auto bytes = sfx::encodeWav(sfx::Sound::mono(22050, {0.25f, -0.25f, 0.5f}));
    // Insert a "LIST" chunk between "fmt " and "data", as many writers do.
    const std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is the 12-byte RIFF header plus the 24-byte "fmt " chunk. The inserted chunk
    // declares 3 bytes but occupies 4, since RIFF pads odd chunks to an even length; a reader that
    // forgets the pad byte misses the "data" tag.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    // A streaming writer's placeholder: the data size claims far more than the file holds.
    const std::size_t dataSize = 36 + list.size() + 4;
    // Together with the next line this makes the little-endian size 0x7FFFFFFF, while three 16-bit
    // samples, 6 bytes, are really there.
    bytes[dataSize] = bytes[dataSize + 1] = bytes[dataSize + 2] = 0xFF;
    bytes[dataSize + 3] = 0x7F;
    const auto decoded = sfx::decodeWav(bytes);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->frames(), 3u);
    EXPECT_NEAR(decoded->channels[0][2], 0.5f, 1e-4);
}

TEST(Sfx_Wav, ReaderRejectsWhatItCannotDecode) {
    auto eightBit = sfx::encodeWav(sfx::Sound::mono(22050, {0.1f}));
    // Byte 34 is the low byte of the bits-per-sample field; the rest of the header stays as
    // encoded.
    eightBit[34] = 8;
    EXPECT_FALSE(sfx::decodeWav(eightBit).has_value());
    EXPECT_FALSE(sfx::decodeWav({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}).has_value());
    EXPECT_FALSE(sfx::decodeWav({}).has_value());
}

}  // namespace
