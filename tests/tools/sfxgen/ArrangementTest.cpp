// Loop rendering: whatever rings past the loop's end (a note's release, the reverb's tail) must
// be heard at its start, as it would be when the loop repeats.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "music/arrangement.hpp"
#include "music/band.hpp"
#include "synth/levels.hpp"

namespace {

double rmsBetween(const sfx::Sound& sound, double from, double to) {
    sfx::Sound part;
    part.sampleRate = sound.sampleRate;
    const auto begin = static_cast<long>(from * sound.sampleRate);
    const auto end = static_cast<long>(to * sound.sampleRate);
    for (const auto& channel : sound.channels)
        part.channels.emplace_back(channel.begin() + begin, channel.begin() + end);
    return sfx::rms(part);
}

struct TailCase {
    const char* name;
    sfx::Instrument instrument;
    double beat;        // where the only note starts; the loop is 8 beats (4 s)
    double reverbSend;  // 0: only the note itself can reach the start
};

void PrintTo(const TailCase& tail, std::ostream* out) { *out << tail.name; }

class Sfx_Arrangement : public testing::TestWithParam<TailCase> {};

TEST_P(Sfx_Arrangement, WhatRingsPastTheEndIsHeardAtTheStart) {
    const TailCase& tail = GetParam();
    sfx::Song song;
    song.bpm = 120.0;
    song.bars = 2;
    song.sampleRate = 22050;
    song.room = {0.5, 0.3, 1.0, 10.0};
    song.reverbReturn = tail.reverbSend > 0.0 ? 1.0 : 0.0;
    sfx::Track track;
    track.notes = {{tail.beat, 0.5, 60, 0.9}};
    track.instrument = tail.instrument;
    track.reverbSend = tail.reverbSend;
    track.timingJitterMs = 0.0;
    track.velocityJitter = 0.0;
    song.tracks = {track};

    const sfx::Sound loop = sfx::renderSong(song);
    ASSERT_EQ(loop.frames(), 4u * 22050u);
    const double start = rmsBetween(loop, 0.0, 0.2);
    EXPECT_GT(start, 1e-3) << "nothing of the tail reached the start";
    // Far from the note the loop is quiet: the sound at the start is the wrapped tail, not a stray copy.
    EXPECT_LT(rmsBetween(loop, 1.8, 2.2), start * 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, Sfx_Arrangement,
    testing::Values(TailCase{"note_release", sfx::band::pad(1200.0, 0.05, 0.9), 7.5, 0.0},
                    TailCase{"reverb_tail", sfx::band::kick(), 7.0, 1.0}),
    [](const testing::TestParamInfo<TailCase>& info) { return std::string(info.param.name); });

}  // namespace
