// Pitch helpers: note names and MIDI numbers (A4 = 69 = 440 Hz) to frequency, cents and decibels to ratios.
#pragma once

#include <cmath>
#include <string_view>

namespace sfx {

[[nodiscard]] inline double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
[[nodiscard]] inline double centsToRatio(double cents) { return std::pow(2.0, cents / 1200.0); }
[[nodiscard]] inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Note names such as "c4", "f#5", "bb3" (octave 4 holds middle C = 60); -1 if not a note.
[[nodiscard]] int noteToMidi(std::string_view name);
[[nodiscard]] inline double noteHz(std::string_view name) { return midiToHz(noteToMidi(name)); }

inline constexpr double kTwoPi = 6.283185307179586476925286766559;
inline constexpr double kPi = 3.1415926535897932384626433832795;

}  // namespace sfx
