// Shell sounds: button clicks, colour picks and paint drops, and the colouring rewards.
#include <vector>

#include "clips/canvas.hpp"
#include "clips/catalogue.hpp"
#include "instruments/bells.hpp"
#include "instruments/blip.hpp"
#include "instruments/marimba.hpp"
#include "instruments/percussion.hpp"
#include "instruments/pluck.hpp"
#include "instruments/sparkle.hpp"
#include "instruments/whoosh.hpp"
#include "instruments/bass.hpp"
#include "synth/filter.hpp"
#include "synth/pitch.hpp"

namespace sfx {
namespace {

// Builds five raw mono effects by rendering instrument voices and mixing them on a Canvas, then
// lists them as recipes. Voices reach the Canvas without a sample rate, so they must be rendered
// at kRate, which is also the Canvas default. Where room is used it comes after the last add, so
// the finished mix goes into it. shellClips passes on the functions themselves, and nothing is
// synthesised until a recipe's render is called.
constexpr int kRate = kEffectRate;

// A soft "tup": a falling bubble with a crisp wooden edge.
Sound click() {
    // The wood tick renders for five decays, 5 × 0.006 = 0.03 s, so it is over in the first third
    // of the 0.09 s bubble and only sharpens the onset.
    Blip bubble;
    bubble.startHz = 1500.0;
    bubble.endHz = 950.0;
    bubble.glideTau = 0.012;
    bubble.seconds = 0.09;
    bubble.decayTau = 0.018;
    bubble.second = 0.15;
    return Canvas().add(blip(bubble, kRate), 0.0).add(woodTick(2300.0, 0.3, 0.006, kRate), 0.0).sound();
}

// Picking a colour: a round marimba note with a faint bell an octave up.
Sound colorButtonClick() {
    MalletNote note;
    note.hz = noteHz("g5");
    note.velocity = 0.6;
    note.hardness = 0.3;
    note.decay = 0.6;
    note.seconds = 0.4;
    return Canvas()
        .add(marimba(note, kRate), 0.0)
        .add(chime(noteHz("g6"), 0.3, 0.2, kRate), 0.0, 0.12)
        .sound();
}

// Paint landing in a region: two rising droplets and a soft splash.
Sound colorDrop() {
    Blip drop;
    drop.startHz = 280.0;
    drop.endHz = 820.0;
    drop.glideTau = 0.025;
    drop.seconds = 0.22;
    drop.decayTau = 0.06;
    drop.second = 0.2;
    // Copied once drop is fully set, so echo keeps its 0.22 s length and 0.2 second harmonic; only
    // pitch, glide and decay differ.
    Blip echo = drop;
    echo.startHz = 500.0;
    echo.endHz = 1250.0;
    echo.glideTau = 0.018;
    echo.decayTau = 0.035;
    Whoosh splash;
    splash.seconds = 0.18;
    splash.startHz = 1800.0;
    splash.endHz = 600.0;
    splash.q = 0.9;
    splash.peakAt = 0.15;
    splash.seed = 11;
    return Canvas()
        .add(blip(drop, kRate), 0.0)
        .add(blip(echo, kRate), 0.055, 0.35)
        .add(whoosh(splash, kRate), 0.01, 0.25)
        .room(0.3, 0.15, 0.2)
        .sound();
}

// One colour finished: a quick rising arpeggio that lands on a ringing bell, with glitter.
Sound singleColorComplete() {
    Canvas canvas;
    const char* notes[] = {"c6", "e6", "g6", "c7"};
    for (int i = 0; i < 4; ++i) {
        MalletNote note;
        note.hz = noteHz(notes[i]);
        // Velocity climbs from 0.55 to 0.85 over the four notes, which raises both loudness and
        // the share of upper partials in marimba.
        note.velocity = 0.55 + 0.1 * i;
        note.hardness = 0.4;
        note.seconds = 0.6;
        note.seed = static_cast<std::uint64_t>(20 + i);
        canvas.add(marimba(note, kRate), 0.07 * i, 0.7);
        // The top note is struck at 0.9 against 0.35 for the others, so the run ends on an accent.
        canvas.add(musicBox(noteHz(notes[i]), i == 3 ? 0.9 : 0.35, 0.6, kRate), 0.07 * i, 0.35);
    }
    SparkleShape glitter;
    glitter.seconds = 0.7;
    glitter.count = 8;
    glitter.lowMidi = 93.0;
    glitter.highMidi = 105.0;
    glitter.seed = 21;
    // 0.21 is 0.07 × 3, the start of the last note; change it together with the note spacing.
    canvas.add(sparkle(glitter, kRate), 0.21, 0.35);
    return canvas.room(0.5, 0.25, 0.35).sound();
}

// The whole picture (or a pop-it toy) done: a "ta-da" pickup into a full major chord.
Sound fullImageComplete() {
    Canvas canvas;
    const char* pickup[] = {"g5", "c6", "e6"};
    for (int i = 0; i < 3; ++i) {
        StringNote string;
        string.hz = noteHz(pickup[i]);
        string.seconds = 0.35;
        string.ring = 0.6;
        string.seed = static_cast<std::uint64_t>(30 + i);
        canvas.add(pluckedString(string, kRate), 0.085 * i, 0.8);
        MalletNote mallet;
        mallet.hz = string.hz;
        mallet.seconds = 0.3;
        mallet.velocity = 0.6;
        canvas.add(marimba(mallet, kRate), 0.085 * i, 0.45);
    }
    // The pickup notes start at 0, 0.085 and 0.17 s, so the chord arrives after a slightly longer
    // gap of 0.11 s. The chord, bass, chimes and glitter are all timed from hit and move together.
    const double hit = 0.28;
    for (const char* name : {"c5", "e5", "g5", "c6"}) {
        canvas.add(softKeys(noteHz(name), 0.9, 0.7, kRate), hit, 0.4);
        StringNote string;
        string.hz = noteHz(name);
        string.seconds = 0.9;
        string.ring = 1.0;
        string.brightness = 0.5;
        // Derives a different seed for each chord string from its name: c5 gives 99 × 7 + 53 = 746
        // and c6 gives 747. Only the first two characters count, so names that differ later would
        // share a seed.
        string.seed = static_cast<std::uint64_t>(name[0]) * 7 + static_cast<std::uint64_t>(name[1]);
        canvas.add(pluckedString(string, kRate), hit + 0.008, 0.45);
    }
    canvas.add(softBass(noteHz("c3"), 0.6, 0.8, kRate), hit, 0.6);
    canvas.add(chime(noteHz("c7"), 0.9, 0.5, kRate), hit, 0.3);
    canvas.add(chime(noteHz("g7"), 0.8, 0.3, kRate), hit + 0.09, 0.18);
    SparkleShape glitter;
    glitter.seconds = 0.8;
    glitter.count = 12;
    glitter.seed = 31;
    canvas.add(sparkle(glitter, kRate), hit + 0.05, 0.35);
    return canvas.room(0.55, 0.28, 0.35).sound();
}

}  // namespace

// Entries are filled by position, so they must follow the field order of ClipRecipe. The renders
// are unmastered: gains above set the balance inside a clip, while its final peak comes from
// mastering.
std::vector<ClipRecipe> shellClips() {
    return {
        {"click.wav", "`SoundType.Click`: every shell button (home, list, colouring, pop-it, settings panel)",
         ClipKind::Effect, click},
        {"single_color_complete.wav", "`SoundType.SingleColorComplete`: a colour of the picture is finished",
         ClipKind::Effect, singleColorComplete},
        {"full_image_complete.wav",
         "`SoundType.FullImageComplete`: the whole colouring picture is finished; the last face of a pop-it "
         "toy",
         ClipKind::Effect, fullImageComplete},
        {"color_drop.wav", "`SoundType.ColorDrop`: paint fills a region", ClipKind::Effect, colorDrop},
        {"color_button_click.wav", "`SoundType.ColorButtonClick`: a colour button of the palette is picked",
         ClipKind::Effect, colorButtonClick},
    };
}

}  // namespace sfx
