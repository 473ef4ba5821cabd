// Result jingles: winning and losing a level, in the screw puzzle and in the nut puzzle.
#include <cmath>
#include <string_view>
#include <vector>

#include "clips/canvas.hpp"
#include "clips/catalogue.hpp"
#include "instruments/bass.hpp"
#include "instruments/bells.hpp"
#include "instruments/marimba.hpp"
#include "instruments/percussion.hpp"
#include "instruments/pluck.hpp"
#include "instruments/sparkle.hpp"
#include "synth/envelope.hpp"
#include "synth/filter.hpp"
#include "synth/fm.hpp"
#include "synth/pitch.hpp"

namespace sfx {
namespace {

// Layers the win and loss jingles from timed notes on a Canvas, at one rate shared by the notes,
// filters and finished sounds. Both wins go through winJingle, which hands back samples with the
// room already applied, so a caller can wrap them or lay more on top. Both losses step down three
// notes 0.2 s apart and land at 0.6 s on a sighNote that sags in pitch. Seeds are fixed numbers or
// hashes of note names, so they are the same on every run.
constexpr int kRate = kEffectRate;

// Hashes a note name so that each string gets its own repeatable seed. The cast to unsigned char
// stops a negative char from sign-extending into the high bits, and the multiplication wraps
// harmlessly in unsigned arithmetic.
std::uint64_t seedOf(std::string_view text) {
    std::uint64_t seed = 1469598103934665603ull;  // FNV-1a
    for (char c : text) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return seed;
}

// A win: a plucked run up the chord into a held chord with bells and glitter on top.
Samples winJingle(const std::vector<const char*>& run, const std::vector<const char*>& chord,
                  const char* bass, const char* top, std::uint64_t seed) {
    Canvas canvas;
    const double step = 0.075;
    for (std::size_t i = 0; i < run.size(); ++i) {
        StringNote string;
        string.hz = noteHz(run[i]);
        string.seconds = 0.4;
        string.ring = 0.7;
        string.brightness = 0.6;
        string.seed = seedOf(run[i]) + seed;
        canvas.add(pluckedString(string, kRate), step * static_cast<double>(i), 0.75);
        MalletNote mallet;
        mallet.hz = string.hz;
        mallet.seconds = 0.35;
        // Each mallet hits harder than the last: five notes climb from 0.5 to 0.82.
        mallet.velocity = 0.5 + 0.08 * static_cast<double>(i);
        canvas.add(marimba(mallet, kRate), step * static_cast<double>(i), 0.5);
    }
    // The chord lands one step after the last run note, so its time follows the run's length: five
    // notes give 0.375 s, four give 0.3 s.
    const double hit = step * static_cast<double>(run.size());
    for (const char* name : chord) {
        canvas.add(softKeys(noteHz(name), 0.85, 0.75, kRate), hit, 0.35);
        StringNote string;
        string.hz = noteHz(name);
        string.seconds = 0.85;
        string.ring = 0.9;
        // Tripling the hash gives a note found in both run and chord, such as "d5", a different
        // seed each time.
        string.seed = seedOf(name) * 3 + seed;
        canvas.add(pluckedString(string, kRate), hit + 0.01, 0.4);
    }
    canvas.add(softBass(noteHz(bass), 0.5, 0.8, kRate), hit, 0.55);
    canvas.add(softKick(0.5, kRate), hit, 0.5);
    canvas.add(chime(noteHz(top), 0.8, 0.5, kRate), hit, 0.3);
    SparkleShape glitter;
    glitter.seconds = 0.8;
    glitter.count = 14;
    glitter.seed = seed + 5;
    canvas.add(sparkle(glitter, kRate), hit + 0.04, 0.35);
    return canvas.room(0.55, 0.26, 0.35).samples();
}

Sound levelComplete() {
    // The rate given here must be the one winJingle rendered at, since bare samples do not carry
    // it.
    return Sound::mono(
        kRate, winJingle({"a4", "d5", "f#5", "a5", "d6"}, {"d5", "f#5", "a5", "d6"}, "d3", "a7", 201));
}

Sound nutCompletion() {
    Canvas canvas;
    // A run of four puts the chord at 4 * 0.075 = 0.3 s, where the claps below are placed by hand;
    // change the run or the step and they must move too.
    canvas.add(winJingle({"d5", "g5", "b5", "d6"}, {"g4", "b4", "d5", "g5"}, "g2", "d7", 211), 0.0);
    // Two soft claps on the chord make this one a touch more festive than the screw win.
    canvas.add(clap(0.5, 1400.0, 212, kRate), 0.3).add(clap(0.4, 1100.0, 213, kRate), 0.31);
    return canvas.sound();
}

// A soft muted-keys note that can sag in pitch at its end, like a sympathetic "aww".
Samples sighNote(double hz, double seconds, double sag, double vibratoCents) {
    FmVoice voice;
    voice.hz = hz;
    voice.ratio = 1.0;
    voice.indexStart = 1.4;
    voice.indexEnd = 0.5;
    voice.indexTau = 0.2;
    voice.attack = 0.015;
    voice.decayTau = seconds * 0.9;
    voice.seconds = seconds;
    voice.vibratoHz = 5.0;
    voice.vibratoCents = vibratoCents;
    Samples out = renderFm(voice, kRate);
    if (sag != 0.0) {
        // Read the tail progressively slower to bend it down by up to `sag` semitones.
        Samples bent(out.size(), 0.0f);
        double position = 0.0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(out.size());
            // The first 45% plays at normal speed, then the rate slides down: a sag of 0.8 ends
            // near 2^(-0.8/12), about 0.955.
            const double rate = std::pow(2.0, -sag * std::fmax(0.0, t - 0.45) / 0.55 / 12.0);
            const auto index = static_cast<std::size_t>(position);
            // Interpolation needs a following sample. A negative sag would read faster than it
            // writes and stop here early, leaving the rest of the zero-filled buffer silent.
            if (index + 1 >= out.size()) break;
            const double fraction = position - static_cast<double>(index);
            bent[i] = static_cast<float>(out[index] * (1.0 - fraction) + out[index + 1] * fraction);
            position += rate;
        }
        out.swap(bent);
        taper(out, 0.02, kRate);  // the bent read never reaches the voice's own faded end
    }
    return out;
}

// A loss: a slow, kind descent, muffled so it consoles rather than scolds.
Sound levelFail() {
    Canvas canvas;
    const char* notes[] = {"g4", "f#4", "f4"};
    for (int i = 0; i < 3; ++i) {
        canvas.add(sighNote(noteHz(notes[i]), 0.28, 0.0, 0.0), 0.2 * i, 0.6);
        MalletNote mallet;
        mallet.hz = noteHz(notes[i]) / 2.0;
        mallet.hardness = 0.1;
        mallet.seconds = 0.4;
        canvas.add(marimba(mallet, kRate), 0.2 * i, 0.4);
    }
    // Takes the fourth slot of the 0.2 s grid, one semitone below the last f4, and is the only
    // note here with sag and vibrato.
    canvas.add(sighNote(noteHz("e4"), 0.65, 0.8, 25.0), 0.6, 0.65);
    canvas.add(softBass(noteHz("c3"), 0.45, 0.6, kRate), 0.6, 0.4);
    // One filter serves the whole mix and keeps its state between samples, hence the capture by
    // reference. It comes before the room in the chain, so the room is fed the muffled sound.
    Biquad muffle;
    muffle.setLowpass(2400.0, 0.7, kRate);
    return canvas.apply([&](float x) { return muffle.process(x); }).room(0.5, 0.22, 0.2).sound();
}

Sound nutFailed() {
    Canvas canvas;
    const char* notes[] = {"e5", "c5", "a4"};
    for (int i = 0; i < 3; ++i) {
        MalletNote mallet;
        mallet.hz = noteHz(notes[i]);
        mallet.velocity = 0.6;
        mallet.hardness = 0.2;
        mallet.seconds = 0.5;
        canvas.add(marimba(mallet, kRate), 0.2 * i, 0.7);
        canvas.add(softKeys(noteHz(notes[i]), 0.4, 0.4, kRate), 0.2 * i, 0.3);
    }
    // Lands an octave below the last a4, with a milder sag than the screw loss: half a semitone
    // against 0.8.
    canvas.add(sighNote(noteHz("a3"), 0.6, 0.5, 20.0), 0.6, 0.55);
    canvas.add(thud(70.0, 0.5, 221, kRate), 0.6, 0.6);
    Biquad muffle;
    muffle.setLowpass(2600.0, 0.7, kRate);
    return canvas.apply([&](float x) { return muffle.process(x); }).room(0.5, 0.22, 0.2).sound();
}

}  // namespace

std::vector<ClipRecipe> resultClips() {
    return {
        {"level_complete.wav", "`completionSource` (`playLevelCompletion`): a screw level is won",
         ClipKind::Effect, levelComplete},
        {"level_fail.wav", "`failSource` (`playLevelFailed`): a screw level is lost", ClipKind::Effect,
         levelFail},
        {"nut_completion.wav", "`SoundTypeSpindar.Completion`: the nut puzzle's win panel opens",
         ClipKind::Effect, nutCompletion},
        {"nut_failed.wav", "`SoundTypeSpindar.FailedLevels`: the nut puzzle's revive or fail panel opens",
         ClipKind::Effect, nutFailed},
    };
}

}  // namespace sfx
