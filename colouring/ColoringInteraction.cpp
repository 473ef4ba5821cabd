// The player's actions on the colouring screen: choosing a colour, tapping and dragging over
// regions, per-colour progress, the next colour, the view resets and centring, review mode and
// leaving.
#include <algorithm>
#include <cmath>

#include "colouring/ArtworkCapture.h"
#include "colouring/ColourButtons.h"
#include "colouring/Gestures.h"
#include "colouring/Longpress.h"
#include "colouring/PictureAsset.h"
#include "colouring/RunTimeColorModifire.h"
#include "colouring/Tutorial.h"
#include "colouring/rules/ColourMath.h"
#include "colouring/rules/Picking.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/media/physics/Colliders.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/EventSystem.h"
#include "frame/Animations.h"
#include "frame/Appreciation.h"
#include "frame/GlobalValues.h"
#include "frame/LoadingScript.h"
#include "frame/SoundManager.h"
#include "frame/VideoAdsManager.h"

namespace colouring {

namespace T = eng::Tweens;
using SoundsWrapper::SoundType;

namespace {
void Play(SoundType t) {
    if (auto* s = SoundsWrapper::SoundManager::instance.Get()) s->PlaySound(t);
}
// The camera size at which ResetWithAnimation ends.
constexpr float kResetSize = 12;
// What GetLayerPosition returns when it has brought the region to the centre itself, or when no
// label is left to point at.
constexpr eng::Vec2 kTutorialPointer{25, -140};
}  // namespace

// Both events belong to other classes and can outlive this component, so the listeners hold a Ref
// and check it. The returned handles are kept because OnDisable needs them to remove exactly these
// listeners; without that, each new enable would add another pair.
void RunTimeColorModifire::OnEnable() {
    eng::Ref<RunTimeColorModifire> self(this);
    bufferListener_ = Gestures::UpdateBufferRegion.AddListener(
        [self](float w) {
            if (self) self->UpdateBufferFactor(w);
        },
        this);
    escapeListener_ = frame::LoadingScript::OnEscape.AddListener(
        [self] {
            if (self) self->Escape();
        },
        this);
}

void RunTimeColorModifire::OnDisable() {
    Gestures::UpdateBufferRegion.RemoveListener(bufferListener_);
    frame::LoadingScript::OnEscape.RemoveListener(escapeListener_);
}

// Decides what the back key means. An open panel or a video card outside review mode swallows it,
// normal play goes through back(), which saves and captures, and a running tutorial changes scene
// without either.
void RunTimeColorModifire::Escape() {
    // An open panel takes the back key itself (its close button closes it).
    // The day's gift has no close button: back waits for its claim rather than losing it.
    for (eng::GameObject* panel :
         {colorPickerPanel, watchAdPanel, ratingPanel, effectsPanel, dailyRewardPanel})
        if (panel && panel->activeSelf()) return;
    // So does the promotional video card over the finished picture (still shown while it closes);
    // in review mode back() itself closes it and returns to colouring.
    if (auto* v = frame::VideoAds::instance.Get(); !isDone && v && v->gameObject().activeInHierarchy())
        return;
    if (!Tutorial::Running()) {
        back();
        return;
    }
    // Leaving mid-tutorial keeps nothing: the tutorial starts again on the next picture.
    if (auto* ls = frame::LoadingScript::instance.Get()) ls->ChangeScene("List", false, 0);
}

void RunTimeColorModifire::UpdateBufferFactor(float factor) {
    // The colouring:: prefix is needed: inside the class the plain name finds this member first,
    // and the call would recurse without end.
    bufferFactor = colouring::UpdateBufferFactor(factor);
}

// Turns pointer input into colouring. A fresh press tries one region, and a held pointer tries
// again each frame once Longpress has flagged a long press, which is how dragging colours several
// regions. During the tutorial only the single-colouring step accepts a tap, and dragging is off.
void RunTimeColorModifire::Update() {
    if (!loaded_ || isColorPickerOpen || !progress_ || progress_->totalLayers() <= 0) return;
    const eng::InputState& input = engine().input();
    if (input.GetPointerDown()) {
        frame::GlobalValues::popupOpened = false;
        if (Tutorial::At(TutorialGesture::SingleColoring) || !Tutorial::Running())
            coloring(input.pointerPosition());
    } else if (Longpress::isLongPressed && input.GetPointer() && !Tutorial::Running()) {
        coloring(input.pointerPosition());
    }
}

// Tries to colour the region under a screen point and returns true only if one was painted. Review
// mode, a second finger, a selected UI object, a missing selection, or a point outside the picture
// all return false with nothing changed.
bool RunTimeColorModifire::coloring(eng::Vec2 screen) {
    const auto* events = eng::EventSystem::current();
    if ((events && events->currentSelectedGameObject()) || isDone || engine().input().touchCount() > 1)
        return false;
    eng::Camera* cam = eng::Camera::main(&engine());
    if (!cam || !originalImage || !selectedButton || selectedButtonIndex < 0) return false;
    const eng::Vec2 p = cam->ScreenToWorldPoint(screen);
    // The picture's outline box (what its collider covers), in picture units: the picture moves
    // with pans and hints, so test against where it is now.
    const eng::Vec3 origin = originalImage->gameObject().transform().position();
    // Subtracting the picture's position turns the world point into picture units: a tap at (3, 4)
    // on a picture at (2, 1) becomes (1, 3). Only the position is undone, so this holds for a
    // picture that is neither scaled nor rotated.
    const Point2 q{p.x - origin.x, p.y - origin.y};
    if (!asset_->bounds.Contains({q.x, q.y})) return false;

    // The pick list points at the asset's own vertices and indices instead of copying them, so it
    // may be used only while the layers stay unchanged, as they do until the pick is done.
    std::vector<std::vector<PickShape<eng::Vec2>>> shapes(asset_->layers.size());
    for (size_t l = 0; l < asset_->layers.size(); ++l)
        for (const eng::VectorShape& s : asset_->layers[l].shapes)
            shapes[l].push_back(
                {{s.bounds.x, s.bounds.y, s.bounds.w, s.bounds.h}, &s.vertices, &s.indices, s.fill.grey});
    const std::optional<int> layer = GetHighestLayer(shapes, q, bufferFactor);
    if (!layer) return false;

    // compareLayers: the region must be one of the selected colour's, still to colour.
    const std::vector<int>& group = progress_->layerIndexs(selectedButtonIndex);
    // Finds the region's place in the group, preferring a place whose label is still active. If
    // the layer stands at places 1 (inactive) and 4 (active), k is first 1 and then 4. If none is
    // active, the first place found stays, and the next test decides whether the region is already
    // coloured.
    int k = -1;
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i] == *layer && (k < 0 || progress_->labelActive(selectedButtonIndex, int(i)))) k = int(i);
    if (k < 0 || progress_->IsColored(*layer)) return false;
    numberToHide = k;

    // Kept apart from selectedButtonIndex, because finishing a colour may move the selection
    // before this method has ended.
    const int g = selectedButtonIndex;
    CountDown(g, k);  // on the picture's last region this runs the completion first
    PlayTapParticle(p);
    Play(SoundType::ColorDrop);
    if (Tutorial::Running()) {
        auto* tut = Tutorial::instance.Get();
        // Counting from 0, the first three tutorial taps each move the view to another region; the
        // fourth ends the tutorial and recentres the picture.
        if (tut->currentGesture == TutorialGesture::SingleColoring && layerColorCount < 3) {
            ++layerColorCount;
            const eng::Vec2 at = GetLayerPosition(true, 2);
            tut->MoveToNext(TutorialGesture::SingleColoring, at);
        } else {
            tut->MoveToNext(TutorialGesture::Complete);
            ResetWithAnimation();
        }
    }
    // One tap can earn a hint, a bucket, both or neither, so the two are tested separately.
    const Earned e = achievements.Count();
    if (e.hint) AddHint();
    if (e.bucket) AddBucket();
    // Must come before UpdateSingleColorPercentage: on the colour's last region that call goes on
    // to NextButtonSelection, and PaintTapped reads selectedColor, which has to be the tapped
    // colour still.
    PaintTapped(*layer);
    TotalRegionsColoredOverAll(TotalRegionsColoredOverAll() + 1);
    ReRender();
    UpdatePercentageValue();
    UpdateSingleColorPercentage(g, true);
    return true;
}

