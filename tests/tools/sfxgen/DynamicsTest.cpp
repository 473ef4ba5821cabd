// Limiter, fades and loop processing: the steps that keep clips unclipped, click-free and seamless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "synth/dynamics.hpp"
#include "synth/levels.hpp"
#include "synth/loop.hpp"
#include "synth/pitch.hpp"
#include "synth/reverb.hpp"

namespace {

// A quiet sine with a burst four times over full scale in the middle.
sfx::Sound quietSineWithBurst() {
    const int rate = 44100;
    sfx::Samples samples(rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double burst = (i >= 20000 && i < 22000) ? 4.0 : 0.3;
        samples[i] =
            static_cast<float>(burst * std::sin(sfx::kTwoPi * 440.0 * static_cast<double>(i) / rate));
    }
    return sfx::Sound::mono(rate, samples);
}

TEST(Sfx_Limiter, KeepsPeaksUnderTheCeilingAndLeavesQuietPassagesAlone) {
    const sfx::Sound input = quietSineWithBurst();
    sfx::Sound limited = input;
    sfx::limit(limited, sfx::LimiterSettings{0.9f, 3.0, 50.0});
    EXPECT_LE(sfx::peak(limited), 0.9f);
    // The burst is brought down to the ceiling, not squashed far below it.
    EXPECT_GT(sfx::peak(limited), 0.8f);
    // Well before the burst (beyond the look-ahead) and long after it (beyond the release) nothing changes.
    for (std::size_t i : {1000u, 15000u, 40000u})
        EXPECT_NEAR(limited.channels[0][i], input.channels[0][i], 1e-3) << "frame " << i;
}

TEST(Sfx_Limiter, LinksChannelsSoTheImageHoldsStill) {
    sfx::Sound stereo = quietSineWithBurst();
    stereo.channels.push_back(stereo.channels[0]);
    for (auto& sample : stereo.channels[1]) sample *= 0.25f;  // the right side never clips
    sfx::limit(stereo, sfx::LimiterSettings{});
    for (std::size_t i = 20000; i < 22000; i += 97) {
        if (std::fabs(stereo.channels[0][i]) < 1e-3f) continue;
        EXPECT_NEAR(stereo.channels[1][i] / stereo.channels[0][i], 0.25f, 1e-3) << "frame " << i;
    }
}

TEST(Sfx_Fades, EdgesGoToSilenceAndTheMiddleStays) {
    sfx::Sound sound = sfx::Sound::mono(44100, sfx::Samples(4410, 0.5f));
    sfx::fadeIn(sound, 5.0);
    sfx::fadeOut(sound, 10.0);
    EXPECT_FLOAT_EQ(sound.channels[0].front(), 0.0f);
    EXPECT_LT(std::fabs(sound.channels[0].back()), 1e-3f);
    EXPECT_LT(sound.channels[0][100], sound.channels[0][200]);  // still rising inside the fade-in
    EXPECT_FLOAT_EQ(sound.channels[0][2000], 0.5f);
}

TEST(Sfx_Loop, ReverbTailOfTheEndIsHeardAtTheStart) {
    // A click near the end of a loop: processed as a loop, its echo must appear at the start.
    const int rate = 22050;
    sfx::Sound loop = sfx::Sound::stereo(rate, sfx::Samples(rate * 2, 0.0f), sfx::Samples(rate * 2, 0.0f));
    loop.channels[0][loop.frames() - 10] = loop.channels[1][loop.frames() - 10] = 1.0f;
    sfx::applyAsLoop(loop, [](sfx::Sound& sound) {
        sfx::Reverb room(sfx::RoomSettings{}, sound.sampleRate);
        for (std::size_t i = 0; i < sound.frames(); ++i)
            room.process(sound.channels[0][i], sound.channels[1][i], sound.channels[0][i],
                         sound.channels[1][i]);
    });
    float startEnergy = 0.0f;
    for (std::size_t i = 0; i < 4410; ++i)
        startEnergy = std::max(startEnergy, std::fabs(loop.channels[0][i]));
    EXPECT_GT(startEnergy, 1e-3f);
}

}  // namespace
