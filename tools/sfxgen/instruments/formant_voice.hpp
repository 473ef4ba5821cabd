// Formant voice: a sung vowel from a glottal-like saw through three vowel resonances, gliding
// between vowels and notes; the fallback "cheer" when no speech synthesiser is installed.
#pragma once

#include <cstdint>
#include <vector>

#include "synth/sound.hpp"

namespace sfx {

struct Vowel {
    double f1, f2, f3;  // formant centres, Hz
};

namespace vowels {
inline constexpr Vowel ah{800.0, 1200.0, 2600.0};
inline constexpr Vowel eh{550.0, 1800.0, 2600.0};
inline constexpr Vowel ee{300.0, 2300.0, 3000.0};
inline constexpr Vowel oo{350.0, 850.0, 2400.0};
inline constexpr Vowel oh{500.0, 900.0, 2500.0};
}  // namespace vowels

struct SungNote {
    double midi = 67.0;
    double seconds = 0.3;
    Vowel from = vowels::ah;
    Vowel to = vowels::ah;
};

[[nodiscard]] Samples sing(const std::vector<SungNote>& notes, std::uint64_t seed, int sampleRate);

}  // namespace sfx
