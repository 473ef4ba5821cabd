// Score: notes in beats, written in a compact text form ("e5/1 g5/.5 r/.5 c4+e4+g4/4") or
// built from chord lists and rhythm grids.
#pragma once

#include <string_view>
#include <vector>

namespace sfx {

struct NoteEvent {
    double beat = 0.0;    // start, in beats from the loop's start
    double beats = 1.0;   // length
    int midi = 60;        // pitch; unpitched drums ignore it
    double velocity = 0.8;
};

using Part = std::vector<NoteEvent>;
using Chord = std::vector<int>;

// Space-separated tokens, one after another from `startBeat`: note names joined by '+' (a
// chord) or "r" (a rest), then '/' and the length in beats, then optionally '!' (accent) or
// '~' (soft). Throws std::invalid_argument on a malformed token.
[[nodiscard]] Part parseLine(std::string_view text, double startBeat = 0.0);

// Chords separated by spaces, notes joined by '+': "c4+e4+g4 b3+d4+g4".
[[nodiscard]] std::vector<Chord> parseChords(std::string_view text);

// One chord per `chordBeats`, held for its whole length.
[[nodiscard]] Part sustain(const std::vector<Chord>& chords, double chordBeats, double velocity);

// Broken chords: `pattern` indexes each chord's notes (-1 rests), one step every `stepBeats`.
[[nodiscard]] Part arpeggio(const std::vector<Chord>& chords, double chordBeats, const std::vector<int>& pattern,
                            double stepBeats, double velocity, int transpose = 0);

// A drum grid repeated for `bars`: 'X' accent, 'x' normal, 'o' soft, '.' nothing; each
// character is one step of `stepBeats`.
[[nodiscard]] Part rhythm(std::string_view grid, double stepBeats, int bars, double startBeat = 0.0);

// Notes of `part` whose start lies in [fromBeat, toBeat).
[[nodiscard]] Part between(const Part& part, double fromBeat, double toBeat);

}  // namespace sfx
