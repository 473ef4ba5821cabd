// The colouring screen's controller: loads the picture template by number, places the number
// labels, builds the colour buttons, whitens or restores the regions one colour group per frame,
// and saves the picture's progress (on leaving and when the app goes to the background, so a
// phone ending the app there loses nothing). The player's tap interaction builds on this.
#pragma once
#include <memory>
#include <vector>

#include "colouring/rules/PictureProgress.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/render/Texture.h"
#include "engine/media/render/VectorPicture.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"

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

    int pictureNumber_ = 0;
    PictureTemplate template_;
    std::unique_ptr<PictureProgress> progress_;
    std::shared_ptr<eng::VectorAsset> asset_;
    std::shared_ptr<eng::Texture> checkerboard_;
    std::vector<Rgba32> templateColors_;
    bool loaded_ = false;
    int completions_ = 0;
    float clipFor_ = -1;  // the far clip the labels were last culled for
};

}  // namespace colouring
