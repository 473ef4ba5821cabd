// WAV files: 16-bit PCM encoding of a Sound (interleaved, little-endian) and decoding of 16-bit
// PCM files, which is what espeak-ng writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "synth/sound.hpp"

namespace sfx {

// Samples are clamped to [-1, 1] and rounded to the nearest 16-bit step.
[[nodiscard]] std::vector<std::uint8_t> encodeWav(const Sound& sound);

// Accepts RIFF/WAVE with a PCM 16-bit "fmt " chunk; skips other chunks; nothing on error.
[[nodiscard]] std::optional<Sound> decodeWav(const std::vector<std::uint8_t>& bytes);

// Writes through a temporary file and a rename, so readers never see half a file.
bool writeWavFile(const std::filesystem::path& path, const Sound& sound);
[[nodiscard]] std::optional<Sound> readWavFile(const std::filesystem::path& path);

}  // namespace sfx