// Gives the first shape the selected colour, plus the effect's texture transform if an effect is
// on. The second shape, if there is one, gets the same colour but stays solid under any effect.
// Clearing grey takes away the mark that Highlight set and that coloring() passes to the pick.
void RunTimeColorModifire::PaintTapped(int layer) {
    auto& shapes = asset_->layers[size_t(layer)].shapes;
    if (shapes.empty()) return;
    eng::VectorFill& f = shapes[0].fill;
    f.color = ToRgba8(ToBytes(selectedColor));
    f.grey = false;
    if (selectedEffect != ColorEffect::Simple) {
        f.type = eng::VectorFillType::Texture;
        f.transform = {tempMatrix.a, tempMatrix.b, tempMatrix.c, tempMatrix.d, tempMatrix.e, tempMatrix.f};
    } else {
        f.type = eng::VectorFillType::Solid;
    }
    if (shapes.size() > 1) {
        shapes[1].fill.type = eng::VectorFillType::Solid;
        shapes[1].fill.color = f.color;
    }
}

// Takes the first idle particle system in the pool. When all are playing, the preset last child is
// stopped and restarted, so a fast series of taps creates no new objects.
void RunTimeColorModifire::PlayTapParticle(eng::Vec2 world) {
    if (!particlePool || particlePool->childCount() == 0) return;
    eng::GameObject* pick = particlePool->GetChild(particlePool->childCount() - 1);
    for (size_t i = 0; i < particlePool->childCount(); ++i) {
        auto* ps = particlePool->GetChild(i)->GetComponent<eng::ParticleSystem>();
        if (ps && !ps->isPlaying()) {
            pick = particlePool->GetChild(i);
            break;
        }
    }
    auto* ps = pick->GetComponent<eng::ParticleSystem>();
    if (!ps) return;
    pick->transform().SetPosition({world.x, world.y, -1});
    const float size = eng::Camera::main(&engine()) ? eng::Camera::main(&engine())->orthographicSize : 12;
    // The scale grows with the camera size, so the burst keeps pace with the zoom: size 1 gives
    // 0.05, size 10 gives 0.5 and size 12 gives 0.6.
    const float s = 0.5f * (0.1f + (size - 1) / 9 * 0.9f);
    pick->transform().SetLocalScale({s, s, s});
    const RgbaF c = ChangeColorBrightness(selectedColor, 0.1f);
    ps->def.startColor = ps->def.startColor2 = {c.r, c.g, c.b, 1};
    ps->Stop(true);
    ps->Play();
}

