// Mastering: the last steps every clip goes through, so levels and edges are the same across
// the whole set: DC removal, a gentle limiter, peak normalisation and click-free edges
// (effects) or loop-aware processing (music).
#pragma once

#include "synth/sound.hpp"

namespace sfx {

[[nodiscard]] Sound finishEffect(Sound raw);
[[nodiscard]] Sound finishMusic(Sound loop);

}  // namespace sfx
