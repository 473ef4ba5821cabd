// Cheers count the controller's taps on free screws; the spoken words follow the sound switch
// like every other effect of the puzzle.
#include "screwsort/Level1Screw.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "frame/GlobalValues.h"
#include "frame/ShellClips.h"
#include "screwsort/GameManager.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/TorvixArt.h"
#include "frame/ui/Kit.h"

namespace screwsort::scene {

namespace ui = frame::ui;

using eng::Color;

// Cheers the player on in the first level. CreateLevel1Screw builds two words, each with a voice
// and a sparkle, and Start hooks the counter to the GameManager's OnScrewtap. The first and third
// taps then call Play, which restarts the sparkle, grows the word from nothing, holds it, shrinks
// it and switches it off.
void ParticleText::Play() {
    if (sparkle) sparkle->Play();
    if (!label) return;
    eng::GameObject* word = &label->gameObject();
    // Stops a showing that is still running; its closing callback would otherwise hide the word in
    // the middle of the new one.
    eng::Tweens::Kill(word);
    word->SetActive(true);
    word->transform().SetLocalScale(eng::Vec3{0, 0, 1});
    eng::Ref<eng::GameObject> ref(word);
    eng::Sequence seq = eng::Tweens::Sequence();
    seq.Append(eng::Tweens::Scale(word, 1.0f, 0.35f).SetEase(eng::Ease::OutBack));
    // The whole showing lasts 0.35 s plus holdSeconds plus 0.3 s, so a hold of 1 s makes 1.65 s.
    seq.AppendInterval(holdSeconds);
    seq.Append(eng::Tweens::Scale(word, 0.0f, 0.3f).SetEase(eng::Ease::InBack));
    seq.AppendCallback([ref] {
        if (ref) ref->SetActive(false);
    });
    // Ties the sequence to the word, which is what lets the Kill at the top find it on the next
    // call.
    seq.SetTarget(word);
}

void ParticleText::Inspect(eng::Inspector& in) const {
    in.Field("word", label ? label->text : std::string());
    in.Field("showing", showing());
    in.Field("bursts", sparkle ? sparkle->playCount() : 0);
}

// Without a GameManager nothing is hooked up and the cheers stay silent.
void Level1Screw::Start() {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    gm->OnScrewtap.AddListener([this] { OnScrewTap(); }, this);
}

void Level1Screw::OnScrewTap() {
    // count is the number of earlier taps, so 0 is the first tap and 2 the third. The second tap
    // and those after the third only raise the counter.
    const int count = screwTapCount++;
    eng::AudioSource* voice = nullptr;
    ParticleText* text = nullptr;
    if (count == 0) {
        voice = amazing.Get();
        text = amazingParticle.Get();
    } else if (count == 2) {
        voice = wow.Get();
        text = wowParticle.Get();
    } else {
        return;
    }
    // The sound switch silences the voice only; the word and its sparkle still appear.
    if (voice && frame::GlobalValues::isSoundOn()) voice->Play();
    if (text) text->Play();
}

void Level1Screw::Inspect(eng::Inspector& in) const { in.Field("screwTapCount", screwTapCount); }

namespace {
// Builds one cheer in two places: the word sits on the canvas in canvas units, the sparkle in the
// world under the owner. The ParticleText on the root links them, so moving one does not move the
// other.
ParticleText* BuildWord(eng::Engine& e, eng::GameObject* owner, eng::GameObject* canvas, const char* name,
                        const char* word, Color fill, Color outline, eng::Vec2 at) {
    eng::GameObject* root = e.CreateObject(name, owner);
    auto* pt = root->AddComponent<ParticleText>();
    eng::RectTransform* rt = ui::Rect(e, std::string(name) + "Word", canvas, {0.5f, 0.5f}, at, {900, 200});
    eng::Text* label = ui::Label(&rt->gameObject(), word, 132, outline, 8);
    label->color = fill;
    // Hidden from the start; Play switches it on.
    rt->gameObject().SetActive(false);
    pt->label = label;
    // The sparkle bursts behind the word's place on the board (world units).
    eng::GameObject* burstGo = e.CreateObject("Sparkle", root);
    burstGo->transform().SetPosition({0, art::kBoardCentreY + 1.6f, 0});
    auto* burst = burstGo->AddComponent<ParticleBurst>();
    burst->def.count = 46;
    burst->def.area = {1.6f, 0.35f};
    burst->def.speedMin = 1.5f;
    burst->def.speedMax = 4.0f;
    burst->def.gravity = -2.5f;
    burst->def.drag = 1.2f;
    burst->def.lifetime = 1.1f;
    burst->def.size = 0.26f;
    burst->def.sparkle = true;
    // The burst must wait for Play instead of going off as soon as the level is built.
    burst->def.playOnEnable = false;
    burst->def.colors = {Color::Hex(0xffffff), fill, art::Lighten(fill, 0.4f), Color::Hex(0xffe45c)};
    pt->sparkle = burst;
    return pt;
}
}  // namespace

// Returns null on any level but the first, or without a Canvas. Both tests come before the first
// object is created, so a refusal leaves nothing behind in the scene.
Level1Screw* CreateLevel1Screw(eng::Engine& e) {
    if (ScrewGlobalValues::currLevel() != 0) return nullptr;
    eng::GameObject* canvas = e.Find("Canvas");
    if (!canvas) return nullptr;
    eng::GameObject* go = e.CreateObject("Level1Screw");
    auto* cheers = go->AddComponent<Level1Screw>();
    auto voice = [&](const char* name, const char* file) {
        eng::GameObject* child = e.CreateObject(name, go);
        auto* s = child->AddComponent<eng::AudioSource>();
        // Keeps the clips quiet at level start; OnScrewTap plays them.
        s->playOnAwake = false;
        s->clip = frame::LoadSound(file);
        return s;
    };
    cheers->amazing = voice("amazing", "praise_amazing.wav");
    cheers->wow = voice("wow", "praise_wow.wav");
    // Above the board, below the boxes: the words never hide the screw in flight for long.
    cheers->amazingParticle = BuildWord(e, go, canvas, "amazingParticle", "Amazing!", Color::Hex(0xffd23f),
                                        Color::Hex(0x7a3a00, 0.95f), {0, -120});
    cheers->wowParticle = BuildWord(e, go, canvas, "wowParticle", "Wow!", Color::Hex(0xff7ad9),
                                    Color::Hex(0x5a0a4a, 0.95f), {0, -120});
    return cheers;
}

}  // namespace screwsort::scene
