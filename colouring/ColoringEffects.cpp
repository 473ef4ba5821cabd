// Colour effects, custom colours and the rating panel of the colouring screen.
#include "colouring/ColourButtons.h"
#include "colouring/ColouringComponents.h"
#include "colouring/PictureAsset.h"
#include "colouring/RunTimeColorModifire.h"
#include "colouring/rules/ColorText.h"
#include "colouring/rules/ColouringKeys.h"
#include "colouring/rules/Effects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/Camera.h"
#include "frame/Animations.h"
#include "frame/GlobalValues.h"
#include "frame/SoundManager.h"
#include "frame/ui/ColorPicker.h"
#include "platform/Current.h"

namespace colouring {

namespace T = eng::Tweens;

namespace {
void Click() {
    if (auto* s = SoundsWrapper::SoundManager::instance.Get()) s->PlaySound(SoundsWrapper::SoundType::Click);
}
// Does nothing when the platform services or their device are absent, so callers need no check of
// their own.
void OpenLink(const std::string& link) {
    platform::Services* s = platform::CurrentServices();
    if (s && s->device) s->device->OpenLink(link);
}
}  // namespace

// Makes an effect current for later taps: the texture goes to the image as its overlay, while
// tempMatrix is kept for PaintTapped and Highlight to copy into their fills. An index outside 0 to
// 4 is logged and returns before anything is changed, which also keeps the cast to ColorEffect
// within the handled cases.
void RunTimeColorModifire::selectColorEffect(int index) {
    switch (index) {
        case 0:
            selectedTextureToOverlay = nullptr;
            break;
        case 1:
            selectedTextureToOverlay = glitterTexture;
            break;
        case 2:
            selectedTextureToOverlay = caryonTexture;
            break;
        case 3:
            selectedTextureToOverlay = waterTexture;
            break;
        case 4:
            selectedTextureToOverlay = oilTexture;
            break;
        default:
            eng::Log::Error("Currently Selected Effect is NULL");
            return;
    }
    selectedEffect = ColorEffect(index);
    scale = {trsValue, trsValue};
    tempMatrix = TextureContent(tempMatrix, position, rotation, scale);
    if (originalImage) originalImage->SetOverlayTexture(selectedTextureToOverlay);
    // Regions coloured earlier are converted only when SolidToTexture is set and the effect is not
    // the simple one. The flag is cleared after each valid choice, including the simple one, so a
    // later choice does not convert them again unless it has been set anew.
    if (selectedEffect != ColorEffect::Simple && SolidToTexture && progress_) {
        for (int r : progress_->ColoredLayers()) {
            auto& shapes = asset_->layers[size_t(r)].shapes;
            if (shapes.empty()) continue;
            shapes[0].fill.type = eng::VectorFillType::Texture;
            shapes[0].fill.transform = {tempMatrix.a, tempMatrix.b, tempMatrix.c,
                                        tempMatrix.d, tempMatrix.e, tempMatrix.f};
        }
        ReRender();
    }
    SolidToTexture = false;
}

// Unfolds the panel while the camera slides and zooms to a fixed view.
void RunTimeColorModifire::OpenEffectsPanel() {
    eng::Camera* cam = eng::Camera::main(&engine());
    if (!effectsPanel || !cam) return;
    // Size and position are saved before the tweens start to change them, because
    // CloseEffectsPanel returns the camera to exactly these values.
    orthographicSize = cam->orthographicSize;
    camPosition = cam->transform().position();
    effectsPanel->SetActive(true);
    T::ScaleY(effectsPanel, 1, 0.2f).SetEase(eng::Ease::Linear);
    T::Move(&cam->gameObject(), {0, -1.6f, -10}, 0.2f).SetEase(eng::Ease::Linear);
    // The tween may outlive the camera, so its callback checks a Ref before writing the size.
    eng::Ref<eng::Camera> c(cam);
    T::Value(cam->orthographicSize, 12, 0.2f,
             [c](float v) {
                 if (c) c->orthographicSize = v;
             })
        .SetEase(eng::Ease::Linear)
        .SetTarget(&cam->gameObject());
}

// Reverses OpenEffectsPanel and depends on the camera values saved there. The zoom starts from 12,
// the size at which the opening tween ends.
void RunTimeColorModifire::CloseEffectsPanel() {
    eng::Camera* cam = eng::Camera::main(&engine());
    if (!effectsPanel || !cam) return;
    eng::Ref<eng::GameObject> panel(effectsPanel);
    // The panel is switched off only when the fold has finished; doing it at once would hide the
    // animation.
    T::ScaleY(effectsPanel, 0, 0.2f).OnComplete([panel] {
        if (panel) panel->SetActive(false);
    });
    T::Move(&cam->gameObject(), camPosition, 0.2f).SetEase(eng::Ease::Linear);
    eng::Ref<eng::Camera> c(cam);
    T::Value(12, orthographicSize, 0.2f,
             [c](float v) {
                 if (c) c->orthographicSize = v;
             })
        .SetEase(eng::Ease::Linear)
        .SetTarget(&cam->gameObject());
}

// Reached by tapping the colour that is already selected. While isColorPickerOpen is set, Update()
// ignores the pointer, so touches on the picker do not colour the picture underneath.
void RunTimeColorModifire::OpenColorPicker() {
    if (!colorPickerPanel) return;
    if (auto* a = frame::Animations::instance.Get())
        a->OpenPanel(colorPickerPanel, true);
    else
        colorPickerPanel->SetActive(true);
    isColorPickerOpen = true;
    eng::Ref<RunTimeColorModifire> self(this);
    // An empty tween serves as a 0.1 second delay before the picker gets its colours.
    // selectedColor is read when the delay ends, not when the panel opens, and both the current
    // and the starting colour are set from it.
    T::Value(0, 1, 0.1f, [](float) {}).SetTarget(&gameObject()).OnComplete([self] {
        if (!self || !self->colorPickerScript) return;
        const RgbaF c = self->selectedColor;
        self->colorPickerScript->SetColor({c.r, c.g, c.b, c.a});
        self->colorPickerScript->SetStartingColor({c.r, c.g, c.b, c.a});
    });
}

// Repaints the regions of group g that are already coloured, meaning those whose label is no
// longer active; regions still to colour keep their highlight. At most the first two shapes of a
// region change, and their fill becomes solid even if it carried an effect texture. A negative g
// or a missing progress_ does nothing.
void RunTimeColorModifire::RecolourGroup(int g, RgbaF colour) {
    if (!progress_ || g < 0) return;
    const std::vector<int>& layers = progress_->layerIndexs(g);
    for (int k = 0; k < int(layers.size()); ++k) {
        if (progress_->labelActive(g, k)) continue;
        auto& shapes = asset_->layers[size_t(layers[size_t(k)])].shapes;
        for (size_t s = 0; s < shapes.size() && s < 2; ++s) {
            shapes[s].fill.type = eng::VectorFillType::Solid;
            shapes[s].fill.color = ToRgba8(ToBytes(colour));
        }
    }
    ReRender();
    if (eng::Button* btn = ButtonAt(g)) {
        const int index = g;
        eng::Ref<RunTimeColorModifire> self(this);
        // Restyling the button also hands it a click action, so the action must lead back to
        // selectButton with this same index.
        ChangeButtonStats(*btn, colour, [self, index] {
            if (self) self->selectButton(index);
        });
    }
    if (selectionOutline)
        if (auto* img = selectionOutline->GetComponent<eng::Image>())
            img->color = {colour.r, colour.g, colour.b, 1};
}

// Applies the picker's colour to the selected group and stores it under a key made from the
// picture and the colour index. selectedColor is changed as well, so the next taps paint with the
// new colour.
void RunTimeColorModifire::SaveColor() {
    if (!colorPickerScript || selectedButtonIndex < 0) return;
    const eng::Color c = colorPickerScript->color();
    selectedColor = {c.r, c.g, c.b, c.a};
    RecolourGroup(selectedButtonIndex, selectedColor);
    platform::Prefs().SetString(CustomColorKey(pictureNumber_, selectedButtonIndex),
                                FormatColorText(selectedColor));
    CloseColorPicker();
}

// Drops the stored custom colour and takes the picture's own colour from the SingleColorInfo on
// the matching child of textParent. The test for a negative index comes before the cast to size_t,
// where a negative value would turn into a huge one.
void RunTimeColorModifire::ResetToDefault() {
    if (selectedButtonIndex < 0 || !textParent || size_t(selectedButtonIndex) >= textParent->childCount())
        return;
    platform::Prefs().DeleteKey(CustomColorKey(pictureNumber_, selectedButtonIndex));
    if (auto* info = textParent->GetChild(size_t(selectedButtonIndex))->GetComponent<SingleColorInfo>())
        selectedColor = ToFloat(info->color);
    RecolourGroup(selectedButtonIndex, selectedColor);
    CloseColorPicker();
}

void RunTimeColorModifire::CloseColorPicker() {
    if (colorPickerPanel) {
        if (auto* a = frame::Animations::instance.Get())
            a->CloseColorPallete(colorPickerPanel);
        else
            colorPickerPanel->SetActive(false);
    }
    // Cleared even when there is no panel, since Update() accepts no taps while it is set.
    isColorPickerOpen = false;
}

// ---- Rating ----

void RunTimeColorModifire::OpenRating() {
    if (!ratingPanel) return;
    for (eng::Image* s : ratingStars)
        if (s) s->color = eng::Color::Hex(0xd9d4e6);
    if (feedbackText) feedbackText->SetActive(false);
    ratingPanel->SetActive(true);
    if (auto* a = frame::Animations::instance.Get()) a->OpenPanel(ratingPanel, false);
}

void RunTimeColorModifire::CloseRating() {
    if (!ratingPanel) return;
    if (auto* a = frame::Animations::instance.Get())
        a->ClosePanel(ratingPanel);
    else
        ratingPanel->SetActive(false);
}

// Lights one star per frame up to the zero-based index k, then acts on the score. k = 3 lights
// four stars, opens the rating link and closes the panel; k = 2 lights three, shows the feedback
// text for one second and closes through noRating(). A k past the end of the list lights the stars
// there are, but the score is still judged by k.
eng::Routine RunTimeColorModifire::FillStars(int k) {
    for (int i = 0; i <= k && size_t(i) < ratingStars.size(); ++i) {
        if (ratingStars[size_t(i)]) ratingStars[size_t(i)]->color = eng::Color::Hex(0xffc93c);
        co_await eng::NextFrame{};
    }
    if (k > 2) {
        OpenLink(kRateUsLink);
        CloseRating();
        frame::GlobalValues::remindLater(1);
    } else {
        if (feedbackText) feedbackText->SetActive(true);
        frame::GlobalValues::TotalImagesCompleted(1);
        co_await eng::WaitSeconds{1};
        noRating();
    }
}

// The star is passed on as a zero-based index, so the first star must send 0.
void RunTimeColorModifire::yesRating(int star) {
    Click();
    StartRoutine(FillStars(star));
}

// Also the end of FillStars for a low score, so the click sounds there as well.
void RunTimeColorModifire::noRating() {
    Click();
    CloseRating();
}

void RunTimeColorModifire::Rate() {
    OpenLink(kRateUsLink);
    frame::GlobalValues::remindLater(1);
    CloseRating();
}

// Each feedback counts as one refused review, and from the third on remindLater(1) is set too. A
// stored count of 1 becomes 2 and fails the test; a stored 2 becomes 3 and passes it.
void RunTimeColorModifire::SendFeedback() {
    OpenLink(FeedbackMailLink(frame::GlobalValues::email, kProductName));
    const int refused = frame::GlobalValues::refusedReview() + 1;
    frame::GlobalValues::refusedReview(refused);
    if (refused > 2) frame::GlobalValues::remindLater(1);
    CloseRating();
}

}  // namespace colouring