// The colour button's click action: a first tap selects the colour, and a tap on the selected one
// opens the picker. Ignored during a multi-touch, a pour or a long press.
void RunTimeColorModifire::selectButton(int index) {
    if (engine().input().touchCount() > 1 || isPaintbucketSelected || Longpress::isLongPressed) return;
    // The second test matters when nothing is selected: an index without a button would then
    // compare null with null and open the picker.
    if (ButtonAt(index) == selectedButton && selectedButton) {
        OpenColorPicker();
        return;
    }
    ButtonSelection(index);
}

// Undoes the current selection's look: the button returns to normal size, and its regions still to
// colour turn white. Coloured regions are skipped. With clearGrey false the regions turn white but
// keep their grey mark.
void RunTimeColorModifire::UnHighlight(bool clearGrey) {
    if (!selectedButton || selectedButtonIndex < 0) return;
    // The selection tween may still be running and would overwrite the scale set on the next line.
    T::Kill(&selectedButton->gameObject());
    selectedButton->gameObject().transform().SetLocalScale({1, 1, 1});
    const std::vector<int>& group = progress_->layerIndexs(selectedButtonIndex);
    for (int k = 0; k < int(group.size()); ++k) {
        if (!progress_->labelActive(selectedButtonIndex, k)) continue;
        auto& shapes = asset_->layers[size_t(group[size_t(k)])].shapes;
        for (size_t s = 0; s < shapes.size() && s < 2; ++s) {
            shapes[s].fill.type = eng::VectorFillType::Solid;
            shapes[s].fill.color = ToRgba8(Rgba32::White());
            if (clearGrey) shapes[s].fill.grey = false;
        }
    }
}

