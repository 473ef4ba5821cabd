// Nut puzzle sounds: screws unscrewed and screwed in, stars, panels, taps, applause and the three
// boosters (hint, swap, auto-solve).
#include <vector>

#include "clips/canvas.hpp"
#include "clips/catalogue.hpp"
#include "instruments/bells.hpp"
#include "instruments/blip.hpp"
#include "instruments/marimba.hpp"
#include "instruments/percussion.hpp"
#include "instruments/sparkle.hpp"
#include "instruments/whoosh.hpp"
#include "synth/pitch.hpp"
#include "synth/random.hpp"

namespace sfx {
namespace {

constexpr int kRate = kEffectRate;

// The screw turns a full circle in 0.4 s: soft thread ticks that climb, over a rising glide.
Sound unscrew() {
    Canvas canvas;
    for (int i = 0; i < 7; ++i) {
        const double hz = 1800.0 + 130.0 * i;
        canvas.add(woodTick(hz, 0.3 + 0.03 * i, 0.004, kRate), 0.05 * i);
    }
    Blip glide;
    glide.startHz = 300.0;
    glide.endHz = 660.0;
    glide.glideTau = 0.2;
    glide.seconds = 0.42;
    glide.attack = 0.03;
    glide.decayTau = 0.22;
    glide.second = 0.15;
    canvas.add(blip(glide, kRate), 0.0, 0.45);
    return canvas.room(0.25, 0.12, 0.1).sound();
}

// The screw turns back in: ticks that fall, a falling glide, and a seated "tock".
Sound screwIn() {
    Canvas canvas;
    for (int i = 0; i < 7; ++i) {
        const double hz = 2600.0 - 130.0 * i;
        canvas.add(woodTick(hz, 0.36 - 0.02 * i, 0.004, kRate), 0.05 * i);
    }
    Blip glide;
    glide.startHz = 660.0;
    glide.endHz = 300.0;
    glide.glideTau = 0.15;
    glide.seconds = 0.38;
    glide.attack = 0.02;
    glide.decayTau = 0.2;
    glide.second = 0.15;
    canvas.add(blip(glide, kRate), 0.0, 0.4);
    canvas.add(woodTick(600.0, 0.8, 0.025, kRate), 0.38).add(thud(140.0, 0.3, 301, kRate), 0.38);
    return canvas.room(0.25, 0.12, 0.1).sound();
}

// A tap beside the board: barely more than a touch.
Sound touchOther() {
    Blip touch;
    touch.startHz = 520.0;
    touch.endHz = 420.0;
    touch.seconds = 0.07;
    touch.decayTau = 0.018;
    return Canvas().add(blip(touch, kRate), 0.0).add(woodTick(900.0, 0.2, 0.005, kRate), 0.0).sound();
}

// A panel pops open: a short upward breath and a bubble.
Sound panelOpen() {
    Whoosh breath;
    breath.seconds = 0.2;
    breath.startHz = 600.0;
    breath.endHz = 2500.0;
    breath.peakAt = 0.7;
    breath.seed = 311;
    Blip bubble;
    bubble.startHz = 500.0;
    bubble.endHz = 1000.0;
    bubble.glideTau = 0.015;
    bubble.seconds = 0.15;
    bubble.decayTau = 0.04;
    bubble.second = 0.2;
    return Canvas()
        .add(whoosh(breath, kRate), 0.0, 0.5)
        .add(blip(bubble, kRate), 0.12, 0.8)
        .add(chime(noteHz("g6"), 0.25, 0.2, kRate), 0.13, 0.12)
        .room(0.3, 0.14, 0.15)
        .sound();
}

// Applause: a dozen clappers at their own pace and pitch, swelling and dying away.
Sound completionClap() {
    Canvas canvas;
    Random random(321);
    for (int clapper = 0; clapper < 12; ++clapper) {
        const double centre = random.uniform(900.0, 2100.0);
        const double pace = random.uniform(0.16, 0.22);  // seconds between claps
        double at = random.uniform(0.0, 0.12);
        while (at < 1.15) {
            const double swell = at < 0.15 ? 0.6 + at / 0.375 : (at > 0.8 ? 1.0 - (at - 0.8) / 0.45 : 1.0);
            const std::uint64_t seed =
                mixSeed(static_cast<std::uint64_t>(clapper), static_cast<std::uint64_t>(at * 1000.0));
            canvas.add(clap(random.uniform(0.5, 1.0) * swell, centre, seed, kRate), at, 0.35);
            at += pace * random.uniform(0.85, 1.15);
        }
    }
    return canvas.room(0.55, 0.25, 0.25).sound();
}

// A progress star fills: a bright bell with a quick climbing glitter.
Sound star() {
    Blip zing;
    zing.startHz = 800.0;
    zing.endHz = 1600.0;
    zing.glideTau = 0.05;
    zing.seconds = 0.25;
    zing.decayTau = 0.08;
    SparkleShape glitter;
    glitter.seconds = 0.6;
    glitter.count = 7;
    glitter.lowMidi = 88.0;
    glitter.highMidi = 101.0;
    glitter.seed = 331;
    return Canvas()
        .add(blip(zing, kRate), 0.0, 0.3)
        .add(chime(noteHz("e7"), 0.7, 0.6, kRate), 0.02, 0.6)
        .add(musicBox(noteHz("e6"), 0.6, 0.7, kRate), 0.02, 0.5)
        .add(sparkle(glitter, kRate), 0.06, 0.4)
        .room(0.45, 0.22, 0.2)
        .sound();
}

// A hint: an idea lights up. Two bright bells a fifth apart with a little sparkle between.
Sound hint() {
    SparkleShape glitter;
    glitter.seconds = 0.35;
    glitter.count = 5;
    glitter.lowMidi = 91.0;
    glitter.highMidi = 98.0;
    glitter.air = 0.15;
    glitter.seed = 341;
    return Canvas()
        .add(musicBox(noteHz("c6"), 0.6, 0.7, kRate), 0.0, 0.6)
        .add(chime(noteHz("c7"), 0.5, 0.4, kRate), 0.0, 0.25)
        .add(musicBox(noteHz("g6"), 0.7, 0.8, kRate), 0.12, 0.7)
        .add(chime(noteHz("g7"), 0.6, 0.45, kRate), 0.12, 0.3)
        .add(sparkle(glitter, kRate), 0.08, 0.3)
        .room(0.35, 0.18, 0.2)
        .sound();
}

// A swap: two screws change places, one sweeping up while the other sweeps down, each landing
// on a wooden knock.
Sound swap() {
    Whoosh up;
    up.seconds = 0.32;
    up.startHz = 500.0;
    up.endHz = 2600.0;
    up.peakAt = 0.5;
    up.seed = 351;
    Whoosh down = up;
    down.startHz = 2600.0;
    down.endHz = 500.0;
    down.seed = 352;
    Blip rise;
    rise.startHz = 420.0;
    rise.endHz = 840.0;
    rise.glideTau = 0.08;
    rise.seconds = 0.28;
    rise.decayTau = 0.1;
    rise.second = 0.2;
    Blip fall = rise;
    fall.startHz = 840.0;
    fall.endHz = 420.0;
    MalletNote knockA;
    knockA.hz = noteHz("e5");
    knockA.velocity = 0.7;
    knockA.seconds = 0.35;
    knockA.hardness = 0.6;
    knockA.seed = 353;
    MalletNote knockB = knockA;
    knockB.hz = noteHz("a5");
    knockB.seed = 354;
    return Canvas()
        .add(whoosh(up, kRate), 0.0, 0.45)
        .add(whoosh(down, kRate), 0.02, 0.45)
        .add(blip(rise, kRate), 0.0, 0.35)
        .add(blip(fall, kRate), 0.02, 0.35)
        .add(marimba(knockA, kRate), 0.3, 0.7)
        .add(marimba(knockB, kRate), 0.38, 0.7)
        .room(0.3, 0.15, 0.15)
        .sound();
}

// Auto-solve: a magic wand. A rising arpeggio on bells over an upward breath, then a shower of
// glitter as every screw flies home.
Sound autoSolve() {
    Whoosh breath;
    breath.seconds = 0.7;
    breath.startHz = 300.0;
    breath.endHz = 3200.0;
    breath.peakAt = 0.8;
    breath.seed = 361;
    SparkleShape shower;
    shower.seconds = 0.6;
    shower.count = 12;
    shower.lowMidi = 86.0;
    shower.highMidi = 103.0;
    shower.rising = false;
    shower.seed = 362;
    Canvas canvas;
    canvas.add(whoosh(breath, kRate), 0.0, 0.35);
    const char* notes[] = {"c5", "e5", "g5", "c6", "e6", "g6"};
    for (int i = 0; i < 6; ++i) {
        const double at = 0.09 * i;
        canvas.add(musicBox(noteHz(notes[i]), 0.6, 0.55 + 0.06 * i, kRate), at, 0.55);
        canvas.add(chime(noteHz(notes[i]) * 2.0, 0.45, 0.35, kRate), at, 0.18);
    }
    canvas.add(chime(noteHz("c7"), 0.7, 0.6, kRate), 0.56, 0.4);
    canvas.add(sparkle(shower, kRate), 0.55, 0.45);
    return canvas.room(0.45, 0.22, 0.2).sound();
}

}  // namespace

std::vector<ClipRecipe> nutClips() {
    return {
        {"nut_panel_open.wav",
         "`SoundTypeSpindar.NewOpenPanel`: a panel opens (not played by the game's code)", ClipKind::Effect,
         panelOpen},
        {"nut_unscrew.wav", "`SoundTypeSpindar.OpenNutBold`: a screw is lifted", ClipKind::Effect, unscrew},
        {"nut_screw_in.wav", "`SoundTypeSpindar.ClosedNutBold`: a screw is lowered", ClipKind::Effect,
         screwIn},
        {"nut_touch_other.wav",
         "`SoundTypeSpindar.TouchOtherArea`: a tap beside the nuts (not played by the game's code)",
         ClipKind::Effect, touchOther},
        {"nut_clap.wav", "`SoundTypeSpindar.completionClap`: applause (not played by the game's code)",
         ClipKind::Effect, completionClap},
        {"nut_star.wav", "`SoundTypeSpindar.Star`: a progress star fills", ClipKind::Effect, star},
        {"nut_hint.wav", "`SoundTypeSpindar.Hint`: the hint booster makes its move", ClipKind::Effect, hint},
        {"nut_swap.wav", "`SoundTypeSpindar.Swap`: the swap booster exchanges screws or makes its moves",
         ClipKind::Effect, swap},
        {"nut_autosolve.wav",
         "`SoundTypeSpindar.AutoSolve`: the auto-solve booster starts finishing the level", ClipKind::Effect,
         autoSolve},
    };
}

}  // namespace sfx
