// Oscillator: a phase accumulator with sine, triangle and band-limited (polyBLEP) saw and square
// shapes; frequency may change every sample for glides and vibrato.
#pragma once

namespace sfx {

enum class Waveform { Sine, Triangle, Saw, Square };

class Oscillator {
public:
    Oscillator(Waveform shape, int sampleRate, double startPhase = 0.0);

    // One sample at `hz`; the phase advances afterwards.
    float next(double hz);
    [[nodiscard]] double phase() const { return phase_; }

private:
    Waveform shape_;
    double sampleRate_;
    double phase_;  // in cycles, [0, 1)
};

}  // namespace sfx