// Marks the regions of group g still to colour with a textured fill and the grey flag. Only the
// first shape is touched, whereas UnHighlight whitens up to two.
void RunTimeColorModifire::Highlight(int g) {
    const std::vector<int>& group = progress_->layerIndexs(g);
    for (int k = 0; k < int(group.size()); ++k) {
        if (!progress_->labelActive(g, k)) continue;
        auto& shapes = asset_->layers[size_t(group[size_t(k)])].shapes;
        if (shapes.empty()) continue;
        shapes[0].fill.type = eng::VectorFillType::Texture;
        shapes[0].fill.transform = {tempMatrix.a, tempMatrix.b, tempMatrix.c,
                                    tempMatrix.d, tempMatrix.e, tempMatrix.f};
        shapes[0].fill.grey = true;
    }
}

// Moves the selection to another colour: sound, old highlight off, new state, new highlight on. An
// index without a button, the button already selected, or a call made while another is in progress
// does nothing.
void RunTimeColorModifire::ButtonSelection(int index) {
    eng::Button* btn = ButtonAt(index);
    if (!btn || !progress_ || btn == selectedButton || !canClick) return;
    Play(SoundType::ColorButtonClick);
    canClick = false;
    // Has to run before the two assignments below, since UnHighlight finds the old button and its
    // regions through selectedButton and selectedButtonIndex.
    UnHighlight(true);
    ReRender();
    selectedButton = btn;
    selectedButtonIndex = index;
    T::Scale(&btn->gameObject(), {1.2f, 1.2f, 1}, 0.3f).SetEase(eng::Ease::OutBounce);
    // colorList is read with the button's index, so it needs an entry for each button, in the same
    // order.
    selectedColor = ToFloat(colorList[size_t(index)]);
    selectedLayers = progress_->layerIndexs(index);
    if (selectionOutline) {
        selectionOutline->SetParent(&btn->gameObject(), false);
        selectionOutline->transform().SetLocalPosition({0, 0, 0});
        selectionOutline->transform().SetLocalScale({1, 1, 1});
        if (auto* img = selectionOutline->GetComponent<eng::Image>())
            img->color = {selectedColor.r, selectedColor.g, selectedColor.b, 1};
        selectionOutline->SetActive(true);
    }
    Highlight(index);
    ReRender();
    canClick = true;
}

// Shows how much of a colour is left and starts its completion when nothing is. With 3 of 4 labels
// remaining the fill is 0.75; a group with no labels gets 0, which avoids a division by zero and
// counts as complete.
void RunTimeColorModifire::UpdateSingleColorPercentage(int g, bool appreciate) {
    eng::Button* btn = ButtonAt(g);
    if (!btn || !progress_) return;
    const size_t labels = progress_->layerIndexs(g).size();
    const float fill = labels ? float(progress_->remaining(g)) / float(labels) : 0;
    SetButtonRemaining(*btn, fill);
    if (btn->gameObject().childCount() > 0) {
        eng::GameObject* ring = btn->gameObject().GetChild(0);
        // Ending the old punch and zeroing the rotation makes each punch start upright; otherwise
        // quick taps could leave the ring tilted.
        T::Kill(ring);
        ring->transform().SetLocalRotation(eng::Quat{});
        T::PunchRotation(ring, {0, 0, 45}, 0.5f);
    }
    if (fill <= 0) SingleColorCompletetion(g, appreciate);
}

