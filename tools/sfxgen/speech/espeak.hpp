// Speech: runs Debian's espeak-ng (without a shell, arguments as a vector) to say a word into a
// temporary WAV file and reads it back.
#pragma once

#include <optional>
#include <string>

#include "synth/sound.hpp"

namespace sfx {

struct SpeechRequest {
    std::string text;
    std::string voice = "en-us+f3";
    int pitch = 60;      // espeak's 0..99 scale
    int wordsPerMinute = 135;
};

// Nothing when espeak-ng is not installed or fails; the caller falls back to a synth voice.
[[nodiscard]] std::optional<Sound> speak(const SpeechRequest& request);

}  // namespace sfx
