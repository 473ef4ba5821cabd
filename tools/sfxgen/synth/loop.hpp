// Loop processing: runs a stateful effect (reverb, filter, limiter) as if the sound repeated
// forever, so the effect's tail from the end is already present at the start.
#pragma once

#include <functional>

#include "synth/sound.hpp"

namespace sfx {

// Processes three copies end to end and keeps the middle one: it starts with the state the
// effect has after one full pass and ends with the context of the following pass.
void applyAsLoop(Sound& loop, const std::function<void(Sound&)>& effect);

}  // namespace sfx
