// Reverb: a Schroeder-Moorer network in the Freeverb layout (eight damped combs into four
// allpasses per side, the right side slightly longer for width). Returns the wet signal only.
#pragma once

#include <vector>

#include "synth/sound.hpp"

namespace sfx {

struct RoomSettings {
    double size = 0.7;      // 0..1, longer tail as it grows (about 0.5 s to 3 s)
    double damping = 0.4;   // 0..1, high frequencies die faster as it grows
    double width = 1.0;     // 0 mono .. 1 full stereo
    double preDelayMs = 12.0;
};

class Reverb {
public:
    Reverb(const RoomSettings& settings, int sampleRate);

    // One stereo frame in, one wet stereo frame out.
    void process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t cursor = 0;
        float store = 0.0f;
        float process(float x, float feedback, float damp);
    };
    struct Allpass {
        std::vector<float> buffer;
        std::size_t cursor = 0;
        float process(float x);
    };

    std::vector<Comb> combs_[2];
    std::vector<Allpass> allpasses_[2];
    std::vector<float> preDelay_;
    std::size_t preDelayCursor_ = 0;
    float feedback_;
    float damp_;
    float wet1_;
    float wet2_;
};

// A mono effect in a small room: returns dry + wet (the wet's two sides averaged), lengthened
// by `tailSeconds` so the tail is not cut.
[[nodiscard]] Samples withRoom(const Samples& dry, const RoomSettings& settings, double wet, double tailSeconds,
                               int sampleRate);

}  // namespace sfx
