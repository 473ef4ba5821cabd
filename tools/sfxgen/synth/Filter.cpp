// Biquad coefficients after R. Bristow-Johnson's cookbook; transposed direct form II in double.
#include "synth/filter.hpp"

#include <cmath>

#include "synth/pitch.hpp"

namespace sfx {
namespace {

// Turns frequencies, Q and gain into recursive filter coefficients, then filters one sample per
// process() call. The Biquad setters all end in set(), while OnePole keeps a single coefficient
// and a mode flag. Setters leave the running state alone, so a filter can be retuned mid-signal,
// but each signal needs its own instance. Frequencies pass through clampHz(), which holds them
// between 1 Hz and just under Nyquist: 30000 Hz at a 48000 rate becomes 23520.
double clampHz(double hz, int sampleRate) {
    const double nyquistGuard = 0.49 * sampleRate;
    return std::fmin(std::fmax(hz, 1.0), nyquistGuard);
}

}  // namespace

// Dividing by a0 here spares process() that division on each sample.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::setLowpass(double hz, double q, int sampleRate) {
    const double w = kTwoPi * clampHz(hz, sampleRate) / sampleRate;
    // A higher q gives a smaller alpha and a sharper resonance; q must not be zero.
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::setHighpass(double hz, double q, int sampleRate) {
    const double w = kTwoPi * clampHz(hz, sampleRate) / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

// The numerator uses alpha itself, so the gain at the centre is 1 whatever the q.
void Biquad::setBandpass(double hz, double q, int sampleRate) {
    const double w = kTwoPi * clampHz(hz, sampleRate) / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::setPeak(double hz, double q, double gainDb, int sampleRate) {
    // Divides by 40, not 20, because `a` acts in both numerator and denominator and the gain at
    // the centre is a squared: 6 dB gives a = 1.41 and a gain of about 2.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w = kTwoPi * clampHz(hz, sampleRate) / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set(1.0 + alpha * a, -2.0 * c, 1.0 - alpha * a, 1.0 + alpha / a, -2.0 * c, 1.0 - alpha / a);
}

void Biquad::setHighShelf(double hz, double gainDb, int sampleRate) {
    // The gain is again a squared, reached at the top of the spectrum, while the lowest
    // frequencies keep a gain of 1.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w = kTwoPi * clampHz(hz, sampleRate) / sampleRate;
    const double c = std::cos(w);
    const double alpha = std::sin(w) / 2.0 * std::sqrt(2.0);  // shelf slope 1
    const double root = 2.0 * std::sqrt(a) * alpha;
    set(a * ((a + 1.0) + (a - 1.0) * c + root), -2.0 * a * ((a - 1.0) + (a + 1.0) * c),
        a * ((a + 1.0) + (a - 1.0) * c - root), (a + 1.0) - (a - 1.0) * c + root,
        2.0 * ((a - 1.0) - (a + 1.0) * c), (a + 1.0) - (a - 1.0) * c - root);
}

float Biquad::process(float x) {
    const double in = x;
    const double out = b0_ * in + z1_;
    // z1_ needs the previous z2_, so it must be updated before z2_ is overwritten.
    z1_ = b1_ * in - a1_ * out + z2_;
    z2_ = b2_ * in - a2_ * out;
    return static_cast<float>(out);
}

void OnePole::setLowpass(double hz, int sampleRate) {
    // Share of the old state kept per sample; lower frequencies bring it closer to 1 and smooth
    // more.
    coefficient_ = std::exp(-kTwoPi * clampHz(hz, sampleRate) / sampleRate);
    highpass_ = false;
}

void OnePole::setHighpass(double hz, int sampleRate) {
    coefficient_ = std::exp(-kTwoPi * clampHz(hz, sampleRate) / sampleRate);
    highpass_ = true;
}

float OnePole::process(float x) {
    state_ = (1.0 - coefficient_) * x + coefficient_ * state_;
    // The highpass is the input minus its lowpass, so both modes run the same recursion.
    return static_cast<float>(highpass_ ? x - state_ : state_);
}

}  // namespace sfx
