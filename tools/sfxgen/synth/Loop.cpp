// Three-copy loop processing; effects with tails shorter than the loop end up exactly periodic.
#include "synth/loop.hpp"

#include <algorithm>

namespace sfx {

// Runs an effect over three back-to-back copies of the loop and keeps the middle one, so tails
// from the first copy land where the loop restarts. The effect must keep the channels and at least
// two loop lengths in each.
void applyAsLoop(Sound& loop, const std::function<void(Sound&)>& effect) {
    const std::size_t length = loop.frames();
    if (length == 0) return;
    Sound tripled;
    tripled.sampleRate = loop.sampleRate;
    for (const auto& channel : loop.channels) {
        Samples copies;
        copies.reserve(length * 3);
        for (int i = 0; i < 3; ++i) copies.insert(copies.end(), channel.begin(), channel.end());
        tripled.channels.push_back(std::move(copies));
    }
    effect(tripled);
    for (std::size_t c = 0; c < loop.channels.size(); ++c) {
        // For a 100-frame loop this copies frames 100 to 199.
        const auto middle = tripled.channels[c].begin() + static_cast<long>(length);
        std::copy(middle, middle + static_cast<long>(length), loop.channels[c].begin());
    }
}

}  // namespace sfx
