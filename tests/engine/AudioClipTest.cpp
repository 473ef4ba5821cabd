// Clip lengths from the data (WAV through SDL, Ogg pages), and unreadable data refused.
#include <filesystem>

#include "AudioFixture.h"

using namespace eng;
using audio_test::AudioFixture;
using audio_test::MakeWav;

namespace {
// Builds clips from bytes in memory or from files and compares the length each reports with the
// length that went in. Good data comes from MakeWav or the Ogg file in the test data directory.
// Bad data goes through the same FromMemory call and must give back null, an error text and a log
// line. The struct adds nothing to AudioFixture and only gives these tests a suite name.
struct Audio_Clip : AudioFixture {};

struct WavCase {
    int rate, channels, bits;
    float seconds;
};
}  // namespace

TEST_F(Audio_Clip, LengthComesFromTheDecodedFormat) {
    // Each factor of bytes / (rate x channels x bytes per sample) is varied on its own.
    const std::vector<WavCase> cases = {
        {8000, 1, 16, 0.5f}, {22050, 2, 16, 0.25f}, {44100, 1, 8, 1.0f},
        {11025, 2, 8, 0.1f}, {48000, 2, 16, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bit");
        auto clip = AudioClip::FromMemory(MakeWav(c.rate, c.channels, c.bits, c.seconds), "case");
        // ASSERT, not EXPECT: the next line dereferences the clip.
        ASSERT_NE(clip, nullptr);
        // The tolerance covers rounding to whole frames: 0.1 s at 11025 Hz becomes 1103 frames, or
        // 0.100045 s.
        EXPECT_NEAR(clip->length(), c.seconds, 1e-3f);
    }
}

TEST_F(Audio_Clip, OggVorbisLengthFromItsPages) {
    auto path = std::filesystem::path(ENGINE_TEST_DATA) / "audio_tone_0_75s.ogg";
    auto clip = AudioClip::FromFile(path.string());
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.75f, 1e-3f);
}

TEST_F(Audio_Clip, UnreadableDataIsRefusedWithALog) {
    std::vector<uint8_t> truncated = MakeWav(8000, 1, 16, 0.5f);
    // 30 bytes end inside the format chunk, before the data chunk begins.
    truncated.resize(30);
    std::vector<uint8_t> oggNotVorbis = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0,
                                         1,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 1, 20};
    oggNotVorbis.resize(oggNotVorbis.size() + 20, 'x');
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"truncated WAV", truncated},
        {"Ogg without Vorbis", oggNotVorbis},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Each case starts with an empty log, so an earlier refusal cannot satisfy Logged.
        Log::Clear();
        std::string error;
        EXPECT_EQ(AudioClip::FromMemory(bytes, what, &error), nullptr);
        EXPECT_NE(error.find(what), std::string::npos);
        EXPECT_TRUE(Logged(std::string("audio clip \"") + what));
    }
    EXPECT_EQ(AudioClip::FromFile("/nonexistent/clip.wav"), nullptr);
    EXPECT_TRUE(Logged("cannot open the file"));
}
