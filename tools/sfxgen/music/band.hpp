// Band: the music's instruments, each turning a score note into a rendered voice.
#pragma once

#include <cstdint>
#include <functional>

#include "music/score.hpp"
#include "synth/sound.hpp"

namespace sfx {

using Instrument = std::function<Samples(const NoteEvent& note, double secondsPerBeat, std::uint64_t seed, int sampleRate)>;

namespace band {
[[nodiscard]] Instrument pluck(double brightness, double ring);
[[nodiscard]] Instrument pluckBass();
[[nodiscard]] Instrument marimba(double hardness, double decay);
[[nodiscard]] Instrument musicBox();
[[nodiscard]] Instrument pad(double cutoffHz, double attack, double release);
[[nodiscard]] Instrument bass();
[[nodiscard]] Instrument kick();
[[nodiscard]] Instrument shaker();
[[nodiscard]] Instrument hat();
[[nodiscard]] Instrument clap();
[[nodiscard]] Instrument tick(double hz);
}  // namespace band

}  // namespace sfx
