// The shell's music: F major at 84 BPM with seventh chords, dreamy and quiet. A music-box
// melody, soft marimba arpeggios, a warm pad and bass, and only a breath of shaker.
#include "music/songs.hpp"

namespace sfx {

Song menuSong() {
    Song song;
    song.bpm = 84.0;
    song.bars = 12;
    song.swing = 0.15;
    song.seed = 3003;
    song.room = {0.85, 0.45, 1.0, 25.0};
    song.reverbReturn = 0.4;

    const auto chords = parseChords(
        "f3+a3+c4+e4 f3+a3+c4+d4 f3+a3+bb3+d4 g3+c4+e4 "
        "f3+a3+c4+e4 g3+a3+c4+e4 f3+a3+bb3+d4 g3+c4+e4 "
        "f3+g3+bb3+d4 g3+a3+c4+e4 f3+a3+bb3+d4 g3+c4+e4");
    const int roots[] = {41, 38, 46, 48, 41, 45,
                         46, 48, 43, 45, 46, 48};  // F2 .. C3: phone speakers still carry them

    // Bar 8 is a suspended C resolving, written out over the plain chord list.
    Part pad = sustain(chords, 4.0, 0.65);
    std::erase_if(pad, [](const NoteEvent& note) { return note.beat == 28.0; });
    for (const auto& note : parseLine("f3+g3+c4/2 e3+g3+c4/2", 28.0))
        pad.push_back({note.beat, note.beats, note.midi, 0.65});

    const Part melody = parseLine(
        "c6/1.5 a5/.5 e6/2 "
        "d6/1.5 c6/.5 a5/2 "
        "bb5/1 d6/1 f6/1.5 e6/.5 "
        "c6/3 r/1 "
        "a5/1 c6/1 f6/2 "
        "e6/1.5 d6/.5 c6/2 "
        "d6/1 bb5/1 f5/2 "
        "g5/2 c6/1 e6/1 "
        "f6/1.5 d6/.5 bb5/2 "
        "e6/1.5 c6/.5 a5/2 "
        "d6/1 f6/1 e6/1 d6/1 "
        "c6/2 g5/2~");

    Part bass;
    for (int bar = 0; bar < 12; ++bar) {
        bass.push_back({bar * 4.0, 2.5, roots[bar], 0.8});
        bass.push_back({bar * 4.0 + 2.5, 1.5, roots[bar] + 7, 0.55});
    }

    song.tracks = {
        {pad, band::pad(1100.0, 0.6, 1.2), 0.3, 0.0, 0.6, 0.55, 0.0, 0.03},
        {melody, band::musicBox(), 0.45, 0.15, 0.0, 0.5, 6.0, 0.08},
        {arpeggio(chords, 4.0, {0, 1, 2, 3, 2, 1, 2, 1}, 0.5, 0.4, 12), band::marimba(0.2, 0.9), 0.2, -0.35,
         0.15, 0.35, 7.0, 0.1},
        {bass, band::bass(), 0.45, 0.0, 0.0, 0.0, 3.0, 0.04},
        {rhythm("X...............", 0.25, 12), band::kick(), 0.3, 0.0, 0.0, 0.0, 2.0, 0.04},
        {rhythm("..o...x...o...x.", 0.25, 12), band::shaker(), 0.25, 0.35, 0.0, 0.15, 7.0, 0.1},
    };
    return song;
}

}  // namespace sfx
