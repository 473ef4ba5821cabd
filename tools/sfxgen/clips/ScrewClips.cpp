// Screw puzzle sounds: screws picked, landing and refused, boxes closing and leaving, the level
// start, the reward claim and coins, the boosters and the full-bar warning.
#include <cmath>
#include <vector>

#include "clips/canvas.hpp"
#include "clips/catalogue.hpp"
#include "instruments/bells.hpp"
#include "instruments/blip.hpp"
#include "instruments/marimba.hpp"
#include "instruments/percussion.hpp"
#include "instruments/sparkle.hpp"
#include "instruments/whoosh.hpp"
#include "synth/envelope.hpp"
#include "synth/filter.hpp"
#include "synth/oscillator.hpp"
#include "synth/pitch.hpp"
#include "synth/random.hpp"

namespace sfx {
namespace {

constexpr int kRate = kEffectRate;

// A free screw tapped: a quick upward "zip" with a tiny metallic glint.
Sound screwPick() {
    Blip zip;
    zip.startHz = 700.0;
    zip.endHz = 1400.0;
    zip.glideTau = 0.03;
    zip.seconds = 0.16;
    zip.decayTau = 0.045;
    zip.second = 0.3;
    return Canvas()
        .add(blip(zip, kRate), 0.0)
        .add(woodTick(1800.0, 0.3, 0.005, kRate), 0.0)
        .add(chime(noteHz("g7"), 0.18, 0.2, kRate), 0.02, 0.12)
        .room(0.2, 0.1, 0.08)
        .sound();
}

// The screw drops into its box: a plastic "tock" and a small clink.
Sound screwDropBox() {
    return Canvas()
        .add(woodTick(520.0, 0.8, 0.03, kRate), 0.0)
        .add(thud(150.0, 0.3, 41, kRate), 0.0)
        .add(chime(noteHz("b6"), 0.3, 0.5, kRate), 0.005, 0.3)
        .add(chime(noteHz("e7"), 0.25, 0.3, kRate), 0.032, 0.15)
        .room(0.25, 0.12, 0.1)
        .sound();
}

// A covered screw: a muffled, falling "dum-dum" (low for a refusal, never a buzzer).
Sound screwBlocked() {
    Canvas canvas;
    canvas.add(thud(110.0, 0.9, 51, kRate), 0.0).add(thud(92.0, 0.7, 52, kRate), 0.11);
    for (auto [name, at] : {std::pair{"e3", 0.0}, std::pair{"c3", 0.11}}) {
        MalletNote note;
        note.hz = noteHz(name);
        note.hardness = 0.0;
        note.velocity = 0.7;
        note.decay = 0.5;
        note.seconds = 0.3;
        canvas.add(marimba(note, kRate), at, 0.5);
    }
    Biquad muffle;
    muffle.setLowpass(1200.0, 0.7, kRate);
    return canvas.apply([&](float x) { return muffle.process(x); }).sound();
}

// A full box gets its lid: a wooden thunk, then a bright two-note "done".
Sound boxClose() {
    Canvas canvas;
    canvas.add(woodTick(240.0, 0.9, 0.04, kRate), 0.0).add(thud(120.0, 0.6, 61, kRate), 0.0);
    for (auto [name, at] : {std::pair{"g5", 0.09}, std::pair{"c6", 0.17}}) {
        MalletNote note;
        note.hz = noteHz(name);
        note.velocity = 0.75;
        note.seconds = 0.6;
        canvas.add(marimba(note, kRate), at, 0.7);
    }
    canvas.add(musicBox(noteHz("c7"), 0.6, 0.6, kRate), 0.17, 0.3);
    SparkleShape glitter;
    glitter.seconds = 0.5;
    glitter.count = 5;
    glitter.seed = 62;
    canvas.add(sparkle(glitter, kRate), 0.17, 0.25);
    return canvas.room(0.4, 0.18, 0.25).sound();
}

// The closed box slides off to the right.
Sound boxLeave() {
    Whoosh slide;
    slide.seconds = 0.5;
    slide.startHz = 300.0;
    slide.endHz = 1800.0;
    slide.q = 1.2;
    slide.peakAt = 0.45;
    slide.seed = 71;
    return Canvas().add(whoosh(slide, kRate), 0.0).add(woodTick(700.0, 0.15, 0.01, kRate), 0.0).sound();
}

// Plates popping in: rising bubbles over an upward whoosh, crowned by a chime.
Sound levelStart() {
    Canvas canvas;
    const char* notes[] = {"c5", "e5", "g5", "c6"};
    for (int i = 0; i < 4; ++i) {
        Blip pop;
        pop.endHz = noteHz(notes[i]);
        pop.startHz = pop.endHz * 0.6;
        pop.glideTau = 0.015;
        pop.seconds = 0.15;
        pop.decayTau = 0.04;
        pop.second = 0.25;
        canvas.add(blip(pop, kRate), 0.08 * i, 0.7);
    }
    Whoosh rise;
    rise.seconds = 0.55;
    rise.startHz = 300.0;
    rise.endHz = 3000.0;
    rise.peakAt = 0.7;
    rise.seed = 81;
    canvas.add(whoosh(rise, kRate), 0.0, 0.3);
    canvas.add(chime(noteHz("c7"), 0.6, 0.4, kRate), 0.32, 0.35);
    SparkleShape glitter;
    glitter.seconds = 0.5;
    glitter.count = 6;
    glitter.seed = 82;
    canvas.add(sparkle(glitter, kRate), 0.32, 0.25);
    return canvas.room(0.45, 0.2, 0.3).sound();
}

// The reward claim button: a soft press and a bright "ka-ching".
Sound claim() {
    Blip press;
    press.startHz = 1200.0;
    press.endHz = 900.0;
    press.seconds = 0.08;
    press.decayTau = 0.02;
    SparkleShape glitter;
    glitter.seconds = 0.45;
    glitter.count = 6;
    glitter.seed = 91;
    return Canvas()
        .add(blip(press, kRate), 0.0, 0.6)
        .add(chime(noteHz("b6"), 0.3, 0.6, kRate), 0.02, 0.5)
        .add(chime(noteHz("e7"), 0.5, 0.6, kRate), 0.09, 0.55)
        .add(sparkle(glitter, kRate), 0.09, 0.3)
        .room(0.4, 0.2, 0.2)
        .sound();
}

// One coin: the short-long two-note figure everyone reads as "coin", in a soft bell voice.
Samples coinTing(double lowHz, double highHz) {
    Canvas canvas;
    Samples first = chime(lowHz, 0.075, 0.35, kRate);
    for (std::size_t i = 0; i < first.size(); ++i)  // the first note is stopped, not left to ring
        first[i] *=
            static_cast<float>(1.0 - smoothRamp(static_cast<double>(i), static_cast<double>(first.size())));
    canvas.add(first, 0.0, 0.8).add(musicBox(lowHz, 0.075, 0.5, kRate), 0.0, 0.3);
    canvas.add(chime(highHz, 0.35, 0.35, kRate), 0.07).add(musicBox(highHz, 0.35, 0.5, kRate), 0.07, 0.45);
    return canvas.samples();
}

Sound coin() { return Canvas().add(coinTing(noteHz("b5"), noteHz("e6")), 0.0).room(0.3, 0.15, 0.15).sound(); }

// Coins pouring into the counter: tings that come faster and fade, then a bright finish.
Samples coinShower(int count, double spacing, std::uint64_t seed) {
    Canvas canvas;
    Random random(seed);
    const char* pitches[] = {"e6", "g#6", "b6", "e7"};
    double at = 0.0;
    for (int i = 0; i < count; ++i) {
        const double level = 0.9 - 0.5 * static_cast<double>(i) / count + random.uniform(-0.1, 0.1);
        const double hz = noteHz(pitches[random.below(4)]);
        canvas.add(chime(hz, 0.3, 0.25, kRate), at, level * 0.5)
            .add(musicBox(hz, 0.25, 0.5, kRate), at, level * 0.3);
        at += spacing * (0.75 + 0.5 * random.uniform()) * (1.0 - 0.3 * static_cast<double>(i) / count);
    }
    canvas.add(coinTing(noteHz("b5"), noteHz("e6")), at, 0.7);
    return canvas.samples();
}

Sound coins10() { return Canvas().add(coinShower(8, 0.075, 101), 0.0).room(0.35, 0.18, 0.2).sound(); }

Sound coins20() {
    SparkleShape glitter;
    glitter.seconds = 0.6;
    glitter.count = 8;
    glitter.seed = 112;
    Samples shower = coinShower(12, 0.06, 111);
    const double end = static_cast<double>(shower.size()) / kRate - 0.35;
    return Canvas().add(shower, 0.0).add(sparkle(glitter, kRate), end, 0.3).room(0.4, 0.2, 0.2).sound();
}

// A booster used: a magical upward sweep with glitter.
Sound boosterClick() {
    Blip sweep;
    sweep.startHz = 400.0;
    sweep.endHz = 1600.0;
    sweep.glideTau = 0.08;
    sweep.seconds = 0.35;
    sweep.attack = 0.01;
    sweep.decayTau = 0.12;
    sweep.second = 0.2;
    SparkleShape glitter;
    glitter.seconds = 0.45;
    glitter.count = 7;
    glitter.seed = 121;
    Whoosh air;
    air.seconds = 0.3;
    air.startHz = 800.0;
    air.endHz = 5000.0;
    air.seed = 122;
    return Canvas()
        .add(blip(sweep, kRate), 0.0, 0.6)
        .add(whoosh(air, kRate), 0.0, 0.25)
        .add(sparkle(glitter, kRate), 0.08, 0.4)
        .room(0.45, 0.2, 0.2)
        .sound();
}

// The drill booster: a soft whirr that winds up, then the new slot pops in.
Sound boosterDrill() {
    Canvas canvas;
    Samples whirr(framesFor(0.62, kRate));
    Oscillator motor(Waveform::Saw, kRate);
    Biquad tone;
    tone.setLowpass(900.0, 0.8, kRate);
    for (std::size_t i = 0; i < whirr.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = 90.0 + 70.0 * smoothRamp(t, 0.4);
        const double ratchet = 0.75 + 0.25 * std::sin(kTwoPi * 24.0 * t);  // the bit biting
        const double envelope = smoothRamp(t, 0.06) * (1.0 - smoothRamp(t - 0.5, 0.12));
        whirr[i] = static_cast<float>(tone.process(motor.next(hz)) * ratchet * envelope);
    }
    canvas.add(whirr, 0.0, 0.7);
    MalletNote pop;
    pop.hz = noteHz("c6");
    pop.seconds = 0.4;
    canvas.add(marimba(pop, kRate), 0.55, 0.6).add(chime(noteHz("g6"), 0.4, 0.3, kRate), 0.55, 0.25);
    return canvas.room(0.3, 0.15, 0.2).sound();
}

// The magnet booster: a wobbling pull that ends in a snap and a glint.
Sound boosterMagnet() {
    Canvas canvas;
    Samples pull(framesFor(0.5, kRate));
    Oscillator wave(Waveform::Triangle, kRate);
    for (std::size_t i = 0; i < pull.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = expGlide(t, 220.0, 520.0, 0.25) * centsToRatio(60.0 * std::sin(kTwoPi * 9.0 * t));
        const double envelope = smoothRamp(t, 0.08) * (1.0 - smoothRamp(t - 0.38, 0.12));
        pull[i] = static_cast<float>(wave.next(hz) * envelope);
    }
    canvas.add(pull, 0.0, 0.5);
    canvas.add(woodTick(900.0, 0.6, 0.015, kRate), 0.48)
        .add(chime(noteHz("e7"), 0.35, 0.5, kRate), 0.48, 0.35);
    return canvas.room(0.35, 0.16, 0.2).sound();
}

// The tool box booster: the next box slides in and clunks into place.
Sound boosterToolbox() {
    Whoosh slide;
    slide.seconds = 0.38;
    slide.startHz = 200.0;
    slide.endHz = 900.0;
    slide.peakAt = 0.7;
    slide.seed = 131;
    return Canvas()
        .add(whoosh(slide, kRate), 0.0, 0.8)
        .add(woodTick(300.0, 0.8, 0.03, kRate), 0.34)
        .add(woodTick(380.0, 0.5, 0.025, kRate), 0.43)
        .add(chime(noteHz("c7"), 0.3, 0.3, kRate), 0.43, 0.2)
        .room(0.3, 0.15, 0.2)
        .sound();
}

// The waiting bar is full: two gentle falling "ding-dong" pips.
Sound warning() {
    Canvas canvas;
    for (auto [name, at] : {std::pair{"e6", 0.0}, std::pair{"c6", 0.16}}) {
        canvas.add(softKeys(noteHz(name), 0.35, 0.7, kRate), at, 0.7);
        MalletNote note;
        note.hz = noteHz(name) / 2.0;
        note.seconds = 0.3;
        canvas.add(marimba(note, kRate), at, 0.4);
    }
    return canvas.room(0.3, 0.15, 0.15).sound();
}

}  // namespace

std::vector<ClipRecipe> screwClips() {
    return {
        {"screw_pick.wav", "`ScrewSoundManager.screwClick` (`OnCLickScrew`): a free screw is tapped",
         ClipKind::Effect, screwPick},
        {"screw_drop_box.wav", "`screwClick` alternative for the moment the screw goes into a box",
         ClipKind::Effect, screwDropBox},
        {"screw_blocked.wav", "`wrongScrew` (`OnWrongScrewTap`): the tapped screw is covered",
         ClipKind::Effect, screwBlocked},
        {"box_close.wav", "`boxComplete` (`OnBoxComplete`): a full box gets its lid", ClipKind::Effect,
         boxClose},
        {"box_leave.wav", "optional: the closed box slides off to the right (layer after `boxComplete`)",
         ClipKind::Effect, boxLeave},
        {"level_start.wav", "`levelStartSound` (`OnLevelStart`): the level's entrance animation",
         ClipKind::Effect, levelStart},
        {"claim.wav", "`claimBtnClickSound` (`OnClickClaimBtnSound`): the level reward is claimed",
         ClipKind::Effect, claim},
        {"coins_10.wav", "`coins10` on `onParticleAttractedSound`: coins of the plain reward arrive",
         ClipKind::Effect, coins10},
        {"coins_20.wav", "`coins20` on `onParticleAttractedSound`: coins of the doubled reward arrive",
         ClipKind::Effect, coins20},
        {"coin.wav", "`SoundTypeSpindar.SingleCoin` (no source plays it); a single coin anywhere",
         ClipKind::Effect, coin},
        {"booster_click.wav", "`clickSource` (`playClick`, `GameManager.CLickSound`): a booster is used",
         ClipKind::Effect, boosterClick},
        {"booster_drill.wav", "optional: the Drill booster adds a waiting slot", ClipKind::Effect,
         boosterDrill},
        {"booster_magnet.wav", "optional: the Magnet booster pulls a screw", ClipKind::Effect, boosterMagnet},
        {"booster_toolbox.wav", "optional: the ToolBox booster brings the next box", ClipKind::Effect,
         boosterToolbox},
        {"warning.wav", "optional: the full waiting bar shows its warning icon", ClipKind::Effect, warning},
    };
}

}  // namespace sfx
