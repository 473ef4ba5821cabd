// Arrangement: tracks of notes played by instruments, mixed into a stereo loop whose tails
// (notes and reverb) wrap round to the start, so the loop plays on without a seam.
#pragma once

#include <cstdint>
#include <vector>

#include "music/band.hpp"
#include "music/score.hpp"
#include "synth/reverb.hpp"
#include "synth/sound.hpp"

namespace sfx {

struct Track {
    Part notes;
    Instrument instrument;
    double gain = 1.0;
    double pan = 0.0;          // -1 left .. 1 right
    double panSpread = 0.0;    // notes fan out around `pan` by pitch, for wide chords
    double reverbSend = 0.2;
    double timingJitterMs = 6.0;   // a human player is never exactly on the grid
    double velocityJitter = 0.08;
};

struct Song {
    double bpm = 100.0;
    int bars = 16;
    int beatsPerBar = 4;
    int sampleRate = 22050;
    double swing = 0.0;  // 0 straight .. 1 full triplet feel on off-beat eighths
    std::vector<Track> tracks;
    RoomSettings room;
    double reverbReturn = 0.35;
    std::uint64_t seed = 1;
};

[[nodiscard]] double loopSeconds(const Song& song);

// The mixed loop, exactly loopSeconds long, not yet mastered.
[[nodiscard]] Sound renderSong(const Song& song);

}  // namespace sfx