// Pops up the tick on a finished colour's button. With appreciate false it stops there: no praise,
// no particles and no move to the next colour.
void RunTimeColorModifire::SingleColorCompletetion(int g, bool appreciate) {
    eng::Button* btn = ButtonAt(g);
    if (btn && btn->gameObject().childCount() > 1 && btn->gameObject().GetChild(1)->childCount() > 0) {
        eng::GameObject* tick = btn->gameObject().GetChild(1)->GetChild(0);
        tick->transform().SetLocalScale({0, 0, 0});
        T::Scale(tick, 0.8f, 0.5f).SetEase(eng::Ease::Spring);
    }
    if (!appreciate) return;
    if (appreciation) appreciation->Appreciate();
    if (buttonParticles && btn) {
        buttonParticles->gameObject().SetParent(&btn->gameObject(), false);
        buttonParticles->gameObject().transform().SetLocalPosition({0, 30, 0});
        buttonParticles->gameObject().SetActive(true);
        // The burst takes selectedColor now, before NextButtonSelection below can change it.
        buttonParticles->def.startColor =
            buttonParticles->def.startColor2 = {selectedColor.r, selectedColor.g, selectedColor.b, 1};
        buttonParticles->Stop(true);
        buttonParticles->Play();
    }
    NextButtonSelection(g);
}

// Searches in group order, so the same region is returned until it is coloured. That lets TakeHint
// recognise a repeated request by comparing labels. Null means that no label in the group is
// active.
eng::GameObject* RunTimeColorModifire::FirstActiveLabel(int g) const {
    if (!progress_) return nullptr;
    for (int k = 0; k < int(progress_->layerIndexs(g).size()); ++k)
        if (progress_->labelActive(g, k)) return Label(g, k);
    return nullptr;
}

// The step shared by the zooms of TakeHint, ResetWithAnimation and GetLayerPosition. The far clip
// plane and the gesture limits depend on the size, so they are updated with it on each step and
// not just at the end.
void RunTimeColorModifire::OnUpdateTween(float size) {
    eng::Camera* cam = eng::Camera::main(&engine());
    if (!cam) return;
    cam->orthographicSize = size;
    cam->farClipPlane = FarClipForSize(size);
    if (auto* gst = Gestures::instance.Get()) gst->UpdateTheLimit();
}

// Brings the picture to its local origin and the camera to kResetSize in the same 0.6 seconds. It
// shares canReset with TakeHint, so a reset asked for during a hint's zoom is dropped, not queued,
// and a hint asked for during a reset is ignored.
void RunTimeColorModifire::ResetWithAnimation() {
    if (!canReset) return;
    eng::Camera* cam = eng::Camera::main(&engine());
    eng::GameObject* pic = pictureRoot();
    if (!cam || !pic) return;
    canReset = false;
    T::LocalMove(pic, {0, 0, 0}, 0.6f).SetEase(eng::Ease::Linear);
    eng::Ref<RunTimeColorModifire> self(this);
    T::Value(cam->orthographicSize, kResetSize, 0.6f,
             [self](float v) {
                 if (self) self->OnUpdateTween(v);
             })
        .SetEase(eng::Ease::Linear)
        .SetTarget(&gameObject())
        .OnComplete([self] {
            if (self) self->canReset = true;
        });
}

// Looks through the groups in order for the first region still to colour. Without move it returns
// that label's world position. With move it brings the label to the centre, zooms to the given
// size and returns the fixed pointer position instead, because the label's old position no longer
// applies.
eng::Vec2 RunTimeColorModifire::GetLayerPosition(bool move, float size) {
    eng::GameObject* label = nullptr;
    for (int g = 0; progress_ && g < progress_->groupCount() && !label; ++g) label = FirstActiveLabel(g);
    if (!label) return kTutorialPointer;
    const eng::Vec3 w = label->transform().position();
    if (!move) return {w.x, w.y};
    eng::Camera* cam = eng::Camera::main(&engine());
    eng::GameObject* pic = pictureRoot();
    if (pic) {
        const eng::Vec3 at = pic->transform().localPosition();
        T::LocalMove(pic, {at.x - w.x, at.y - w.y, 0}, 1);
    }
    if (cam) {
        eng::Ref<RunTimeColorModifire> self(this);
        const float from = cam->orthographicSize;
        // Zooms at 4 units per second, slower than a hint: from 12 to 2 takes 2.5 seconds.
        // canReset is left alone here.
        T::Value(from, size, std::max(0.01f, std::abs(from - size) / 4),
                 [self](float v) {
                     if (self) self->OnUpdateTween(v);
                 })
            .SetEase(eng::Ease::Linear)
            .SetTarget(&gameObject());
    }
    return kTutorialPointer;
}

