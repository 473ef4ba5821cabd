// Playback bookkeeping of the silent back end: clip length, loops, stop, time scale, play on awake.
#include "AudioFixture.h"

using namespace eng;
using audio_test::AudioFixture;
using audio_test::Clip;

namespace {
struct Audio_Silent : AudioFixture {
    void SetUp() override {
        AudioFixture::SetUp();
        system = &AudioSystem::Install(engine);  // silent unless asked for the device
    }
    AudioSystem* system = nullptr;
};

struct TimingCase {
    const char* what;
    float timeScale;
    bool withSystem;
};

struct Audio_SilentTiming : AudioFixture, ::testing::WithParamInterface<TimingCase> {};
}  // namespace

// Game time frozen or slowed must not stretch a sound; neither may a missing audio system.
TEST_P(Audio_SilentTiming, AHalfSecondClipPlaysForHalfASecondOfRealTime) {
    const TimingCase& c = GetParam();
    if (c.withSystem) { EXPECT_FALSE(AudioSystem::Install(engine).deviceOpen()); }
    engine.time().timeScale = c.timeScale;
    auto* s = Source(Clip(0.5f));
    Run(0.1f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Run(0.45f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.45f, 0.02f);
    Run(0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, Audio_SilentTiming,
                         ::testing::Values(TimingCase{"normal", 1, true}, TimingCase{"frozen", 0, true},
                                           TimingCase{"slow", 0.25f, true},
                                           TimingCase{"no_system", 1, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Audio_Silent, LoopKeepsPlayingUntilStoppedOrTurnedOff) {
    auto* s = Source(Clip(0.5f));
    s->loop = true;
    s->Play();
    Run(2.2f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, 0.02f);  // 2.2 s into a 0.5 s loop

    // Turning the loop off lets the pass under way finish (0.3 s left), then it ends.
    s->loop = false;
    Run(0.2f);
    EXPECT_TRUE(s->isPlaying());
    Run(0.15f);
    EXPECT_FALSE(s->isPlaying());

    s->loop = true;
    s->Play();
    Run(1.0f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    Run(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio_Silent, PlayRestartsAndEmptyCallsAreHarmless) {
    auto* s = Source(Clip(0.5f));
    s->Play();
    Run(0.4f);
    s->Play();  // from the top again: another full 0.5 s
    Run(0.4f);
    EXPECT_TRUE(s->isPlaying());

    auto* none = Source(nullptr);
    none->Play();
    EXPECT_FALSE(none->isPlaying());
    EXPECT_TRUE(Logged("Play without a clip"));
    none->Stop();
}

TEST_F(Audio_Silent, PlayOnAwakeStartsWithTheComponentAndDisablingStops) {
    auto* autoplay = Source(Clip(1.0f), /*playOnAwake=*/true);
    auto* quiet = Source(Clip(1.0f), /*playOnAwake=*/false);
    EXPECT_FALSE(autoplay->isPlaying());  // the builder is still setting it up
    Run(kFrame);
    EXPECT_TRUE(autoplay->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());

    autoplay->gameObject().SetActive(false);
    EXPECT_FALSE(autoplay->isPlaying());
    Run(0.5f);
    autoplay->gameObject().SetActive(true);  // enabled again: starts over
    EXPECT_TRUE(autoplay->isPlaying());
    EXPECT_NEAR(autoplay->time(), 0.0f, 1e-6f);
}

TEST_F(Audio_Silent, UiChannelCutsThePreviousClickOthersOverlap) {
    auto* click1 = Source(Clip(0.3f, "click"));
    auto* click2 = Source(Clip(0.3f, "click"));
    click1->uiChannel = click2->uiChannel = true;
    auto* fx1 = Source(Clip(0.3f));
    auto* fx2 = Source(Clip(0.3f));
    click1->Play();
    fx1->Play();
    Run(0.1f);
    click2->Play();
    fx2->Play();
    EXPECT_FALSE(click1->isPlaying());
    EXPECT_TRUE(click2->isPlaying());
    EXPECT_TRUE(fx1->isPlaying());
    EXPECT_TRUE(fx2->isPlaying());
}
