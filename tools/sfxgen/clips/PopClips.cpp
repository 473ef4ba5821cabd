// Pop-it sounds: one soft dimple pop and seven normal pops tuned to a pentatonic scale, so a
// finger sliding across a row plays a little tune instead of noise.
#include <string>
#include <vector>

#include "clips/canvas.hpp"
#include "clips/catalogue.hpp"
#include "instruments/blip.hpp"
#include "instruments/percussion.hpp"
#include "synth/filter.hpp"
#include "synth/noise.hpp"
#include "synth/pitch.hpp"

namespace sfx {
namespace {

constexpr int kRate = kEffectRate;

// The snap of the silicone: a few milliseconds of muffled noise.
Samples snap(double brightnessHz, std::uint64_t seed) {
    Samples burst = whiteNoise(framesFor(0.006, kRate), seed);
    Biquad tone;
    tone.setLowpass(brightnessHz, 0.7, kRate);
    for (std::size_t i = 0; i < burst.size(); ++i) {
        const double fall = 1.0 - static_cast<double>(i) / static_cast<double>(burst.size());
        burst[i] = static_cast<float>(tone.process(burst[i]) * fall * fall);
    }
    return burst;
}

// A pressed bubble: the snap, the hollow cavity "pok" rising to its pitch, a membrane tick.
Sound pop(double hz, double ring, std::uint64_t seed) {
    Blip cavity;
    cavity.startHz = hz * 0.7;
    cavity.endHz = hz;
    cavity.glideTau = 0.008;
    cavity.seconds = 0.16;
    cavity.attack = 0.0015;
    cavity.decayTau = ring;
    cavity.second = 0.25;
    cavity.third = 0.08;
    return Canvas()
        .add(snap(2500.0, seed), 0.0, 0.5)
        .add(blip(cavity, kRate), 0.0)
        .add(woodTick(hz * 2.3, 0.25, 0.006, kRate), 0.0)
        .room(0.15, 0.08, 0.06)
        .sound();
}

// The soft dimple: lower, falling and muffled, like pressing a cushion.
Sound softPop() {
    Blip dimple;
    dimple.startHz = 360.0;
    dimple.endHz = 200.0;
    dimple.glideTau = 0.015;
    dimple.seconds = 0.12;
    dimple.attack = 0.003;
    dimple.decayTau = 0.03;
    dimple.second = 0.1;
    return Canvas().add(snap(900.0, 401), 0.0, 0.3).add(blip(dimple, kRate), 0.0).sound();
}

}  // namespace

std::vector<ClipRecipe> popClips() {
    std::vector<ClipRecipe> clips;
    clips.push_back({"pop_soft.wav", "`PopitGame.popClips[0]`: the soft pop of simple-dimple toys",
                     ClipKind::Effect, softPop});
    const char* scale[] = {"a4", "c5", "d5", "e5", "g5", "a5", "c6"};
    for (int i = 0; i < 7; ++i) {
        const double hz = noteHz(scale[i]);
        const double ring = 0.03 + 0.004 * (i % 3);  // a little variety in how hollow each sounds
        const auto seed = static_cast<std::uint64_t>(410 + i);
        clips.push_back({"pop_" + std::to_string(i + 1) + ".wav",
                         "`PopitGame.popClips[" + std::to_string(i + 1) + "]`: a bubble is pressed",
                         ClipKind::Effect, [hz, ring, seed] { return pop(hz, ring, seed); }});
    }
    return clips;
}

}  // namespace sfx
