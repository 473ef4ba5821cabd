// Spoken praise: espeak-ng says the word, then our chain makes it sound like a game's
// announcer: a touch higher and brighter, doubled, in a small room, with glitter under it.
// Without espeak-ng each word becomes a sung cheer on its own vowels.
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "clips/canvas.hpp"
#include "clips/catalogue.hpp"
#include "instruments/formant_voice.hpp"
#include "instruments/sparkle.hpp"
#include "speech/espeak.hpp"
#include "synth/chorus.hpp"
#include "synth/dynamics.hpp"
#include "synth/filter.hpp"
#include "synth/resample.hpp"

namespace sfx {
namespace {

constexpr int kRate = kEffectRate;

struct PraiseWord {
    const char* file;
    const char* text;
    int pitch;                    // espeak pitch, varied so the words do not all sound alike
    std::vector<SungNote> cheer;  // the sung fallback: one note per syllable
};

const std::vector<PraiseWord>& words() {
    using namespace vowels;
    static const std::vector<PraiseWord> list = {
        {"praise_great.wav", "Great!", 62, {{67, 0.12, eh, eh}, {72, 0.4, eh, ee}}},
        {"praise_awesome.wav", "Awesome!", 64, {{67, 0.22, oh, ah}, {74, 0.4, ah, oo}}},
        {"praise_amazing.wav", "Amazing!", 66, {{64, 0.14, ah, ah}, {69, 0.2, eh, ee}, {76, 0.4, ee, ee}}},
        {"praise_wow.wav", "Wow!", 68, {{67, 0.16, oo, ah}, {74, 0.45, ah, oo}}},
        {"praise_excellent.wav",
         "Excellent!",
         62,
         {{72, 0.16, eh, eh}, {67, 0.14, eh, eh}, {76, 0.4, eh, eh}}},
        {"praise_fantastic.wav",
         "Fantastic!",
         64,
         {{65, 0.14, ah, ah}, {69, 0.18, ah, ah}, {77, 0.4, ee, ee}}},
        {"praise_perfect.wav", "Perfect!", 63, {{69, 0.2, eh, eh}, {76, 0.4, eh, eh}}},
        {"praise_super.wav", "Super!", 66, {{72, 0.22, oo, oo}, {79, 0.4, eh, eh}}},
    };
    return list;
}

void warnOnce() {
    static std::atomic<bool> warned{false};
    if (warned.exchange(true)) return;  // clips render in parallel
    std::fprintf(stderr,
                 "sfxgen: warning: espeak-ng is not available; praise words are sung cheers instead\n");
}

// espeak's 22.05 kHz output, trimmed, lifted by `lift` in pitch and brought to 44.1 kHz.
Samples spokenWord(const Sound& speech, double lift) {
    Sound trimmed = speech;
    trimHead(trimmed, -40.0, 5.0);
    trimTail(trimmed, -45.0, 40.0, 0.05);
    Samples voice = resampleByStep(trimmed.channels.front(), lift * trimmed.sampleRate / kRate);
    // Shape: no rumble, a little presence, and the synthesiser's buzz rolled off on top.
    Biquad rumble, presence, buzz;
    rumble.setHighpass(160.0, 0.7, kRate);
    presence.setPeak(2800.0, 1.0, 2.5, kRate);
    buzz.setLowpass(7000.0, 0.6, kRate);
    for (auto& sample : voice) sample = buzz.process(presence.process(rumble.process(sample)));
    ChorusSettings doubling;
    doubling.delayMs = 16.0;
    doubling.depthMs = 2.0;
    doubling.mix = 0.4;
    return chorus(voice, doubling, kRate);
}

Sound praise(const PraiseWord& word, std::uint64_t seed) {
    Canvas canvas;
    SpeechRequest request;
    request.text = word.text;
    request.pitch = word.pitch;
    if (auto speech = speak(request)) {
        canvas.add(spokenWord(*speech, 1.08), 0.0);
    } else {
        warnOnce();
        Samples cheer = sing(word.cheer, seed, kRate);
        canvas.add(chorus(cheer, ChorusSettings{}, kRate), 0.0, 0.8);
    }
    SparkleShape glitter;
    glitter.seconds = 0.7;
    glitter.count = 8;
    glitter.lowMidi = 91.0;
    glitter.highMidi = 103.0;
    glitter.seed = seed;
    glitter.air = 0.4;
    // Under the word, not over it: speech must stay intelligible.
    canvas.add(sparkle(glitter, kRate), 0.02, 0.16);
    return canvas.room(0.45, 0.2, 0.3).sound();
}

}  // namespace

std::vector<ClipRecipe> praiseClips() {
    std::vector<ClipRecipe> clips;
    std::uint64_t seed = 500;
    for (const auto& word : words()) {
        std::string purpose = std::string("`Appreciation.AppreciationClip`: spoken \"") + word.text + "\"";
        const std::string file = word.file;
        if (file == "praise_amazing.wav") purpose += "; also `Level1Screw.amazing` (first tap)";
        if (file == "praise_wow.wav") purpose += "; also `Level1Screw.wow` (third tap)";
        clips.push_back({file, purpose, ClipKind::Effect, [&word, s = seed] { return praise(word, s); }});
        ++seed;
    }
    return clips;
}

}  // namespace sfx
