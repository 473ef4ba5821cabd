// Oscillator shapes; the polyBLEP correction removes most aliasing from the saw and square edges.
#include "synth/oscillator.hpp"

#include <cmath>

#include "synth/pitch.hpp"

namespace sfx {
namespace {

// Polynomial band-limited step residual for a discontinuity at phase 0, width one sample (dt).
double polyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform shape, int sampleRate, double startPhase)
    : shape_(shape), sampleRate_(sampleRate), phase_(startPhase - std::floor(startPhase)) {}

float Oscillator::next(double hz) {
    const double dt = std::fabs(hz) / sampleRate_;
    double value = 0.0;
    switch (shape_) {
        case Waveform::Sine:
            value = std::sin(kTwoPi * phase_);
            break;
        case Waveform::Triangle:
            value = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
            break;
        case Waveform::Saw:
            value = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
            break;
        case Waveform::Square: {
            double shifted = phase_ + 0.5;
            shifted -= std::floor(shifted);
            value = (phase_ < 0.5 ? 1.0 : -1.0) + polyBlep(phase_, dt) - polyBlep(shifted, dt);
            break;
        }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

}  // namespace sfx
