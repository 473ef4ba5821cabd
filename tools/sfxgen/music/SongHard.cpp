// The hard-level music: A minor at 124 BPM. A pulsing plucked bass, a restless arpeggio, a
// marimba line that leans on the leading tone, tighter drums and a ticking block in the
// second half; the loop turns on an E chord, which pulls back into A minor.
#include "music/songs.hpp"

namespace sfx {

Song hardSong() {
    Song song;
    song.bpm = 124.0;
    song.bars = 16;
    song.seed = 2002;
    song.room = {0.7, 0.55, 1.0, 15.0};
    song.reverbReturn = 0.28;

    const auto chords = parseChords(
        "a3+c4+e4 a3+c4+f4 g3+c4+e4 g3+b3+d4 a3+c4+e4 a3+c4+f4 a3+d4+f4 g#3+b3+e4 "
        "a3+c4+e4 a3+c4+f4 g3+c4+e4 g3+b3+d4 a3+c4+f4 g3+b3+d4 a3+d4+f4 g#3+b3+e4");
    const int roots[] = {45, 41, 48, 43, 45, 41, 38, 40, 45, 41, 48, 43, 41, 43, 38, 40};  // A2 .. C3

    const Part melody = parseLine(
        "e5/1.5 e5/.5 d5/1 c5/1 "
        "c5/1.5 a4/.5 c5/1 d5/1 "
        "e5/1.5 g5/.5 e5/1 c5/1 "
        "d5/3 r/1 "
        "a5/1.5! g5/.5 e5/1 c5/1 "
        "f5/1.5 e5/.5 c5/1 a4/1 "
        "d5/1 f5/1 a5/1 f5/1 "
        "e5/2 g#5/2! "
        "a5/1! r/.5 a5/.5 g5/1 e5/1 "
        "f5/1 r/.5 f5/.5 e5/1 c5/1 "
        "e5/1 r/.5 e5/.5 d5/1 c5/1 "
        "b4/2 d5/2 "
        "c5/1 f5/1 a5/1.5 g5/.5 "
        "g5/1 d5/1 b4/1.5 d5/.5 "
        "f5/1 e5/1 d5/1 f5/1 "
        "e5/2 b4/1 g#4/1");

    Part bass;
    const int octaveJump[] = {0, 0, 12, 0, 0, 0, 12, 0};
    for (int bar = 0; bar < 16; ++bar)
        for (int step = 0; step < 8; ++step)
            bass.push_back(
                {bar * 4.0 + step * 0.5, 0.45, roots[bar] + octaveJump[step], step % 2 == 0 ? 0.9 : 0.65});

    song.tracks = {
        {sustain(chords, 4.0, 0.6), band::pad(900.0, 0.25, 0.7), 0.3, 0.0, 0.5, 0.45, 0.0, 0.04},
        {bass, band::pluckBass(), 0.6, 0.0, 0.0, 0.0, 2.0, 0.05},
        {arpeggio(chords, 4.0, {0, 1, 2, 1, 0, 1, 2, 1}, 0.5, 0.5, 12), band::pluck(0.6, 0.8), 0.8, -0.4, 0.0,
         0.25, 3.0, 0.1},
        {melody, band::marimba(0.5, 1.0), 0.3, 0.25, 0.0, 0.3, 4.0, 0.08},
        {rhythm("X.....x.X.......", 0.25, 16), band::kick(), 0.4, 0.0, 0.0, 0.0, 1.5, 0.04},
        {rhythm("x.o.x.o.x.o.x.oo", 0.25, 16), band::hat(), 0.35, 0.35, 0.0, 0.05, 3.0, 0.1},
        {rhythm("....X.......X...", 0.25, 16), band::clap(), 0.4, -0.1, 0.0, 0.3, 3.0, 0.06},
        {rhythm("..x...x...x...x.", 0.25, 8, 32.0), band::tick(2100.0), 0.2, -0.45, 0.0, 0.2, 2.0, 0.1},
    };
    return song;
}

}  // namespace sfx
