// Filters: a biquad (RBJ cookbook shapes) and a one-pole low/high-pass; coefficients may be
// re-set while running for sweeps, the state carries over.
#pragma once

namespace sfx {

class Biquad {
public:
    void setLowpass(double hz, double q, int sampleRate);
    void setHighpass(double hz, double q, int sampleRate);
    // Band-pass with 0 dB gain at the centre.
    void setBandpass(double hz, double q, int sampleRate);
    // Bell boost or cut of `gainDb` around `hz`.
    void setPeak(double hz, double q, double gainDb, int sampleRate);
    void setHighShelf(double hz, double gainDb, int sampleRate);

    float process(float x);
    void reset() { z1_ = z2_ = 0.0; }

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

class OnePole {
public:
    void setLowpass(double hz, int sampleRate);
    void setHighpass(double hz, int sampleRate);
    float process(float x);

private:
    double coefficient_ = 0.0;
    bool highpass_ = false;
    double state_ = 0.0;
};

}  // namespace sfx
