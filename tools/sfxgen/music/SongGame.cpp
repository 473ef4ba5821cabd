// The puzzle's normal music: C major at 108 BPM, cheerful but unhurried. A plucked melody over
// a soft pad, a marimba counter-line, round bass, soft kick and shaker; the second half adds
// gentle claps. The last bar sits on G so the loop falls back home to C.
#include "music/songs.hpp"

namespace sfx {

Song gameSong() {
    Song song;
    song.bpm = 108.0;
    song.bars = 16;
    song.swing = 0.12;
    song.seed = 1001;
    song.room = {0.78, 0.5, 1.0, 20.0};
    song.reverbReturn = 0.32;

    const auto chords = parseChords(
        "c4+e4+g4 b3+d4+g4 c4+e4+a4 c4+f4+a4 c4+e4+g4 b3+d4+g4 c4+f4+a4 b3+d4+g4 "
        "c4+f4+a4 b3+d4+g4 b3+e4+g4 c4+e4+a4 d4+f4+a4 b3+d4+g4 c4+f4+a4 b3+d4+g4");
    const int roots[] = {48, 47, 45, 41, 48, 43, 41, 43, 41, 43, 40, 45, 38, 43, 41, 43};  // C3 .. A2

    const Part melody = parseLine(
        "e5/1 g5/.5 e5/.5 d5/.5 c5/.5 d5/1 "
        "d5/1.5 b4/.5 g4/1 r/1 "
        "c5/1 e5/.5 a5/.5 g5/1 e5/1 "
        "f5/1.5 e5/.5 c5/1 r/1 "
        "e5/.5 g5/.5 c6/1! b5/.5 g5/.5 e5/1 "
        "d5/1 g5/1 b5/1 a5/.5 g5/.5 "
        "a5/1.5 g5/.5 f5/.5 e5/.5 c5/1 "
        "d5/2 r/1 g4/.5~ b4/.5~ "
        "c5/1 a4/.5 c5/.5 f5/1 e5/1 "
        "d5/1 b4/.5 d5/.5 g5/2 "
        "e5/.5 g5/.5 b5/1! g5/1 e5/1 "
        "a5/1.5 g5/.5 e5/1 c5/1 "
        "d5/.5 f5/.5 a5/1 f5/.5 d5/.5 a4/1 "
        "b4/1 d5/1 g5/1.5 f5/.5 "
        "e5/1 c5/1 a4/1 c5/1 "
        "d5/3 r/1");

    Part bass;
    for (int bar = 0; bar < 16; ++bar) {
        const double at = bar * 4.0;
        const int root = roots[bar];
        bass.push_back({at, 1.5, root, 0.85});
        bass.push_back({at + 1.5, 0.5, root, 0.6});
        bass.push_back({at + 2.0, 1.0, root + 7, 0.7});
        bass.push_back({at + 3.0, 1.0, root, 0.65});
    }

    const Part bells = parseLine("g6/16~ g6/16~ c7/16~ a6/16~");

    song.tracks = {
        {sustain(chords, 4.0, 0.7), band::pad(1300.0, 0.35, 0.9), 0.3, 0.0, 0.5, 0.5, 0.0, 0.04},
        {melody, band::pluck(0.5, 1.6), 1.6, 0.12, 0.0, 0.35, 5.0, 0.08},
        {arpeggio(chords, 4.0, {0, -1, 2, 1, -1, 2, 1, 2}, 0.5, 0.45, 12), band::marimba(0.35, 0.8), 0.2,
         -0.35, 0.2, 0.3, 6.0, 0.1},
        {bass, band::bass(), 0.55, 0.0, 0.0, 0.0, 3.0, 0.05},
        {bells, band::musicBox(), 0.35, 0.3, 0.2, 0.6, 0.0, 0.0},
        {rhythm("X.......x.......", 0.25, 16), band::kick(), 0.5, 0.0, 0.0, 0.0, 2.0, 0.04},
        {rhythm("o.x.o.x.o.x.o.x.", 0.25, 16), band::shaker(), 0.25, 0.3, 0.0, 0.1, 6.0, 0.1},
        {rhythm("....x.......x...", 0.25, 8, 32.0), band::clap(), 0.45, -0.1, 0.0, 0.35, 4.0, 0.08},
    };
    return song;
}

}  // namespace sfx