// Despite the name, the argument is the wanted visibility: false hides the objects and true shows
// them.
void RunTimeColorModifire::HideUIElements(bool show) {
    for (eng::GameObject* o : objectsToHide)
        if (o) o->SetActive(show);
}

// Enters review mode: labels and tools are hidden, the picture is centred, and the bottom bar and
// mini-game button appear. isDone makes coloring() refuse taps until back() clears it. Pressed
// again, or with no regions loaded, it only recentres.
void RunTimeColorModifire::Done() {
    Play(SoundType::Click);
    if (!progress_ || progress_->totalLayers() <= 0 || isDone) {
        ResetWithAnimation();
        return;
    }
    if (textParent) textParent->SetActive(false);
    isDone = true;
    if (auto* lp = gameObject().GetComponent<Longpress>()) lp->Clear();
    HideUIElements(false);
    ResetWithAnimation();
    if (bottomBar) {
        bottomBar->SetActive(true);
        if (auto* a = frame::Animations::instance.Get()) a->ShowIcons(bottomBar);
    }
    if (miniGameButton) {
        miniGameButton->SetActive(true);
        if (miniGameTarget) T::Move(miniGameButton, miniGameTarget->transform().position(), 1);
    }
    frame::OpenVideoAd();
}

// Has two meanings. In review mode it reverses Done() and stays on the screen, saving nothing.
// Otherwise it saves the colours and leaves for the list by way of the capture.
void RunTimeColorModifire::back() {
    if (isDone) {
        if (auto* v = frame::VideoAds::instance.Get()) v->CloseVideoAd();
        isDone = false;
        if (textParent) textParent->SetActive(true);
        if (bottomBar) bottomBar->SetActive(false);
        if (miniGameButton) miniGameButton->SetActive(false);
        NumberText(true);
        HideUIElements(true);
        return;
    }
    // The highlight is turned white and redrawn before the capture reads the frame, so the
    // thumbnail does not show the selected colour's pattern on unfinished regions.
    UnHighlight(false);
    ReRender();
    // Saved before Capture, because from there on control passes to the code that leaves the
    // scene.
    SaveLayersColorInformation();
    NumberText(false);
    Capture(0, "List");
}

void RunTimeColorModifire::Home() {
    SaveLayersColorInformation();
    NumberText(false);
    Capture(2, "Home");
}

void RunTimeColorModifire::Minigame() {
    Play(SoundType::Click);
    SaveLayersColorInformation();
    NumberText(false);
    // The mini-game menu lives on the home screen.
    Capture(4, "Home");
}

// With no scene to leave to, a share or gallery save simply does nothing when there is no
// ArtworkCapture.
void RunTimeColorModifire::Share() { Capture(1, nullptr); }
void RunTimeColorModifire::SaveToGallery() { Capture(3, nullptr); }

// When an ArtworkCapture exists, it takes over the whole exit, so this method must not change the
// scene as well. The scene name serves only as the fallback that still lets the player leave
// without a capture.
void RunTimeColorModifire::Capture(int identifier, const char* orLeaveTo) {
    if (ArtworkCapture* capture = ArtworkCapture::instance.Get())
        capture->Reset(identifier);
    else if (orLeaveTo)
        LeaveTo(orLeaveTo);
}

void RunTimeColorModifire::LeaveTo(const std::string& scene) {
    auto* ls = frame::LoadingScript::instance.Get();
    if (!ls) return;
    // The picture list is its own scene once it lands; until then leaving goes home.
    const bool haveList = engine().HasScene(scene);
    ls->ChangeScene(haveList ? scene : "Home", false, 0);
}

}  // namespace colouring
