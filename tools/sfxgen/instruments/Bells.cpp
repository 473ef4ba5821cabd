// FM presets; decay times shorten with pitch so high notes do not ring on shrilly.
#include "instruments/bells.hpp"

#include <algorithm>
#include <cmath>

#include "synth/fm.hpp"
#include "synth/mixer.hpp"

namespace sfx {
namespace {

double ringFor(double hz, double atMiddleC) {
    return std::clamp(atMiddleC * std::sqrt(262.0 / hz), 0.08, 2.5);
}

}  // namespace

Samples chime(double hz, double seconds, double brightness, int sampleRate) {
    FmVoice voice;
    voice.hz = hz;
    voice.ratio = 3.5;
    // High chimes get less modulation: their upper sidebands would only add sizzle (and alias).
    voice.indexStart = (0.6 + 1.6 * brightness) * std::clamp(2000.0 / hz, 0.2, 1.0);
    voice.indexEnd = 0.15;
    voice.indexTau = 0.12;
    voice.attack = 0.0015;
    voice.decayTau = ringFor(hz, 0.9);
    voice.seconds = seconds;
    Samples out = renderFm(voice, sampleRate);
    // A pure octave partial makes the chime sing rather than clank.
    FmVoice octave = voice;
    octave.hz = hz * 2.0;
    octave.ratio = 1.0;
    octave.indexStart = 0.3;
    octave.indexEnd = 0.0;
    octave.decayTau = voice.decayTau * 0.5;
    mixInto(out, renderFm(octave, sampleRate), 0, 0.25f);
    applyGain(out, 0.8f);
    return out;
}

Samples musicBox(double hz, double seconds, double velocity, int sampleRate) {
    FmVoice body;
    body.hz = hz;
    body.ratio = 1.0;
    body.indexStart = 0.6 + 1.2 * velocity;
    body.indexEnd = 0.05;
    body.indexTau = 0.09;
    body.attack = 0.002;
    body.decayTau = ringFor(hz, 0.8);
    body.seconds = seconds;
    Samples out = renderFm(body, sampleRate);
    FmVoice tine;
    tine.hz = hz * 4.0;
    tine.ratio = 1.0;
    tine.indexStart = 0.4;
    tine.indexEnd = 0.0;
    tine.indexTau = 0.03;
    tine.attack = 0.001;
    tine.decayTau = 0.05;
    tine.seconds = std::min(seconds, 0.4);
    if (tine.hz < 0.45 * sampleRate)
        mixInto(out, renderFm(tine, sampleRate), 0, static_cast<float>(0.18 * velocity));
    applyGain(out, static_cast<float>(0.45 + 0.45 * velocity));
    return out;
}

Samples softKeys(double hz, double seconds, double velocity, int sampleRate) {
    FmVoice body;
    body.hz = hz;
    body.ratio = 1.0;
    body.indexStart = 0.9 * velocity + 0.3;
    body.indexEnd = 0.1;
    body.indexTau = 0.25;
    body.attack = 0.004;
    body.decayTau = ringFor(hz, 1.4);
    body.seconds = seconds;
    Samples out = renderFm(body, sampleRate);
    FmVoice bell = body;
    bell.ratio = 14.0;  // the classic tine: a far modulator that only colours the first moments
    bell.indexStart = 0.35 * velocity;
    bell.indexEnd = 0.0;
    bell.indexTau = 0.02;
    bell.decayTau = 0.25;
    mixInto(out, renderFm(bell, sampleRate), 0, 0.3f);
    applyGain(out, static_cast<float>(0.4 + 0.4 * velocity));
    return out;
}

}  // namespace sfx
