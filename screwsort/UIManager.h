// The puzzle's HUD in its first form: the level number, the screw bar, and the level-complete
// and level-failed sequences; plus the panel shown when a level cannot be loaded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Signal.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"
#include "screwsort/rules/Boosters.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort::scene {

class UIManager : public eng::Component {
public:
    static UIManager* instance() { return _instance.Get(); }
    static eng::Ref<UIManager> _instance;

    eng::Ref<eng::GameObject> levelComplete;
    eng::Ref<eng::GameObject> levelFail;
    eng::Ref<eng::GameObject> confatti;
    eng::Ref<eng::GameObject> calimBtn;
    bool canShowBuySlots = false;
    eng::Ref<eng::RectTransform> outOfSpace;
    eng::Ref<eng::GameObject> failedDialog;
    eng::Ref<eng::Text> totalScrewText;
    eng::Ref<eng::Text> screwBarText;
    std::vector<eng::Ref<eng::Text>> levelNumberText;
    eng::Ref<eng::Image> screwBar;
    float barfillmargin = 0;
    int totalScrewCount = 0;
    // False while the tool box's logo flies to the box: a full box waits. Kept in the level state.
    bool canBoxComplete() const;
    void canBoxComplete(bool v);
    eng::Ref<eng::GameObject> loadError;  // "This level could not be loaded"
    eng::Ref<eng::Text> loadErrorText;
    eng::Ref<eng::GameObject> loadErrorSkip;  // skip button, when the bundle itself is fine

    // Raised 1 s into the complete sequence, just before the complete screen shows: the flow
    // controller advances the stored level there, so the screen's booster bar counts the win.
    eng::Signal<> CompleteScreenOpens;

    void DisplayLevelUI(int totalscrews);
    void DisplayLevelNumber(int number);
    void DisplayScrewBar(int current);
    void LevelFailComplete(bool _stete);
    void ChangeScene();
    void ShowLoadError(const std::string& detail, bool canSkip);

    // Coins, result screens, the buy dialogs and the tool-box flight (HudScreens.cpp,
    // LevelFailComplete.cpp, BuyPerkDialog.cpp).
    eng::Ref<eng::GameObject> buyExtraSlot;
    eng::Ref<eng::GameObject> buyPerksPanel;
    std::vector<eng::Ref<eng::GameObject>> imagesInsideLevelComplete;  // 1 drill, 2 magnet, 3 tool box
    std::vector<eng::Ref<eng::GameObject>> imagesAtLevelStart;         // reward - 1
    eng::Ref<eng::GameObject> simpleOverlay;
    eng::Ref<eng::GameObject> reward2XBtn;
    eng::Ref<eng::RectTransform> buyslots;
    eng::Ref<eng::GameObject> watchAdToGetSlot;
    eng::Ref<eng::Text> spinBarText;
    eng::Ref<eng::Text> coinsText;
    eng::Ref<eng::Image> spinBar;
    eng::Ref<eng::GameObject> shine;
    std::vector<eng::Ref<eng::Image>> mainImage;
    eng::Ref<eng::Text> headerText;
    eng::Ref<eng::Text> useText;
    eng::Ref<eng::GameObject> watchAdToGetPerk;
    eng::Ref<eng::Text> perkPriceText;
    eng::Ref<eng::RectTransform> animatedPerkLogo;
    eng::Ref<eng::Image> tooBoxLogoImage;
    eng::Ref<eng::GameObject> box;
    eng::Vec2 targetAnchoredPosition;
    eng::Ref<eng::Text> coinText;
    eng::Ref<eng::GameObject> btns;
    eng::Ref<eng::GameObject> getIt;
    eng::Ref<eng::Text> appreText;
    bool rewardEarned = false;  // the progress bar reached its target on this screen

    void DisplayCoins(int coins);
    void HideLevelFailUI();
    void CloseBuySlotsBox();
    void LevelCompleteProgress();
    void StartRandomRewardProgress(int index, int target);
    void BarFilling(int max, std::function<void()> onComplete);
    void ShowBuyPerkDialog(const std::string& headerValue, const eng::ShapeDef& sprite,
                           const std::string& use, int price);
    void DisplayHideAddPerkDialog(bool state);
    int GetValue(PerkType kind) const;
    void SetValue(PerkType kind, int value);
    void SePerkValue(PerkType kind, char ch, int value);
    void ToolBoxAnim();
    void AlignUIWithSprite(float scrennSizeX);
    void OnClickLevelCompleteBtns();
    void EnableDisableLevelCompleteBtn(bool state);
    void ClasePanel(eng::GameObject* panel);
    void OnPanel(eng::GameObject* t);
    void OffPanel(eng::GameObject* t);
    void ShowAppreciationText(const std::string& message);
    // Shows the buy-slots offer, or the failed dialog when the bar cannot grow any more.
    void ShowFailedOffer();
    void InspectScreens(eng::Inspector& in) const;

    // Which sequence has been reached: "none", "complete" (the complete screen shows),
    // "failed" (the failed dialog shows).
    std::string sequence = "none";

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine CompleteSequence();
    eng::Routine FailedSequence();
    eng::Routine CloseOffer();
    eng::Routine FillProgress(rules::ProgressFill fill, std::function<void()> onComplete);
    eng::Routine ToolBoxFlight();
    eng::Routine HideAppreciationLater();
    eng::RoutineHandle failing_;  // the banner before the offers
    eng::RoutineHandle closingOffer_;
};

}  // namespace screwsort::scene
