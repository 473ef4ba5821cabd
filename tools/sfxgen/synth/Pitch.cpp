// Note-name parsing for recipes and scores.
#include "synth/pitch.hpp"

#include <cctype>

namespace sfx {

// Turns a name such as "eb4" into a MIDI number by reading letter, accidentals and octave in turn,
// returning -1 for text that does not fit. Here e is 4, the flat makes it 3, and (4 + 1) * 12 + 3
// is 63.
int noteToMidi(std::string_view name) {
    if (name.empty()) return -1;
    static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (letter < 'a' || letter > 'g') return -1;
    int semitone = kLetterSemitones[letter - 'a'];
    std::size_t at = 1;
    // The letter is already consumed, so in "bb3" only the second b is a flat.
    for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at)
        semitone += name[at] == '#' ? 1 : -1;
    if (at >= name.size()) return -1;
    bool negative = false;
    if (name[at] == '-') {
        negative = true;
        ++at;
    }
    int octave = 0;
    bool digits = false;
    for (; at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])); ++at) {
        octave = octave * 10 + (name[at] - '0');
        digits = true;
    }
    if (!digits || at != name.size()) return -1;
    if (negative) octave = -octave;
    return (octave + 1) * 12 + semitone;
}

}  // namespace sfx
