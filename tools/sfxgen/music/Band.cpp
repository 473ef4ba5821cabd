// Instruments for the music. Sustaining voices are damped at the end of their written length
// (plus a short release) so melodies stay legato without smearing into each other.
#include "music/band.hpp"

#include <algorithm>

#include "instruments/bass.hpp"
#include "instruments/bells.hpp"
#include "instruments/marimba.hpp"
#include "instruments/pad.hpp"
#include "instruments/percussion.hpp"
#include "instruments/pluck.hpp"
#include "synth/envelope.hpp"
#include "synth/pitch.hpp"

namespace sfx::band {
namespace {

// Fades `voice` out over `release` seconds starting at `at` seconds, and cuts it there.
void damp(Samples& voice, double at, double release, int sampleRate) {
    // Taking the minimum means a voice is only ever shortened: one that ends before the fade is
    // over keeps its own length.
    const std::size_t end = std::min(voice.size(), framesFor(at + release, sampleRate));
    voice.resize(end);
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        if (t > at) voice[i] *= static_cast<float>(1.0 - smoothRamp(t - at, release));
    }
}

}  // namespace

Instrument pluck(double brightness, double ring) {
    // The settings are captured by value because the returned instrument outlives this call; the
    // same holds for the other factories with parameters.
    return [=](const NoteEvent& note, double secondsPerBeat, std::uint64_t seed, int sampleRate) {
        const double length = note.beats * secondsPerBeat;
        StringNote string;
        string.hz = midiToHz(note.midi);
        string.velocity = note.velocity;
        string.brightness = brightness;
        string.ring = ring;
        // The 0.3 s of extra string is exactly what the damping below needs: it starts 0.05 s
        // after the written end and lasts 0.25 s.
        string.seconds = length + 0.3;
        string.seed = seed;
        Samples voice = pluckedString(string, sampleRate);
        damp(voice, length + 0.05, 0.25, sampleRate);
        return voice;
    };
}

Instrument pluckBass() {
    return [](const NoteEvent& note, double secondsPerBeat, std::uint64_t seed, int sampleRate) {
        const double length = note.beats * secondsPerBeat;
        StringNote string;
        string.hz = midiToHz(note.midi);
        string.velocity = note.velocity;
        string.brightness = 0.25;
        string.ring = 1.2;
        string.seconds = length + 0.1;
        string.seed = seed;
        Samples voice = pluckedString(string, sampleRate);
        // Damping starts before the written end to keep repeated notes apart. A 0.45-beat note at
        // 124 BPM lasts about 0.218 s, so it fades from 0.174 s to 0.254 s, while the next eighth
        // starts at 0.242 s.
        damp(voice, length * 0.8, 0.08, sampleRate);
        return voice;
    };
}

Instrument marimba(double hardness, double decay) {
    return [=](const NoteEvent& note, double, std::uint64_t seed, int sampleRate) {
        MalletNote mallet;
        mallet.hz = midiToHz(note.midi);
        mallet.velocity = note.velocity;
        mallet.hardness = hardness;
        mallet.decay = decay;
        // The bar rings for a fixed time whatever the note's written length; the damping covers
        // the last 0.2 s, so a change here must be matched there.
        mallet.seconds = 1.6;
        mallet.seed = seed;
        Samples voice = sfx::marimba(mallet, sampleRate);
        damp(voice, 1.4, 0.2, sampleRate);
        return voice;
    };
}

Instrument musicBox() {
    return [](const NoteEvent& note, double secondsPerBeat, std::uint64_t, int sampleRate) {
        // The tone rings 0.6 s past the written end, and the 0.8 s floor takes over for notes
        // shorter than 0.2 s. The seed is ignored, so equal notes at equal velocity get the same
        // arguments.
        const double length = std::max(0.8, note.beats * secondsPerBeat + 0.6);
        // The sfx:: prefix is needed because the factory of the same name in this namespace hides
        // the renderer; shaker and clap need it too.
        Samples voice = sfx::musicBox(midiToHz(note.midi), length, note.velocity, sampleRate);
        damp(voice, length - 0.2, 0.2, sampleRate);
        return voice;
    };
}

Instrument pad(double cutoffHz, double attack, double release) {
    return [=](const NoteEvent& note, double secondsPerBeat, std::uint64_t seed, int sampleRate) {
        PadNote pad;
        pad.hz = midiToHz(note.midi);
        pad.gate = note.beats * secondsPerBeat;
        pad.attack = attack;
        pad.release = release;
        pad.cutoffHz = cutoffHz;
        pad.seed = seed;
        Samples voice = padNote(pad, sampleRate);
        // PadNote has no velocity field, so loudness is applied to the finished samples. No
        // damping is needed, as the rendered length already ends with the release.
        for (auto& sample : voice) sample *= static_cast<float>(note.velocity);
        return voice;
    };
}

Instrument bass() {
    return [](const NoteEvent& note, double secondsPerBeat, std::uint64_t, int sampleRate) {
        // The gate closes at 92% of the written length and softBass adds 0.1 s of release, so a
        // note of 0.833 s ends at about 0.867 s.
        return softBass(midiToHz(note.midi), note.beats * secondsPerBeat * 0.92, note.velocity, sampleRate);
    };
}

Instrument kick() {
    return [](const NoteEvent& note, double, std::uint64_t, int sampleRate) {
        // Pitch and written length are ignored, as in the other drums; only velocity shapes the
        // hit.
        return softKick(note.velocity, sampleRate);
    };
}

Instrument shaker() {
    return [](const NoteEvent& note, double, std::uint64_t seed, int sampleRate) {
        // The per-note seed reaches the noise, so hits of equal velocity need not be identical.
        return sfx::shaker(note.velocity, seed, sampleRate);
    };
}

Instrument hat() {
    return [](const NoteEvent& note, double, std::uint64_t seed, int sampleRate) {
        return closedHat(note.velocity, seed, sampleRate);
    };
}

Instrument clap() {
    return [](const NoteEvent& note, double, std::uint64_t seed, int sampleRate) {
        return sfx::clap(note.velocity, 1300.0, seed, sampleRate);
    };
}

Instrument tick(double hz) {
    return [=](const NoteEvent& note, double, std::uint64_t, int sampleRate) {
        return woodTick(hz, note.velocity, 0.012, sampleRate);
    };
}

}  // namespace sfx::band
