// The colouring screen's controller: loads the picture template by number, places the number
// labels, builds the colour buttons, whitens or restores the regions one colour group per frame,
// and saves the picture's progress (on leaving and when the app goes to the background, so a
// phone ending the app there loses nothing). The player's tap interaction builds on this.
#pragma once
#include <memory>
#include <vector>

#include "colouring/rules/Aids.h"
#include "colouring/rules/PictureProgress.h"
#include "colouring/rules/VectorDrawing.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/render/Texture.h"
#include "engine/media/render/VectorPicture.h"
#include "engine/media/render/ParticleSystem.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"

namespace frame {
class Appreciation;
}
namespace frame::ui {
class ColorPicker;
}

namespace colouring {

enum class ColorEffect { Simple = 0, Glitter = 1, Caryon = 2, Water = 3, Oil = 4 };

class RunTimeColorModifire : public eng::Component {
public:
    static inline eng::Ref<RunTimeColorModifire> instance;
    static inline bool isResume = false;  // set by the picture list before the scene change

    // ---- Scene references ----
    eng::GameObject* pictureHolder = nullptr;
    eng::GameObject* buttonList = nullptr;  // the colour buttons' parent
    eng::Image* percentageBar = nullptr;
    eng::Text* hintBadge = nullptr;
    eng::Text* bucketBadge = nullptr;
    eng::GameObject* selectionOutline = nullptr;  // the ring under the selected colour button
    std::vector<eng::GameObject*> objectsToHide;  // the play UI, hidden in review and at the end
    eng::GameObject* bottomBar = nullptr;         // share, save, home: shown when finished or done
    eng::GameObject* miniGameButton = nullptr;
    eng::GameObject* miniGameTarget = nullptr;  // where the mini-game button flies in to
    eng::GameObject* effectsPanel = nullptr;
    eng::GameObject* colorPickerPanel = nullptr;
    frame::ui::ColorPicker* colorPickerScript = nullptr;
    eng::GameObject* watchAdPanel = nullptr;
    eng::Text* watchAdText = nullptr;
    std::vector<eng::GameObject*> watchAdIcons;  // 0: hints, 1: buckets
    eng::GameObject* ratingPanel = nullptr;
    eng::GameObject* dailyRewardPanel = nullptr;  // the day's gift; it has no close button
    std::vector<eng::Image*> ratingStars;
    eng::GameObject* feedbackText = nullptr;
    eng::Image* bucketImage = nullptr;              // the bucket button's pour progress
    eng::CanvasGroup* canvasGroup = nullptr;        // the screen's UI
    eng::ParticleSystem* finalParticles = nullptr;  // confetti over the finished picture
    eng::ParticleSystem* buttonParticles = nullptr;
    eng::GameObject* particlePool = nullptr;  // tap sparkles, one per child
    eng::GameObject* praise = nullptr;        // the praise word over the finished picture
    frame::Appreciation* appreciation = nullptr;
    eng::GameObject* effectsButton = nullptr;
    std::shared_ptr<eng::Texture> glitterTexture, caryonTexture, waterTexture, oilTexture;

    // ---- State ----
    eng::VectorPictureRenderer* originalImage = nullptr;
    eng::GameObject* textParent = nullptr;
    std::vector<Rgba32> colorList;
    std::vector<std::vector<int>> layersToColor;
    std::vector<int> uncompletedButtons;
    float imageCompletePercentage = 0;
    eng::Button* selectedButton = nullptr;
    int selectedButtonIndex = -1;
    RgbaF selectedColor;
    std::vector<int> selectedLayers;
    ColorEffect selectedEffect = ColorEffect::Simple;
    std::shared_ptr<eng::Texture> selectedTextureToOverlay;
    Matrix2x3 tempMatrix;
    Point2 position{0, 0};
    float rotation = 0;
    Point2 scale{0.4f, 0.4f};
    float trsValue = 0.1f;
    bool SolidToTexture = true;
    float orthographicSize = 12;
    eng::Vec3 camPosition{0, 0, -10};
    bool isColorPickerOpen = false;
    int numberToHide = 0;
    float bufferFactor = 0.2f;
    AidCounters achievements;  // hintAchievement, bucketAchievement
    bool canClick = true, canReset = true, isDone = false;
    int layerColorCount = 0;
    bool isHintSelected = false, isPaintbucketSelected = false;
    eng::GameObject* lastHint = nullptr;
    static inline bool isShowingRatingPanelFirstTime = true;  // once per app run

    // ---- Stored counters ----
    static int Hints();  // "AvailableHints", default 4
    static void Hints(int v);
    static int PaintBucket();  // "AvailableBuckets", default 4
    static void PaintBucket(int v);
    static int TotalRegionsColoredOverAll();  // "WantToShowAds", default 0
    static void TotalRegionsColoredOverAll(int v);

