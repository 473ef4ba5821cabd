// Loading, restoring and saving a colouring picture.
#include "colouring/RunTimeColorModifire.h"

#include <algorithm>

#include "colouring/ColourButtons.h"
#include "colouring/Gestures.h"
#include "colouring/Tutorial.h"
#include "colouring/rules/Aids.h"
#include "colouring/ColouringComponents.h"
#include "colouring/PictureAsset.h"
#include "colouring/rules/CheckeredPattern.h"
#include "colouring/rules/ColorText.h"
#include "colouring/rules/ColourMath.h"
#include "colouring/rules/ColouringKeys.h"
#include "colouring/rules/PictureOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/media/physics/Colliders.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/SpriteRenderer.h"
#include "engine/media/ui/Canvas.h"
#include "frame/GlobalValues.h"
#include "frame/Animations.h"
#include "frame/PlayerTracker.h"
#include "frame/SoundManager.h"
#include "frame/VideoAdsManager.h"
#include "engine/core/Tweens.h"
#include "platform/Current.h"

namespace colouring {

namespace {
constexpr float kCanvasUnitsPerWorld = 100;  // the label canvas: 100 canvas units per picture unit
constexpr float kLabelFontSize = 260;        // canvas units at label scale 1
const eng::Color kLabelGrey = eng::Color::Hex(0x5c6470);

int ReadInt(const std::string& k, int def) { return platform::Prefs().GetInt(k, def); }
}  // namespace

// The counters live in the preferences and are read again on each call, with no copy here to go
// stale. The default applies until a first value is stored.
int RunTimeColorModifire::Hints() { return ReadInt(kHintsKey, kDefaultHints); }
void RunTimeColorModifire::Hints(int v) { platform::Prefs().SetInt(kHintsKey, v); }
int RunTimeColorModifire::PaintBucket() { return ReadInt(kBucketsKey, kDefaultBuckets); }
void RunTimeColorModifire::PaintBucket(int v) { platform::Prefs().SetInt(kBucketsKey, v); }
int RunTimeColorModifire::TotalRegionsColoredOverAll() { return ReadInt(kRegionsColoredKey, 0); }
void RunTimeColorModifire::TotalRegionsColoredOverAll(int v) {
    platform::Prefs().SetInt(kRegionsColoredKey, v);
}

void RunTimeColorModifire::Awake() { instance = eng::Ref<RunTimeColorModifire>(this); }

void RunTimeColorModifire::OnDestroy() {
    // A newer screen may have registered itself already; its pointer must stay.
    if (instance.Get() == this) instance = {};
}

void RunTimeColorModifire::Start() { StartRoutine(Loading()); }

const std::vector<int>& RunTimeColorModifire::ColoredLayers() const {
    // The method returns a reference, so callers that ask before loading need an empty list that
    // outlives the call.
    static const std::vector<int> none;
    return progress_ ? progress_->ColoredLayers() : none;
}

// Builds the picture, then sets up the highlight, reports the start and opens the tutorial.
// Painting runs beside it in WhiteningAndRestoring, which InstantiatingObject starts, so passing a
// line here does not mean that loaded_ is set.
eng::Routine RunTimeColorModifire::Loading() {
    instance = eng::Ref<RunTimeColorModifire>(this);
    // Without a template the routine ends here: loaded_ stays false, so ColourRegion refuses taps
    // and pausing saves nothing.
    if (!InstantiatingObject()) co_return;
    co_await eng::NextFrame{};
    // The highlight of candidate regions (used once a colour is selected).
    checkerboard_ = eng::Texture::FromRGBA(kHighlightSize, kHighlightSize, HighlightPatternPixels());
    checkerboard_->filterMode = eng::FilterMode::Point;
    checkerboard_->name = "Checkerboard";
    originalImage->SetCheckerTexture(checkerboard_, 14);
    if (auto* tracker = frame::PlayerTracker::instance.Get()) {
        const int pos = frame::GlobalValues::jumpToIndex();
        // Positions come in blocks of four whose last two are reported as locked: 6 % 4 is 2, so
        // locked, while 5 % 4 is 1, so not. CheckCompletion uses the same test, which keeps start
        // and completion reports in step.
        if (pos % 4 == 2 || pos % 4 == 3)
            tracker->LockedImageStart(pictureNumber_, Hints(), PaintBucket());
        else
            tracker->ImageStart(pictureNumber_, Hints(), PaintBucket());
    }
    UpdateBufferFactor(10);
    // The tutorial's first step once it is there (it ignores the call when it is off).
    co_await eng::WaitUntil{[] { return bool(Tutorial::instance); }};
    if (auto* t = Tutorial::instance.Get()) t->MoveToNext(TutorialGesture::ZoomInOut);
}

// Returns false when the template cannot be loaded; by then only the badges and the picture number
// are set and no object has been created.
bool RunTimeColorModifire::InstantiatingObject() {
    if (hintBadge) hintBadge->text = std::to_string(Hints());
    if (bucketBadge) bucketBadge->text = std::to_string(PaintBucket());
    pictureNumber_ = frame::GlobalValues::currentImage;
    auto tpl = LoadPictureTemplate(pictureNumber_);
    if (!tpl) return false;
    template_ = std::move(*tpl);
    eng::Engine& e = engine();

    // The template's shape: root (ColorList) -> "Image" (renderer, collider) -> canvas -> label
    // root -> groups -> labels; "Image" child 1 the overlay shown with the labels.
    eng::GameObject* root = e.CreateObject(std::to_string(pictureNumber_), pictureHolder);
    pictureRoot_ = eng::Ref<eng::GameObject>(root);
    auto* list = root->AddComponent<ColorList>();
    list->colors = template_.colors;
    eng::GameObject* image = e.CreateObject("Image", root);
    originalImage = image->AddComponent<eng::VectorPictureRenderer>();
    originalImage->sortingOrder = -1;
    asset_ = ToVectorAsset(template_.drawing);
    const auto& b = template_.drawing.bounds;
    // A plain rectangle round the drawing, not its outline. Gestures later takes its bounds to
    // work out how far the picture may be moved.
    auto* collider = image->AddComponent<eng::PolygonCollider2D>();
    collider->SetPoints(
        {{b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width, b.y + b.height}, {b.x, b.y + b.height}});

    eng::GameObject* canvasGo = e.CreateObject("Canvas", image);
    canvasGo->AddComponent<eng::RectTransform>();
    canvasGo->transform().SetLocalScale(
        {1 / kCanvasUnitsPerWorld, 1 / kCanvasUnitsPerWorld, 1 / kCanvasUnitsPerWorld});
    auto* canvas = canvasGo->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::WorldSpace;
    // A picture 8 units wide gets a canvas 800 units wide, which the scale of 1/100 brings back to
    // 8.
    canvas->SetWorldSize({b.width * kCanvasUnitsPerWorld, b.height * kCanvasUnitsPerWorld});
    canvas->sortingOrder = 5;
    if (eng::Camera* cam = eng::Camera::main(&e)) canvas->worldCamera = eng::Ref<eng::Camera>(cam);
    // Must be created second, after the canvas: NumberText switches children 0 and 1 of the image
    // together. The backdrop goes under the root instead and so is not affected.
    e.CreateObject("Overlay", image);
    // A backdrop the size of the outline box (2 x the collider's extents), kept hidden until a
    // screen needs the picture on a card of its own (saving and sharing).
    eng::GameObject* backdrop = e.CreateObject("Backdrop", root);
    backdrop->AddComponent<eng::SpriteRenderer>()->SetShape(
        eng::ShapeDef::RoundedRect(256, 256, 24, eng::Color::White()), {b.width, b.height});
    backdrop->transform().SetLocalPosition({b.x + b.width / 2, b.y + b.height / 2, 0.1f});
    backdrop->SetActive(false);

    textParent = e.CreateObject(template_.textParentName, canvasGo);
    auto* rootRt = textParent->AddComponent<eng::RectTransform>();
    rootRt->SetSizeDelta({0, 0});
    // The working palette, in which the player's own colours replace entries; templateColors_
    // keeps the palette as it was loaded.
    colorList = list->colors;
    templateColors_ = template_.colors;
    layersToColor.clear();
    // Groups and labels are created in template order because Label finds them by child position:
    // child g is the group, its child k the label. Putting another object among them would shift
    // the numbers.
    for (size_t g = 0; g < template_.groups.size(); ++g) {
        const ColorGroup& cg = template_.groups[g];
        eng::GameObject* group = e.CreateObject(cg.name, textParent);
        group->AddComponent<eng::RectTransform>()->SetSizeDelta({0, 0});
        auto* info = group->AddComponent<SingleColorInfo>();
        info->color = cg.info.color;
        info->layerIndexs = cg.info.layerIndexs;
        for (const LabelInfo& l : cg.labels) {
            eng::GameObject* label = e.CreateObject(l.name, group);
            auto* rt = label->AddComponent<eng::RectTransform>();
            rt->SetSizeDelta({kLabelFontSize * 1.6f, kLabelFontSize * 1.2f});
            // A label at x 2.5 in the picture goes to 250 on the canvas.
            rt->SetAnchoredPosition({l.x * kCanvasUnitsPerWorld, l.y * kCanvasUnitsPerWorld});
            // The label's depth: labels of small regions lie further back and the far clip hides
            // them until the player zooms in.
            label->transform().SetLocalPosition(
                {l.x * kCanvasUnitsPerWorld, l.y * kCanvasUnitsPerWorld, LabelDepth(l.scale)});
            label->transform().SetLocalScale({l.scale, l.scale, l.scale});
            auto* t = label->AddComponent<eng::Text>();
            t->text = l.text;
            t->fontSize = kLabelFontSize;
            t->wrap = false;
            t->color = kLabelGrey;
        }
        // Entry g of layersToColor, and the group renamed to its number of labels.
        layersToColor.push_back(cg.info.layerIndexs);
        group->name = std::to_string(cg.labels.size());
    }
    // Has to exist before the restore below and the painting routine, which both take their counts
    // and regions from it.
    progress_ = std::make_unique<PictureProgress>(pictureNumber_, template_);
    buttonListCreation();
    selectedEffect = ColorEffect::Simple;
    originalImage->SetOverlayTexture(nullptr);
    // On resume, finished labels are hidden and counted off now; their colours follow in
    // WhiteningAndRestoring.
    if (isResume) ReteriveLayersColorInformation();
    originalImage->ReplaceAsset(asset_);
    if (particlePool) particlePool->SetParent(root, true);
    StartRoutine(WhiteningAndRestoring());
    return true;
}

// Creates one button per palette entry and applies the colours the player has changed. It must run
// before painting starts, since that reads the changed colorList. Without a button list nothing
// happens, and stored custom colours are not applied either.
void RunTimeColorModifire::buttonListCreation() {
    if (!buttonList) return;
    const float step = kColourButtonSize + 22;
    // Room at both ends for the selected button's ring, which grows with the button's 1.2 pop.
    const float edge = 24;
    for (size_t i = 0; i < colorList.size(); ++i) {
        // With a step of 132 + 22 = 154, button 0 is centred at 24 + 77 = 101 and button 1 at 255.
        eng::Button* btn = CreateColourButton(engine(), buttonList, {edge + step * float(i) + step / 2, 0});
        RgbaF colour = ToFloat(colorList[i]);
        const std::string key = CustomColorKey(pictureNumber_, int(i));
        if (platform::Prefs().HasKey(key)) {
            // Text that cannot be parsed leaves the template's colour in place. The button gets
            // the parsed value itself, painting the one rounded to bytes.
            if (auto c = ParseColorText(platform::Prefs().GetString(key, ""))) {
                colorList[i] = ToBytes(*c);
                colour = *c;
            }
        }
        // Keeps an index from being listed twice if it is already there.
        if (std::find(uncompletedButtons.begin(), uncompletedButtons.end(), int(i)) ==
            uncompletedButtons.end())
            uncompletedButtons.push_back(int(i));
        // A copy for the click action, which runs long after the loop variable is gone.
        const int index = int(i);
        ChangeButtonStats(*btn, colour, [this, index] { selectButton(index); });
        SetButtonRemaining(*btn, 1);
    }
    // Ten colours need 10 x 154 + 2 x 24 = 1588 units of width.
    if (auto* rt = buttonList->GetComponent<eng::RectTransform>())
        rt->SetSizeDelta({step * float(colorList.size()) + 2 * edge, kColourButtonSize + 40});
}

// Paints one group per frame so that a large picture does not stall the screen, then opens it for
// play. Regions without saved progress turn white, the others get their group's colour.
eng::Routine RunTimeColorModifire::WhiteningAndRestoring() {
    const IntReader read = [](const std::string& k, int def) { return platform::Prefs().GetInt(k, def); };
    for (int g = 0; g < progress_->groupCount(); ++g) {
        co_await eng::NextFrame{};
        // Group g is painted with palette entry g, so the palette needs at least as many entries
        // as there are groups.
        const Rgba32 colour = colorList[size_t(g)];
        for (auto [r, coloured] : progress_->WhitenGroup(g, isResume, read)) {
            PaintRegion(r, coloured ? colour : Rgba32::White());
            if (coloured) UpdateSingleColorPercentage(g, false);
        }
    }
    // PaintRegion changes the asset alone; one hand-over after the loop serves all groups.
    ReRender();
    // From here on taps colour regions and pausing the app saves. Earlier, half the picture might
    // still be waiting for its colours.
    loaded_ = true;
    if (auto* g = Gestures::instance.Get()) {
        // The bounds go in before the component is enabled, because its Start measures the picture
        // from them.
        g->setRefImage(originalImage->gameObject().GetComponent<eng::PolygonCollider2D>());
        g->SetEnabled(true);
    }
    UpdatePercentageValue();
    if (isResume) NextButtonSelection(0);
    if (!frame::GlobalValues::ShowTutorial()) ButtonSelection(0);
}

// Changes the fill in the asset but draws nothing; callers finish with ReRender. An index outside
// the layers is ignored.
void RunTimeColorModifire::PaintRegion(int layer, Rgba32 colour) {
    if (layer < 0 || size_t(layer) >= asset_->layers.size()) return;
    auto& shapes = asset_->layers[size_t(layer)].shapes;
    // Only the first two shapes of a layer take the colour; further shapes keep their own. Setting
    // the type to solid also removes a texture fill.
    for (size_t s = 0; s < shapes.size() && s < 2; ++s) {
        shapes[s].fill.type = eng::VectorFillType::Solid;
        shapes[s].fill.color = ToRgba8(colour);
        shapes[s].fill.grey = false;
    }
}

void RunTimeColorModifire::ReRender() {
    if (originalImage) originalImage->ReplaceAsset(asset_);
}

// Finds a label by group and position, or returns null when either is out of range or the labels
// do not exist yet.
eng::GameObject* RunTimeColorModifire::Label(int g, int k) const {
    if (!textParent || g < 0 || size_t(g) >= textParent->childCount()) return nullptr;
    eng::GameObject* group = textParent->GetChild(size_t(g));
    return k >= 0 && size_t(k) < group->childCount() ? group->GetChild(size_t(k)) : nullptr;
}

// Child position equals palette index, as buttonListCreation adds the buttons in palette order.
eng::Button* RunTimeColorModifire::ButtonAt(int index) const {
    if (!buttonList || index < 0 || size_t(index) >= buttonList->childCount()) return nullptr;
    return buttonList->GetChild(size_t(index))->GetComponent<eng::Button>();
}

void RunTimeColorModifire::ReteriveLayersColorInformation() {
    const IntReader read = [](const std::string& k, int def) { return platform::Prefs().GetInt(k, def); };
    // The callback does for a restored region what CountDown does for a newly coloured one: hides
    // the number and updates the names that carry the remaining counts.
    progress_->ReteriveLayersColorInformation(read, [this](int g, int k, const CountDownResult& r) {
        if (eng::GameObject* l = Label(g, k)) l->SetActive(false);
        textParent->GetChild(size_t(g))->name = std::to_string(progress_->remaining(g));
        textParent->name = std::to_string(progress_->totalLayers());
        if (r.pictureComplete) CheckCompletion();
    });
}

// Keeps the scene in line with the progress: with five regions left, colouring one renames its
// group from "5" to "4". A region that progress_ does not count changes nothing.
void RunTimeColorModifire::CountDown(int g, int k) {
    const CountDownResult r = progress_->CountDown(g, k);
    if (!r.counted) return;
    if (eng::GameObject* l = Label(g, k)) l->SetActive(false);
    textParent->GetChild(size_t(g))->name = std::to_string(progress_->remaining(g));
    textParent->name = std::to_string(progress_->totalLayers());
    if (r.pictureComplete) CheckCompletion();
}

// Runs the end of a picture: rating, totals, sound, advert, report and celebration. It returns at
// once while regions remain.
void RunTimeColorModifire::CheckCompletion() {
    if (progress_->totalLayers() != 0) return;
    ++completions_;
    // Read before the total is raised, so the rating decision sees the number of pictures finished
    // before this one.
    const int done = frame::GlobalValues::TotalImagesCompleted();
    if (ShouldOfferRating(frame::GlobalValues::remindLater(), isShowingRatingPanelFirstTime, done))
        OpenRating();
    if (done >= 0) {
        frame::GlobalValues::TotalImagesCompleted(done + 1);
        // The first finished picture stores 1 and leaves the key alone; the second stores 2 and
        // sets it. A negative total is not touched.
        if (done + 1 > 1) platform::Prefs().SetInt("MiniGame1", 1);
    }
    if (auto* s = SoundsWrapper::SoundManager::instance.Get())
        s->PlaySound(SoundsWrapper::SoundType::FullImageComplete);
    // The wait runs as a routine of its own, so the celebration below starts without delay.
    StartRoutine(ShowVideoAdLater());
    if (auto* tracker = frame::PlayerTracker::instance.Get()) {
        const int pos = frame::GlobalValues::jumpToIndex();
        if (pos % 4 == 2 || pos % 4 == 3)
            tracker->LockedImageCompleted(pictureNumber_, Hints(), PaintBucket());
        else
            tracker->ImageCompleted(pictureNumber_, Hints(), PaintBucket());
    }
    HideUIElements(false);
    if (finalParticles) {
        finalParticles->gameObject().SetActive(true);
        finalParticles->Stop(true);
        finalParticles->Play();
    }
    if (praise) {
        praise->SetActive(true);
        // Starts from nothing, so the praise stays invisible during the 0.3 second delay and then
        // grows to full size.
        praise->transform().SetLocalScale({0, 0, 0});
        eng::Tweens::Scale(praise, 1, 0.6f).SetEase(eng::Ease::OutBack).SetDelay(0.3f);
    }
    ResetWithAnimation();
    if (bottomBar) {
        bottomBar->SetActive(true);
        if (auto* a = frame::Animations::instance.Get()) a->ShowIcons(bottomBar);
    }
    if (miniGameButton) {
        miniGameButton->SetActive(true);
        // Without a target the button still appears, but stays where it is.
        if (miniGameTarget) eng::Tweens::Move(miniGameButton, miniGameTarget->transform().position(), 1);
    }
}

eng::Routine RunTimeColorModifire::ShowVideoAdLater() {
    co_await eng::WaitSeconds{2};
    frame::OpenVideoAd();
}

// Colours label k of group g and returns whether it did. It refuses while the picture is loading,
// for indexes out of range and for a region whose label is no longer active, so a second tap does
// not count twice.
bool RunTimeColorModifire::ColourRegion(int g, int k) {
    if (!loaded_ || !progress_ || g < 0 || g >= progress_->groupCount()) return false;
    if (k < 0 || k >= int(progress_->layerIndexs(g).size()) || !progress_->labelActive(g, k)) return false;
    const int r = progress_->layerIndexs(g)[size_t(k)];
    // Counting comes first because the percentage updates below read the new count. For the last
    // region this call also starts the completion sequence.
    CountDown(g, k);
    PaintRegion(r, colorList[size_t(g)]);
    TotalRegionsColoredOverAll(TotalRegionsColoredOverAll() + 1);
    ReRender();
    UpdatePercentageValue();
    UpdateSingleColorPercentage(g, true);
    return true;
}

// The fraction is also kept in a field, which saving uses when there is no bar.
void RunTimeColorModifire::UpdatePercentageValue() {
    const float f = progress_ ? progress_->Fraction() : 0;
    if (percentageBar) percentageBar->fillAmount = f;
    imageCompletePercentage = f;
}

// Selects the next unfinished colour after g, going round the end of the list. It does nothing if
// g is not listed as uncompleted or no regions remain.
void RunTimeColorModifire::NextButtonSelection(int g) {
    if (std::find(uncompletedButtons.begin(), uncompletedButtons.end(), g) == uncompletedButtons.end())
        return;
    if (!progress_ || progress_->totalLayers() <= 0) return;
    const int n = progress_->groupCount();
    // With five groups and g = 3 the order is 4, 0, 1, 2, 3; g itself comes last, so it is chosen
    // again only if no other has regions left.
    for (int step = 1; step <= n; ++step) {
        const int i = (g + step) % n;
        if (progress_->remaining(i) != 0) {
            ButtonSelection(i);
            return;
        }
    }
}

// Shows or hides the number canvas and its overlay together, as the first two children of the
// image.
void RunTimeColorModifire::NumberText(bool visible) {
    if (!originalImage) return;
    eng::GameObject& image = originalImage->gameObject();
    for (size_t i = 0; i < image.childCount() && i < 2; ++i) image.GetChild(i)->SetActive(visible);
}

void RunTimeColorModifire::SaveLayersColorInformation() {
    if (!progress_) return;
    auto& prefs = platform::Prefs();
    // Saves the fill the bar shows, or the last computed fraction when the screen has no bar.
    const float fill = percentageBar ? percentageBar->fillAmount : imageCompletePercentage;
    const auto saved = progress_->SaveLayersColorInformation(fill, frame::GlobalValues::selectedMode);
    prefs.SetFloat(saved.percentageKey, saved.percentage);
    // Every region gets its key; values already stored as they are need no second write.
    for (const auto& [key, value] : saved.regions)
        if (!prefs.HasKey(key) || prefs.GetInt(key, -1) != value) prefs.SetInt(key, value);
    prefs.SetInt(saved.modeKey, saved.mode);
}

// Going to the background during loading leaves the saved state as it was, since loaded_ is not
// set yet.
void RunTimeColorModifire::OnApplicationPause(bool paused) {
    // A phone may end the app while it is in the background: keep the picture as it is now.
    if (paused && loaded_) SaveLayersColorInformation();
}

// Done after the frame's updates, so a pinch handled in Gestures::Update already shows in the clip
// distance.
void RunTimeColorModifire::LateUpdate() { UpdateLabelClipping(); }

// Does the far clip's work for labels: one lying deeper than the clip distance is disabled. With
// the camera at z -10, a label at z 60 is 70 away, hidden at clip 50 and shown at 100.
void RunTimeColorModifire::UpdateLabelClipping() {
    eng::Camera* cam = eng::Camera::main(&engine());
    if (!cam || !textParent) return;
    const float clip = cam->farClipPlane;
    // The walk over the labels is needed only when the zoom has changed the clip distance, so
    // other frames stop here.
    if (clip == clipFor_) return;
    clipFor_ = clip;
    const float camZ = cam->transform().position().z;
    for (size_t g = 0; g < textParent->childCount(); ++g) {
        eng::GameObject* group = textParent->GetChild(g);
        for (size_t k = 0; k < group->childCount(); ++k) {
            eng::GameObject* l = group->GetChild(k);
            if (auto* t = l->GetComponent<eng::Text>())
                t->SetEnabled(l->transform().position().z - camZ <= clip);
        }
    }
}

// Builds a fresh snapshot of the regions in group and label order. It is empty until the progress
// exists.
std::vector<RunTimeColorModifire::RegionView> RunTimeColorModifire::Regions() const {
    std::vector<RegionView> out;
    if (!progress_) return out;
    eng::Camera* cam = eng::Camera::main(&engine());
    for (int g = 0; g < progress_->groupCount(); ++g)
        for (int k = 0; k < int(progress_->layerIndexs(g).size()); ++k) {
            RegionView v;
            v.group = g;
            v.label = k;
            v.layer = progress_->layerIndexs(g)[size_t(k)];
            // A region counts as coloured once its label is no longer active in the progress,
            // whatever fill the asset has at that moment.
            v.coloured = !progress_->labelActive(g, k);
            if (size_t(v.layer) < asset_->layers.size() && !asset_->layers[size_t(v.layer)].shapes.empty())
                v.fill = FromRgba8(asset_->layers[size_t(v.layer)].shapes[0].fill.color);
            if (eng::GameObject* l = Label(g, k); l && cam) {
                eng::Vec3 w = l->transform().position();
                // Uses the label's x and y but z 0, leaving out the depth that serves only for
                // clipping. Labels already hidden still give a position.
                const eng::Vec3 s = cam->WorldToScreenPoint({w.x, w.y, 0});
                v.screen = {s.x, s.y};
            }
            out.push_back(v);
        }
    return out;
}

void RunTimeColorModifire::Inspect(eng::Inspector& in) const {
    in.Field("pictureNumber", pictureNumber_);
    in.Field("isResume", isResume);
    in.Field("loaded", loaded_);
    in.Field("totalLayers", totalLayers());
    in.Field("totalLayersCounter", totalLayersCounter());
    in.Field("ColoredLayers", ColoredLayers());
    in.Field("imageCompletePercentage", imageCompletePercentage);
    in.Field("selectedButtonIndex", selectedButtonIndex);
    in.Field("uncompletedButtons", uncompletedButtons);
    std::vector<std::string> names;
    // The names double as counters, so this list shows how many regions each group has left.
    if (textParent)
        for (size_t g = 0; g < textParent->childCount(); ++g) names.push_back(textParent->GetChild(g)->name);
    in.Field("groupNames", names);
    std::vector<std::string> palette;
    for (Rgba32 c : colorList) palette.push_back(FormatColorText(ToFloat(c)));
    in.Field("colorList", palette);
    in.Field("completions", completions_);
    in.Field("selectedEffect", int(selectedEffect));
    in.Field("tempMatrix", std::vector<float>{tempMatrix.a, tempMatrix.b, tempMatrix.c, tempMatrix.d,
                                              tempMatrix.e, tempMatrix.f});
    in.Field("SolidToTexture", SolidToTexture);
    in.Field("bufferFactor", bufferFactor);
    in.Field("isDone", isDone);
    in.Field("canReset", canReset);
    in.Field("isColorPickerOpen", isColorPickerOpen);
    in.Field("hintAchievement", achievements.hintAchievement);
    in.Field("bucketAchievement", achievements.bucketAchievement);
    in.Field("layerColorCount", layerColorCount);
    in.Field("Hints", Hints());
    in.Field("PaintBucket", PaintBucket());
    // Lists coloured layers whose first shape has a texture fill; painting one with PaintRegion
    // makes it solid and takes it off the list.
    std::vector<int> textured;
    if (asset_)
        for (int r : ColoredLayers())
            if (!asset_->layers[size_t(r)].shapes.empty() &&
                asset_->layers[size_t(r)].shapes[0].fill.type == eng::VectorFillType::Texture)
                textured.push_back(r);
    in.Field("texturedLayers", textured);
}

}  // namespace colouring
