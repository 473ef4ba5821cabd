// The picture list: a scrolling grid of picture cells that open the colouring screen, with locked
// cells that open by an advert, by liking or by sharing the app, the resume panel for pictures
// already begun, a mini-game cell and the adverts' cross-promotion cells. Thumbnails are drawn
// only as their cells scroll into view, so the list opens at once whatever its length.
#pragma once
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "colouring/rules/ListLayout.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/media/render/Sprite.h"
#include "engine/media/ui/Image.h"

namespace colouring {

// What other parts of the app plug into the list (set by the app; each may be empty).
struct ListHooks {
    static inline std::function<void()> openMiniGameMenu;  // empty: go home, where the menu is
    static inline std::function<void()> openLikeUsLink;
};

class ListManager : public eng::Component {
public:
    static inline eng::Ref<ListManager> instance;
    // Seconds the list waits for the country lookup before it uses the "Default" order.
    static inline float countryWaitSeconds = 4;
    static inline int thumbnailsPerFrame = 2;

    eng::GameObject* resumePanel = nullptr;
    eng::GameObject* unlockPanel = nullptr;
    eng::Image* lockdImage = nullptr;
    std::shared_ptr<eng::Sprite> icon;  // the app icon shared by the share-the-app cell
    eng::GameObject* currentSelectedImage = nullptr;
    std::shared_ptr<eng::Sprite> lockSprite, likeSprite, shareSprite, loadingSprite;

    // Scene references for building the grid.
    eng::RectTransform* content = nullptr;
    eng::RectTransform* viewport = nullptr;

    void buttonClick(eng::GameObject* cell);
    void Resume(bool isResume);
    void CloseResumePanel();
    void watchVideoAd();
    void CloseUnlockPanel();
    void back();

    const std::vector<CellPlan>& cells() const { return specs_; }
    const std::string& orderName() const { return orderName_; }
    bool ready() const { return ready_; }
    int thumbnailsLoaded() const { return thumbnailsLoaded_; }  // loads so far, again after a drop too
    int thumbnailsHeld() const;                                 // cells showing their picture now
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    eng::Routine LoadOrder();
    void BuildCells(const std::vector<int>& order);
    void LoadThumbnail(size_t i);
    void DropThumbnail(size_t i);
    void Unlock(eng::GameObject* cell, int n, bool hideBoth);

    std::vector<CellPlan> specs_;
    std::vector<eng::GameObject*> cellObjects_;
    std::vector<bool> thumbDone_;
    // What a cell's image showed before its picture came: shown again when the picture is dropped.
    struct Placeholder {
        std::optional<eng::ShapeDef> shape;
        eng::Color color;
        bool preserveAspect = false;
    };
    std::vector<std::optional<Placeholder>> placeholders_;  // set while the cell holds its picture
    std::vector<int> order_;
    std::string orderName_;
    bool ready_ = false;
    double waitStart_ = 0;
    int thumbnailsLoaded_ = 0;
    int escapeId_ = -1;
};

}  // namespace colouring
