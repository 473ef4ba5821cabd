// Source-filter singing: the pitch glides into each note (portamento), vibrato eases in, and a
// little breath noise keeps the vowel from sounding like a buzzer.
#include "instruments/formant_voice.hpp"

#include <cmath>

#include "synth/envelope.hpp"
#include "synth/filter.hpp"
#include "synth/oscillator.hpp"
#include "synth/pitch.hpp"
#include "synth/random.hpp"

namespace sfx {

// Sings a list of notes as one continuous line: a saw and a little noise feed three parallel
// band-pass filters whose centres move from each note's first vowel to its second. The oscillator,
// the filters and the gliding pitch keep their state across notes, so only the whole phrase has an
// attack and a release.
Samples sing(const std::vector<SungNote>& notes, std::uint64_t seed, int sampleRate) {
    double total = 0.0;
    for (const auto& note : notes) total += note.seconds;
    constexpr double kRelease = 0.08;
    Samples out(framesFor(total + kRelease, sampleRate));
    Random random(seed);
    Oscillator glottis(Waveform::Saw, sampleRate);
    OnePole tilt;  // real voices lose about 12 dB per octave; the saw has 6, this adds the rest
    tilt.setLowpass(900.0, sampleRate);
    Biquad formants[3];
    const double gains[3] = {1.0, 0.55, 0.3};
    const double bandwidths[3] = {90.0, 110.0, 160.0};
    // Starting a semitone below the first note makes the voice scoop up into it.
    double midi = notes.empty() ? 60.0 : notes.front().midi - 1.0;
    std::size_t noteIndex = 0;
    double noteStart = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The last note is never left, so it also carries the release tail.
        while (noteIndex + 1 < notes.size() && t >= noteStart + notes[noteIndex].seconds) {
            noteStart += notes[noteIndex].seconds;
            ++noteIndex;
        }
        const SungNote& note = notes[noteIndex];
        const double within = std::fmin(1.0, (t - noteStart) / note.seconds);
        // One-pole glide with a 30 ms time constant: about 63 % of the remaining interval is
        // covered in that time, at any sample rate.
        midi += (note.midi - midi) * (1.0 - std::exp(-1.0 / (0.03 * sampleRate)));
        const double vibrato = 0.25 * smoothRamp(t - noteStart, 0.2) * std::sin(kTwoPi * 5.5 * t);
        // Filter coefficients are refreshed every 32 samples to save work; sample 0 qualifies, so
        // they are set before first use.
        if (i % 32 == 0) {
            const double blend = smoothRamp(within, 0.6);
            const double centres[3] = {note.from.f1 + (note.to.f1 - note.from.f1) * blend,
                                       note.from.f2 + (note.to.f2 - note.from.f2) * blend,
                                       note.from.f3 + (note.to.f3 - note.from.f3) * blend};
            for (int f = 0; f < 3; ++f)
                formants[f].setBandpass(centres[f], centres[f] / bandwidths[f], sampleRate);
        }
        const double source =
            tilt.process(glottis.next(midiToHz(midi + vibrato))) * 3.0 + 0.04 * random.bipolar();
        double voiced = 0.0;
        for (int f = 0; f < 3; ++f) voiced += gains[f] * formants[f].process(static_cast<float>(source));
        const double envelope = adsr(t, total, 0.03, 0.2, 0.85, kRelease);
        out[i] = static_cast<float>(voiced * envelope);
    }
    return out;
}

}  // namespace sfx