    void SaveLayersColorInformation();
    void ReteriveLayersColorInformation();
    void UpdatePercentageValue();
    void UpdateSingleColorPercentage(int buttonIndex, bool appreciate);
    void NumberText(bool visible);
    void ButtonSelection(int buttonIndex);
    void NextButtonSelection(int g);

    // ---- The player's actions ----
    void selectButton(int buttonIndex);  // a colour button's press
    void Done();
    void back();
    void Home();
    void Minigame();
    void Share();
    void SaveToGallery();
    void OpenRating();
    void CloseRating();
    void yesRating(int star);
    void noRating();
    void Rate();
    void SendFeedback();
    void HideUIElements(bool show);
    void ResetWithAnimation();
    // Centres the first uncoloured region (move) zoomed to `size`; the tutorial pointer's point.
    eng::Vec2 GetLayerPosition(bool move, float size);
    void OnUpdateTween(float size);
    void UpdateBufferFactor(float factor);
    // One colouring attempt at a screen point, as a tap there does; true when a region coloured.
    bool coloring(eng::Vec2 screenPoint);
    // ---- Effects and custom colours ----
    void OpenEffectsPanel();
    void CloseEffectsPanel();
    void selectColorEffect(int index);
    void OpenColorPicker();
    void SaveColor();
    void ResetToDefault();
    void CloseColorPicker();
    // ---- Hints and buckets ----
    void TakeHint();
    void TakePaintBucket();
    void watchVideoAd();
    void CloseWatchAdPanel();
    void ClaimDailyReward();
    void rewardofWatchingVideoAds(bool watched);

    // Colours label k of group g with the group's colour, as a tap on that region does (the
    // driver's and debug path). False when the label is already hidden or out of range.
    bool ColourRegion(int g, int k);

    // What the driver lists: every label of every group with its layer, the centre on screen
    // (reference pixels) and whether it is coloured.
    struct RegionView {
        int layer = 0, group = 0, label = 0;
        eng::Vec2 screen;
        bool coloured = false;
        Rgba32 fill;  // shape 0's fill colour
    };
    std::vector<RegionView> Regions() const;

    int pictureNumber() const { return pictureNumber_; }
    // The picture's template root under the holder: what pans, hints and resets move.
    eng::GameObject* pictureRoot() const { return pictureRoot_.Get(); }
    bool loaded() const { return loaded_; }  // the whitening and restoring routine finished
    int totalLayers() const { return progress_ ? progress_->totalLayers() : 0; }
    int totalLayersCounter() const { return progress_ ? progress_->totalLayersCounter() : 0; }
    const std::vector<int>& ColoredLayers() const;
    int completions() const { return completions_; }  // completion sequences run in this visit
    const PictureProgress* progress() const { return progress_.get(); }

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Loading();
    eng::Routine WhiteningAndRestoring();
    bool InstantiatingObject();
    void buttonListCreation();
    void CountDown(int g, int k);
    void CheckCompletion();
    void PaintRegion(int layer, Rgba32 colour);
    void ReRender();
    eng::Button* ButtonAt(int index) const;
    eng::GameObject* Label(int g, int k) const;
    void UpdateLabelClipping();
    void Escape();
    void Highlight(int g);
    void UnHighlight(bool clearGrey);
    void PaintTapped(int layer);
    void SingleColorCompletetion(int g, bool appreciate);
    void AddHint();
    void AddBucket();
    void RefreshBadges();
    void OpenWatchAdPanel();
    void RecolourGroup(int g, RgbaF colour);
    void PlayTapParticle(eng::Vec2 world);
    void LeaveTo(const std::string& scene);
    // Hands the identifier to the screen's capture; without one, leaves to `orLeaveTo` (if any).
    void Capture(int identifier, const char* orLeaveTo);
    eng::GameObject* FirstActiveLabel(int g) const;
    eng::Routine ShowVideoAdLater();
    eng::Routine FillStars(int k);

    int pictureNumber_ = 0;
    PictureTemplate template_;
    std::unique_ptr<PictureProgress> progress_;
    std::shared_ptr<eng::VectorAsset> asset_;
    std::shared_ptr<eng::Texture> checkerboard_;
    std::vector<Rgba32> templateColors_;
    bool loaded_ = false;
    int completions_ = 0;
    float clipFor_ = -1;  // the far clip the labels were last culled for
    eng::Ref<eng::GameObject> pictureRoot_;
    int bufferListener_ = -1, escapeListener_ = -1;
};

}  // namespace colouring
