// FM rendering with phase accumulators (not t * f) so vibrato stays smooth.
#include "synth/fm.hpp"

#include <algorithm>
#include <cmath>

#include "synth/envelope.hpp"
#include "synth/pitch.hpp"

namespace sfx {

// Renders one FM note: a sine modulator shifts the phase of a sine carrier, and percussive()
// shapes the loudness. The modulation index moves exponentially from indexStart towards indexEnd,
// so the timbre changes as the note rings.
Samples renderFm(const FmVoice& voice, int sampleRate) {
    Samples out(framesFor(voice.seconds, sampleRate));
    double carrierPhase = 0.0;
    double modulatorPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double hz = voice.hz;
        if (voice.vibratoCents != 0.0) {
            // Vibrato eases in so short notes stay straight.
            const double depth = voice.vibratoCents * smoothRamp(t, 0.25);
            // The swing is in cents, so it is even in pitch above and below the note.
            hz *= centsToRatio(depth * std::sin(kTwoPi * voice.vibratoHz * t));
        }
        const double index =
            voice.indexEnd + (voice.indexStart - voice.indexEnd) * std::exp(-t / voice.indexTau);
        const double value = std::sin(kTwoPi * carrierPhase + index * std::sin(kTwoPi * modulatorPhase));
        out[i] = static_cast<float>(value * percussive(t, voice.attack, voice.decayTau));
        carrierPhase += hz / sampleRate;
        // Uses the vibrato-bent hz too, so the ratio to the carrier holds.
        modulatorPhase += hz * voice.ratio / sampleRate;
        // Only whole cycles are removed, which keeps the phases small and precise.
        carrierPhase -= std::floor(carrierPhase);
        modulatorPhase -= std::floor(modulatorPhase);
    }
    // Ends at zero without a click; a 0.03 s note fades over 6 ms instead of 10.
    taper(out, std::min(0.01, 0.2 * voice.seconds), sampleRate);
    return out;
}

}  // namespace sfx
