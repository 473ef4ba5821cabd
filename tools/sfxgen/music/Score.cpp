// Score parsing and pattern builders.
#include "music/score.hpp"

#include <stdexcept>
#include <string>

#include "synth/pitch.hpp"

namespace sfx {
namespace {

// Turns compact text into lists of timed notes. split breaks a line into tokens and a chord into
// note names; parseLine and parseChords build on it, and sustain and arpeggio spread the parsed
// chords over time. rhythm reads a drum grid instead. Positions and lengths are in beats, and
// malformed notes raise std::invalid_argument. The pieces split returns are views into the
// caller's text, so that text must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(separator, start);
        const std::string_view piece =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Dropping empty pieces lets lines end in a space or hold double spaces, and parseLine
        // relies on it when it calls back() on a token.
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

Chord parseChord(std::string_view text) {
    Chord chord;
    for (auto name : split(text, '+')) {
        const int midi = noteToMidi(name);
        if (midi < 0) throw std::invalid_argument("not a note: " + std::string(name));
        chord.push_back(midi);
    }
    return chord;
}

}  // namespace

Part parseLine(std::string_view text, double startBeat) {
    Part part;
    double beat = startBeat;
    for (auto token : split(text, ' ')) {
        double velocity = 0.8;
        if (token.back() == '!') velocity = 1.0;
        if (token.back() == '~') velocity = 0.55;
        // The accent mark must go before the length is read: "b4/.5~" becomes "b4/.5" with
        // velocity 0.55.
        if (token.back() == '!' || token.back() == '~') token.remove_suffix(1);
        const std::size_t slash = token.find('/');
        if (slash == std::string_view::npos)
            throw std::invalid_argument("no length in: " + std::string(token));
        const double beats = std::stod(std::string(token.substr(slash + 1)));
        const std::string_view notes = token.substr(0, slash);
        // Chord notes share one start, length and velocity. A rest adds no note, but the beat
        // still advances below.
        if (notes != "r")
            for (int midi : parseChord(notes)) part.push_back({beat, beats, midi, velocity});
        beat += beats;
    }
    return part;
}

std::vector<Chord> parseChords(std::string_view text) {
    std::vector<Chord> chords;
    for (auto token : split(text, ' ')) chords.push_back(parseChord(token));
    return chords;
}

Part sustain(const std::vector<Chord>& chords, double chordBeats, double velocity) {
    Part part;
    for (std::size_t c = 0; c < chords.size(); ++c)
        for (int midi : chords[c])
            part.push_back({static_cast<double>(c) * chordBeats, chordBeats, midi, velocity});
    return part;
}

Part arpeggio(const std::vector<Chord>& chords, double chordBeats, const std::vector<int>& pattern,
              double stepBeats, double velocity, int transpose) {
    Part part;
    // Adding 0.5 before truncating rounds to the nearest step count, so a quotient just under 8
    // still gives 8.
    const auto steps = static_cast<int>(chordBeats / stepBeats + 0.5);
    for (std::size_t c = 0; c < chords.size(); ++c)
        for (int s = 0; s < steps; ++s) {
            // The pattern restarts with each chord and repeats if it is shorter than the chord. It
            // must not be empty, as its size is the divisor.
            const int index = pattern[static_cast<std::size_t>(s) % pattern.size()];
            // A negative index is a rest.
            if (index < 0 || chords[c].empty()) continue;
            // Indices past the top of the chord wrap round: 3 on a triad picks its first note
            // again, in the same octave.
            const int midi = chords[c][static_cast<std::size_t>(index) % chords[c].size()] + transpose;
            part.push_back({static_cast<double>(c) * chordBeats + s * stepBeats, stepBeats, midi, velocity});
        }
    return part;
}

Part rhythm(std::string_view grid, double stepBeats, int bars, double startBeat) {
    Part part;
    // The grid is one bar, so its length sets the bar: 16 steps of 0.25 make 4 beats.
    const double barBeats = static_cast<double>(grid.size()) * stepBeats;
    for (int bar = 0; bar < bars; ++bar)
        for (std::size_t step = 0; step < grid.size(); ++step) {
            double velocity = 0.0;
            switch (grid[step]) {
                case 'X':
                    velocity = 1.0;
                    break;
                case 'x':
                    velocity = 0.75;
                    break;
                case 'o':
                    velocity = 0.45;
                    break;
                default:
                    // This continues the step loop, so any other character is a silent step.
                    continue;
            }
            // The drum instruments ignore the pitch 60, though renderSong still uses it for the
            // pan spread. Step 4 of bar 0 with a start of 32 lands on beat 33.
            part.push_back({startBeat + bar * barBeats + static_cast<double>(step) * stepBeats, stepBeats, 60,
                            velocity});
        }
    return part;
}

Part between(const Part& part, double fromBeat, double toBeat) {
    Part selected;
    for (const auto& note : part)
        if (note.beat >= fromBeat && note.beat < toBeat) selected.push_back(note);
    return selected;
}

}  // namespace sfx
