// Random start phases keep chords of several pads from beating in step; the filter opens a
// little with the attack and breathes slowly.
#include "instruments/pad.hpp"

#include <cmath>
#include <vector>

#include "synth/envelope.hpp"
#include "synth/filter.hpp"
#include "synth/oscillator.hpp"
#include "synth/pitch.hpp"
#include "synth/random.hpp"

namespace sfx {

// Renders a sustained note from detuned saws plus a sine at the note's own pitch, through a slowly
// moving low-pass and an envelope. Random draws are taken in a fixed order from one seed, so
// adding or moving a draw changes the sound of existing seeds.
Samples padNote(const PadNote& note, int sampleRate) {
    Samples out(framesFor(note.gate + note.release, sampleRate));
    Random random(note.seed);
    std::vector<Oscillator> saws;
    std::vector<double> ratios;
    for (int v = 0; v < note.voices; ++v) {
        saws.emplace_back(Waveform::Saw, sampleRate, random.uniform());
        // Spreads the voices evenly from -1 to 1: three voices get -1, 0 and 1 times detuneCents.
        // A single voice stays in tune and avoids dividing by zero.
        const double spread = note.voices == 1 ? 0.0 : (2.0 * v / (note.voices - 1) - 1.0);
        ratios.push_back(centsToRatio(spread * note.detuneCents));
    }
    Oscillator sub(Waveform::Sine, sampleRate, random.uniform());
    Biquad lowpass;
    const double wobble = random.uniform(0.15, 0.3);  // Hz, the filter's slow breathing
    const double wobblePhase = random.uniform();
    // Dividing by the voice count keeps the summed saws from growing as voices are added.
    const double gain = 0.5 / note.voices;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        if (i % 32 == 0) {
            const double opening = 0.7 + 0.3 * smoothRamp(t, note.attack * 1.5);
            const double breath = 1.0 + 0.12 * std::sin(kTwoPi * (wobble * t + wobblePhase));
            lowpass.setLowpass(note.cutoffHz * opening * breath, 0.65, sampleRate);
        }
        double sum = 0.0;
        for (std::size_t v = 0; v < saws.size(); ++v) sum += saws[v].next(note.hz * ratios[v]);
        sum = sum * gain + 0.25 * sub.next(note.hz);
        const double envelope = adsr(t, note.gate, note.attack, note.attack * 2.0, 0.85, note.release);
        out[i] = static_cast<float>(lowpass.process(static_cast<float>(sum)) * envelope);
    }
    return out;
}

}  // namespace sfx
