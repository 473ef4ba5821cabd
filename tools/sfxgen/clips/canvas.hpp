// Canvas: a mono bus for composing an effect from voices placed at times in seconds.
#pragma once

#include "clips/clip.hpp"
#include "synth/sound.hpp"

namespace sfx {

class Canvas {
public:
    explicit Canvas(int sampleRate = kEffectRate) : sampleRate_(sampleRate) {}

    // Adds `voice` starting at `atSeconds`, scaled by `gain`.
    Canvas& add(const Samples& voice, double atSeconds, double gain = 1.0);
    // Runs every sample through `effect` (a filter's process, for example).
    template <typename Effect>
    Canvas& apply(Effect&& effect) {
        for (auto& sample : samples_) sample = effect(sample);
        return *this;
    }
    // Adds a room of the given size and wet level, with `tailSeconds` of extra length.
    Canvas& room(double size, double wet, double tailSeconds, double damping = 0.5);

    [[nodiscard]] int sampleRate() const { return sampleRate_; }
    [[nodiscard]] Samples& samples() { return samples_; }
    [[nodiscard]] Sound sound() const { return Sound::mono(sampleRate_, samples_); }

private:
    int sampleRate_;
    Samples samples_;
};

}  // namespace sfx
