// The SDL_mixer back end on SDL's dummy audio driver: channels, reserved UI channel, fallback.
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "AudioFixture.h"
#include "engine/media/audio/MixerDevice.h"

using namespace eng;
using audio_test::AudioFixture;
using audio_test::Clip;

namespace {
struct Audio_Device : AudioFixture {
    void SetUp() override {
        AudioFixture::SetUp();
        const char* old = std::getenv("SDL_AUDIODRIVER");
        savedDriver_ = old ? old : "";
        hadDriver_ = old != nullptr;
    }
    void TearDown() override {
        engine.Clear();
        if (hadDriver_)
            setenv("SDL_AUDIODRIVER", savedDriver_.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        AudioFixture::TearDown();
    }
    AudioSystem& OpenDummy() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioSettings settings;
        settings.backend = AudioBackend::Device;
        return AudioSystem::Install(engine, settings);
    }

private:
    std::string savedDriver_;
    bool hadDriver_ = false;
};
}  // namespace

TEST_F(Audio_Device, ChunksKnowTheirLengthAndSoundsUseUnreservedChannels) {
    AudioSystem& audio = OpenDummy();
    if (!audio.deviceOpen()) GTEST_SKIP() << "SDL's dummy audio driver is not available here";

    // Decoded to the device format (44.1 kHz stereo here): the length must not change with it.
    auto clip = Clip(0.5f);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);

    auto* click = Source(Clip(0.2f, "click"));
    click->uiChannel = true;
    click->Play();
    EXPECT_EQ(click->channel(), AudioSystem::kUiChannel);

    // More overlapping sounds than channels: each gets a channel while there are any, never the
    // UI one, and all of them still count as playing.
    std::vector<AudioSource*> fx;
    for (int i = 0; i < 40; ++i) {
        fx.push_back(Source(clip));
        fx.back()->Play();
    }
    int onDevice = 0;
    for (auto* s : fx) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NE(s->channel(), AudioSystem::kUiChannel);
        if (s->channel() >= 0) {
            ++onDevice;
            EXPECT_TRUE(Mix_Playing(s->channel()));
        }
    }
    EXPECT_EQ(onDevice, 31);
    EXPECT_TRUE(Logged("every channel is busy"));

    int first = fx[0]->channel();
    fx[0]->Stop();
    EXPECT_FALSE(Mix_Playing(first));

    // When the clip's time is up its channel is let go (the dummy device plays in real time, so
    // the sound would still be going), and the next sound finds a channel.
    int second = fx[1]->channel();
    Run(0.6f);
    EXPECT_FALSE(fx[1]->isPlaying());
    EXPECT_EQ(fx[1]->channel(), -1);
    EXPECT_FALSE(Mix_Playing(second));
    EXPECT_EQ(Mix_Playing(-1), 0);
    auto* late = Source(clip);
    late->Play();
    EXPECT_GE(late->channel(), 1);
}

TEST_F(Audio_Device, WithoutADeviceTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioSettings settings;
    settings.backend = AudioBackend::Device;
    AudioSystem& audio = AudioSystem::Install(engine, settings);
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_TRUE(Logged("runs silent"));

    auto* s = Source(Clip(0.5f));
    s->Play();
    EXPECT_EQ(s->channel(), -1);
    Run(0.3f);
    EXPECT_TRUE(s->isPlaying());
    Run(0.3f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio_Device, LongClipsStreamAsTheOneMusicAndKeepTheirTiming) {
    AudioSystem& audio = OpenDummy();
    if (!audio.deviceOpen()) GTEST_SKIP() << "SDL's dummy audio driver is not available here";

    // Music is never decoded whole; short effects still are.
    auto menu = Clip(AudioClip::kStreamSeconds + 2, "menu");
    auto game = Clip(AudioClip::kStreamSeconds + 1, "game");
    ASSERT_TRUE(menu && game);
    EXPECT_TRUE(menu->streamed());
    EXPECT_EQ(menu->chunk(), nullptr);
    EXPECT_FALSE(Clip(0.5f)->streamed());

    auto* music = Source(menu);
    music->loop = true;
    music->volume = 0.5f;
    music->Play();
    EXPECT_EQ(music->channel(), mixer::kMusicChannel);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    auto* effect = Source(Clip(0.5f));
    effect->Play();
    EXPECT_GE(effect->channel(), 1);  // effects mix over the music

    // A second music takes the stream; the first one's stop no longer reaches it.
    auto* other = Source(game);
    other->Play();
    EXPECT_EQ(other->channel(), mixer::kMusicChannel);
    music->Stop();
    EXPECT_TRUE(Mix_PlayingMusic());
    other->volume = 0.25f;
    Run(0.1f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

    // Played once, it ends with its length as any clip does, and leaves the stream.
    Run(AudioClip::kStreamSeconds + 1.2f);
    EXPECT_FALSE(other->isPlaying());
    EXPECT_EQ(other->channel(), -1);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(Audio_Device, AStreamedClipFromAFileReadsItAgainWhenItPlays) {
    AudioSystem& audio = OpenDummy();
    if (!audio.deviceOpen()) GTEST_SKIP() << "SDL's dummy audio driver is not available here";
    const std::string path = testing::TempDir() + "streamed-music.wav";
    {
        auto bytes = audio_test::MakeWav(8000, 1, 16, AudioClip::kStreamSeconds + 1);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto clip = AudioClip::FromFile(path, nullptr, "music");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "music");
    EXPECT_TRUE(clip->streamed());
    auto* s = Source(clip);
    s->Play();
    EXPECT_EQ(s->channel(), mixer::kMusicChannel);
    EXPECT_TRUE(Mix_PlayingMusic());
    s->Stop();
    EXPECT_FALSE(Mix_PlayingMusic());

    // A file gone since loading is a logged error and silence, with the same timing.
    auto later = AudioClip::FromFile(path);
    ASSERT_NE(later, nullptr);
    std::remove(path.c_str());
    auto* silent = Source(later);
    silent->Play();
    EXPECT_EQ(silent->channel(), -1);
    EXPECT_TRUE(silent->isPlaying());
    EXPECT_TRUE(Logged("streamed-music.wav"));
}
