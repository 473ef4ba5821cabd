// The play of one toy: arrival, presses counted per face, the flip once the last press's
// animation has ended, the fill bar, the exit and the next toy; and the interstitial cadence.
#include "popit/PopitGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tweens.h"
#include "engine/media/resources/ObjectLoaders.h"
#include "frame/GlobalValues.h"
#include "frame/LoadingScript.h"
#include "frame/SoundManager.h"
#include "platform/Current.h"
#include "platform/Services.h"
#include "popit/BubblixContent.h"
#include "popit/CameraFollow.h"
#include "popit/PopitColorList.h"
#include "popit/Pop.h"
#include "popit/ToyFactory.h"

namespace popit {
namespace {

// Shows an advert only if one is ready. No callback is passed, so play goes on without waiting for
// an answer.
void ShowInterstitial() {
    platform::Services* s = platform::CurrentServices();
    if (s && s->ads && s->ads->IsAvailable(platform::AdKind::kInterstitial))
        s->ads->Show(platform::AdKind::kInterstitial, nullptr);
}

void Click() {
    if (SoundsWrapper::SoundManager* sm = SoundsWrapper::SoundManager::instance.Get())
        sm->PlaySound(SoundsWrapper::SoundType::Click);
}

}  // namespace

void PopitGame::Awake() { instance = this; }

// The listener's id is kept so that OnDisable can remove exactly this one. A disabled controller
// then no longer reacts to the back key.
void PopitGame::OnEnable() {
    escapeId_ = frame::LoadingScript::OnEscape.AddListener([this] { OnBackKey(); }, this);
}
void PopitGame::OnDisable() { frame::LoadingScript::OnEscape.RemoveListener(escapeId_); }

void PopitGame::OnBackKey() {
    // An open colour panel takes the back key itself (its close button closes it); so does the
    // press that has just closed it, which every listener hears in the same frame.
    if (ColorPanel && ColorPanel->activeSelf()) return;
    if (colorPanelClosedFrame_ == engine().time().frameCount) return;
    Back();
}
void PopitGame::OnDestroy() {
    // Another PopitGame may have taken over `instance` in its own Awake by now, and clearing it
    // unconditionally would lose that one.
    if (instance.Get() == this) instance = nullptr;
    // Multi-touch is the engine's, not the scene's: give it back for the modes that pinch.
    engine().input().multiTouchEnabled = multiTouchBefore_;
}

void PopitGame::Start() {
    // Must be read before the next line overwrites it, since OnDestroy hands this value back to
    // the engine.
    multiTouchBefore_ = engine().input().multiTouchEnabled;
    engine().input().multiTouchEnabled = false;
    // InitializedLevel loads whatever Cur_Model names, so the first toy is drawn here. Later ones
    // are drawn ahead of time by LoadModelIndex.
    Cur_Model = eng::Random::Range(0, totalModels);
    InitializedLevel();
    Instantiating_Stickers();
}

// A delay built from a tween whose steps do nothing. `fn` runs only if this controller still
// exists, which is why callers may capture plain `this`.
void PopitGame::After(float seconds, std::function<void()> fn) {
    eng::Ref<PopitGame> self(this);
    eng::Tweens::Value(0, 1, seconds, [](float) {}).OnComplete([self, fn = std::move(fn)] {
        if (self) fn();
    });
}

void PopitGame::LateUpdate() {
    // The shadow lies flat on the table under the toy: it follows the toy's place and size, not
    // its turn.
    eng::GameObject* toy = currentModel.Get();
    // Runs after the frame's updates, so the shadow follows where the toy has ended up this frame.
    eng::GameObject* sh = shadow.Get();
    if (!sh) return;
    auto* mr = sh->GetComponent<eng::MeshRenderer3D>();
    auto* body = toy ? toy->GetComponent<eng::MeshRenderer3D>() : nullptr;
    // With no toy the shadow loses its mesh and vanishes. Otherwise it borrows the toy's own
    // outline.
    if (mr) mr->mesh = body ? body->mesh : nullptr;
    if (!toy) return;
    // Turns the toy's front direction, -z, into world space. Unturned, z is -1 and the front
    // shows; after a half turn about y it is 1 and the back shows.
    bool frontFaces = toy->transform().rotation().Rotate({0, 0, -1}).z < 0;
    // Child 0 of a bubble is its front cap and child 1 its back cap. Only the cap on the side
    // facing -z is drawn, and the choice is made anew each frame, so it switches halfway through a
    // flip.
    for (Pop* p : toy->GetComponentsInChildren<Pop>(true))
        for (size_t i = 0; i < p->gameObject().childCount() && i < 2; ++i)
            if (auto* cr = p->gameObject().GetChild(i)->GetComponent<eng::MeshRenderer3D>())
                cr->SetEnabled((i == 0) == frontFaces);
    float s = toy->transform().localScale().x;
    // Nearly as wide as the toy but squashed to a twentieth in depth: at scale 1 it is 0.98 by
    // 0.98 by 0.05.
    sh->transform().SetLocalScale({s * 0.98f, s * 0.98f, s * 0.05f});
    sh->transform().SetLocalPosition(toy->transform().localPosition() + eng::Vec3{0.35f, -0.45f, 1.5f});
}

// The settings sit on the toy itself, so they change with it. Null between toys or for a toy
// without them, and callers supply defaults.
PopitColorList* PopitGame::settings() const {
    return currentModel ? currentModel->GetComponent<PopitColorList>() : nullptr;
}

// Brings in the toy named by Cur_Model and resets all per-toy state. Start calls it once, then
// completed calls it for each later toy. The toy grows from almost nothing to its own size while
// its dressing is chosen.
void PopitGame::InitializedLevel() {
    totalBubble = 0;
    canPop = true;
    side = 1;
    TotalFlips = eng::Random::Range(2, 5);
    // A missing or damaged template is skipped for another toy (the loader logs why), and not
    // drawn again in this scene.
    eng::GameObject* toy = nullptr;
    // Each failure adds a number to brokenModels_, so the loop ends with a toy or once all
    // totalModels numbers are marked.
    while (!toy && int(brokenModels_.size()) < totalModels) {
        toy = eng::Resources::LoadObject(engine(), kToyPrefix + std::to_string(Cur_Model), modelParent.Get());
        if (!toy) {
            brokenModels_.insert(Cur_Model);
            Cur_Model = DrawModel();
        }
    }
    // Has to follow the load, because it moves Cur_Model on to the upcoming toy.
    LoadModelIndex();
    if (!toy) {
        eng::Log::Error("Bubblix: no toy template can be loaded");
        canPop = false;
        return;
    }
    currentModel = toy;
    // The template's own scale has to be read before the toy is shrunk. The arrival and the end of
    // each flip return to it.
    Modelscale = toy->transform().localScale().x;
    // Not quite 0: the bubbles' colliders need a positive size.
    toy->transform().SetLocalScale(0.001f);
    auto* follow = toy->AddComponent<cameraFollow>();
    follow->touchField = touchField;
    if (FilledImage) FilledImage->fillAmount = 0;
    ModelFlip = 0;
    Lastfilledvalue = 0;
    FilledAmount = 0;
    popBubbles = 0;
    // Needs currentModel, set above. PopBubbles compares its count with this number to decide when
    // a face is done.
    totalBubble = TotalBubbles();
    for (Pop* p : toy->GetComponentsInChildren<Pop>(true)) p->gameController = this;

    PopitColorList* s = settings();
    follow->angle = s ? s->angle : "z";
    GameMode mode = s ? s->gameMode : GameMode::All;
    // Hidden first and shown again by ModeActive(int), so the modes that never call it, Nothing
    // and Glow, leave the dressing bar off.
    if (Effects) Effects->SetActive(false);
    stickerShown = surfaceShown = -1;
    switch (mode) {
        case GameMode::All:
            ModeActive(2);
            // ModeActive(int) selects the colours tab, AssignColor then fills the body's material
            // slots, and only after that may a sticker or surface be laid over them, since both
            // size their lists by those slots.
            AssignColor();
            SetStickersOrShader(eng::Random::Range(0, 3));
            break;
        case GameMode::ColorOnly:
            ModeActive(0);
            AssignColor();
            break;
        case GameMode::ColorsAndStickers:
            ModeActive(2);
            AssignColor();
            SetStickersOrShader(1);
            break;
        case GameMode::SimpleDimple:
            ModeActive(1);
            AssignColor();
            break;
        case GameMode::Nothing:
        case GameMode::Glow:
            break;
    }
    if (mode == GameMode::Nothing || mode == GameMode::SimpleDimple) isSimpleDimple = true;
    PosAxis = s ? s->angle : "z";
    eng::Tweens::Scale(toy, Modelscale, 0.5f).SetEase(eng::Ease::Spring);
    // Drawn afresh for each toy, so the number of toys between adverts varies. adFrequency counts
    // toys finished since the last one and restarts when an advert falls due, even if none was
    // ready to show.
    lastAdThreshold_ = eng::Random::Range(3, 6);
    if (rules::InterstitialDue(adFrequency, lastAdThreshold_)) {
        adFrequency = 0;
        ++interstitials_;
        ShowInterstitial();
    }
}

// On entry Cur_Model is the toy just loaded. On return it already names the next one, so later
// code must take the visible toy's number from its settings.
void PopitGame::LoadModelIndex() {
    auto pic = ToyPicture(Cur_Model);
    for (auto& img : CurrentImage)
        if (img) img->sprite = pic;
    Next_Model = DrawModel();
    if (NextImage) NextImage->sprite = ToyPicture(Next_Model);
    Cur_Model = Next_Model;
}

// Starts at a random number and steps upwards, wrapping at the end: with 36 toys, an unusable 35
// leads to 0. After totalModels steps it gives up and returns a number even if none is usable.
int PopitGame::DrawModel() {
    // A toy whose template does not read is set aside, so neither the next-toy picture nor the
    // next arrival shows it.
    auto usable = [this](int n) {
        // A number once marked broken is refused without reading its template again.
        if (brokenModels_.count(n)) return false;
        if (LoadToyDesign(kToyPrefix + std::to_string(n))) return true;
        brokenModels_.insert(n);
        return false;
    };
    int n = eng::Random::Range(0, totalModels);
    for (int step = 0; !usable(n) && step < totalModels; ++step) n = (n + 1) % totalModels;
    return n;
}

// The toy's children are groups and their children the bubbles, so groups of 4, 6 and 5 give 15.
int PopitGame::TotalBubbles() const {
    if (!currentModel) return 0;
    int n = 0;
    for (const auto& group : currentModel->children()) n += int(group->childCount());
    return n;
}

void PopitGame::popSound() {
    if (!frame::GlobalValues::isMusicOn()) return;
    eng::AudioSource* free = nullptr;
    // Picks the first idle source, so quick presses overlap instead of cutting each other off.
    // When all are busy the pop stays silent and is not counted.
    for (auto& s : popSource)
        if (s && !s->isPlaying()) {
            free = s.Get();
            break;
        }
    if (!free || popClips.empty()) return;
    int clip = 0;
    float volume = 0;
    // Simple-dimple toys use clip 0, played more quietly. Other toys draw from clip 1 upwards, so
    // they never use that sound.
    if (isSimpleDimple) {
        volume = eng::Random::Range(0.3f, 0.65f);
    } else {
        clip = eng::Random::Range(1, std::min(8, int(popClips.size())));
        volume = eng::Random::Range(0.95f, 1.0f);
    }
    free->clip = popClips[size_t(clip)];
    free->volume = volume;
    free->Play();
    lastPopClip_ = clip;
    lastPopVolume_ = volume;
    ++pops_;
}

// Takes the new total, not an increment. Reaching totalBubble starts the flip, so the value must
// hit that number exactly.
void PopitGame::PopBubbles(int value) {
    popBubbles = value;
    if (popBubbles == totalBubble) FlipModel();
}

void PopitGame::FlipModel() {
    // Blocks presses until OnFlipCompletion allows them again, so nothing is counted towards a
    // face that is turning away.
    canPop = false;
    // Read before ModelFlip is raised, so the first finished face takes colour 0. The modulo
    // starts the colours over when there are more faces than entries.
    if (FilledImage && !ImageColors.empty())
        FilledImage->color = ImageColors[size_t(ModelFlip) % ImageColors.size()];
    if (appreciationInstance) appreciationInstance->Appreciate();
    ++ModelFlip;
    FilledAmount = rules::FilledAmount(ModelFlip, TotalFlips);
    eng::Ref<PopitGame> self(this);
    // The bar grows from the last settled value to the new one. The 0.25 seconds end before
    // OnFlipCompletion stores FilledAmount as the next starting point.
    eng::Tweens::Value(Lastfilledvalue, FilledAmount, 0.25f, [self](float v) {
        if (self) self->FilledAnimation(v);
    }).SetEase(eng::Ease::Linear);
    eng::GameObject* toy = currentModel.Get();
    // A face remains, so the toy swells by a fifth and turns. After the last face it stays put,
    // and sound and particles mark the finish.
    if (ModelFlip < TotalFlips) {
        rotation = !rotation;
        if (toy) {
            if (auto* f = toy->GetComponent<cameraFollow>()) f->RotateMode = true;
            eng::Tweens::Scale(toy, toy->transform().localScale().x * 1.2f, 0.5f).SetEase(eng::Ease::Linear);
        }
    } else {
        if (SoundsWrapper::SoundManager* sm = SoundsWrapper::SoundManager::instance.Get())
            sm->PlaySound(SoundsWrapper::SoundType::FullImageComplete);
        if (PSa) PSa->Play();
        if (PSb) PSb->Play();
    }
    // Longer than the half-second swell, so the shrink back in OnFlipCompletion does not compete
    // with it.
    After(0.75f, [this] { OnFlipCompletion(); });
}

void PopitGame::OnFlipCompletion() {
    if (currentModel) eng::Tweens::Scale(currentModel.Get(), Modelscale, 0.5f).SetEase(eng::Ease::Linear);
    canPop = true;
    Lastfilledvalue = FilledAmount;
    popBubbles = 0;
    side = -side;
    // After the last face the release above is taken back, as no press may count while the toy
    // leaves.
    if (ModelFlip == TotalFlips) {
        canPop = false;
        if (Effects) Effects->SetActive(false);
        if (ColorBtns) {
            PopitColorList* s = settings();
            size_t n = s ? s->colors.size() : 0;
            // Starts at 1 because child 0 is not a group's button. AssignColor shows them again
            // for the next toy.
            for (size_t i = 1; i <= n && i < ColorBtns->childCount(); ++i)
                ColorBtns->GetChild(i)->SetActive(false);
        }
        After(0.25f, [this] { NextLevel(); });
    }
}

// Leaves in two moves along the toy's axis: one unit forward here, then ten back in Animcomplete.
// From position 0 it goes to 1 and then to -9 before completed replaces it.
void PopitGame::NextLevel() {
    eng::GameObject* toy = currentModel.Get();
    if (!toy) return;
    eng::Vec3 axis = ToyAxis(PosAxis);
    eng::Vec3 p = toy->transform().localPosition();
    eng::Ref<PopitGame> self(this);
    eng::Tweens::LocalMove(toy, p + axis * 1.0f, 0.5f).SetEase(eng::Ease::Spring).OnComplete([self] {
        if (self) self->Animcomplete();
    });
    // The counters are raised while the toy is still leaving, so InitializedLevel finds them up to
    // date when it decides on dressing and adverts a second or so later.
    totalModelPlayed++;
    adFrequency++;
    IsSkin = rules::IsSkinAfter(totalModelPlayed);
}

void PopitGame::Animcomplete() {
    eng::GameObject* toy = currentModel.Get();
    if (!toy) return;
    eng::Vec3 axis = ToyAxis(PosAxis);
    eng::Vec3 p = toy->transform().localPosition();
    eng::Ref<PopitGame> self(this);
    eng::Tweens::LocalMove(toy, p - axis * 10.0f, 0.5f).SetEase(eng::Ease::Spring).OnComplete([self] {
        if (self) self->completed();
    });
}

void PopitGame::completed() {
    if (currentModel) engine().Destroy(currentModel.Get());
    // Cleared before the next load, so if no template can be loaded the rest of the class sees no
    // toy.
    currentModel = nullptr;
    InitializedLevel();
}

void PopitGame::FilledAnimation(float amount) {
    if (FilledImage) FilledImage->fillAmount = amount;
}

// The advert is requested before the scene change, while this scene is still running. Without a
// LoadingScript the player stays here.
void PopitGame::Back() {
    Click();
    ShowInterstitial();
    if (frame::LoadingScript::instance) frame::LoadingScript::instance->ChangeScene("Home", false, 1);
}

void PopitGame::Inspect(eng::Inspector& in) const {
    PopitColorList* s = settings();
    // Between toys there are no settings, so the number is reported as -1 and the texts as empty.
    in.Field("toy", s ? s->toyNumber : -1);
    in.Field("toyName", s ? s->toyName : std::string());
    in.Field("gameMode", s ? std::string(rules::GameModeName(s->gameMode)) : std::string());
    in.Field("Next_Model", Next_Model);
    in.Field("totalBubble", totalBubble);
    in.Field("popBubbles", popBubbles);
    in.Field("side", side);
    in.Field("canPop", canPop);
    in.Field("ModelFlip", ModelFlip);
    in.Field("TotalFlips", TotalFlips);
    in.Field("FilledAmount", FilledAmount);
    in.Field("fill", FilledImage ? FilledImage->fillAmount : 0.0f);
    in.Field("totalModelPlayed", totalModelPlayed);
    in.Field("adFrequency", adFrequency);
    in.Field("adThreshold", lastAdThreshold_);
    in.Field("interstitials", interstitials_);
    in.Field("IsSkin", IsSkin);
    in.Field("rotation", rotation);
    in.Field("isSimpleDimple", isSimpleDimple);
    in.Field("pops", pops_);
    in.Field("lastPopClip", lastPopClip_);
    in.Field("lastPopVolume", lastPopVolume_);
    in.Field("SelectedIndex", SelectedIndex);
    in.Field("CurrentSelectedIndex", CurrentSelectedIndex);
    in.Field("SelectedSticker", SelectedSticker);
    in.Field("selected_Shader", selected_Shader);
    in.Field("isStickers", isStickers);
    in.Field("isShader", isShader);
    in.Field("stickerShown", stickerShown);
    in.Field("surfaceShown", surfaceShown);
    in.Field("PSaEmitted", PSa ? PSa->emittedCount() : 0);
    in.Field("PSbEmitted", PSb ? PSb->emittedCount() : 0);
}

}  // namespace popit
