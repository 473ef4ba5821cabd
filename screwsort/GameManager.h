// The controller of one level: opens the bundle, builds the level, the box conveyor and the
// waiting bar, places every tapped screw, flies it, closes full boxes, feeds the bar into new
// boxes, warns, and ends the level as won or lost. The decisions come from rules/; this class
// animates them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/media/render/Sprite.h"
#include "screwsort/rules/ColorTable.h"
#include "screwsort/rules/Conveyor.h"
#include "screwsort/rules/LevelState.h"
#include "screwsort/rules/LevelBundle.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort::scene {

class Box;
class LevelData;
class LevelIntro;
class Perk;
class Screw;
class Slot;
class WaitingBar;

class GameManager : public eng::Component {
public:
    static GameManager* instance() { return _instance.Get(); }
    static eng::Ref<GameManager> _instance;

    // Scene content.
    std::shared_ptr<const LevelBundle> Bundle;
    std::string bundleError;                // why the bundle did not open
    std::vector<std::string> boxes;         // box templates, index = capacity - 2
    std::vector<std::string> slotsToSpawn;  // ordinary, star, added waiting slot
    std::string waitingbar;                 // waiting-bar template
    std::string extraSlotTemplate;          // the locked slot at the bar's right end

    int currentScrewCount = 0;
    eng::Ref<LevelData> currentLevelData;
    std::vector<eng::Ref<Box>> allBoxes;
    eng::Ref<eng::GameObject> boxParent;
    // The level's containers as the rules keep them: current boxes, waiting bar, conveyor phase.
    // Every change to them goes through it; the components below show it.
    rules::LevelState state;
    BoxState boxState() const { return state.Conveyor(); }
    int currentBoxIndex() const { return state.CurrentBoxIndex(); }
    // The current boxes' components: the centre box, and the tool box's second.
    std::vector<Box*> CurrentBoxes() const;
    eng::Ref<WaitingBar> waitingBar;
    std::vector<eng::Ref<Slot>>* waitingBarSlots = nullptr;  // the bar's own slot list
    eng::Ref<eng::GameObject> waitingBarParent;
    std::vector<eng::Ref<Screw>> allScrews;
    float screwRotationValue = 200;
    eng::Signal<> OnScrewtap;  // raised on every accepted tap, before the screw is placed
    eng::Vec2 screenSize;
    bool canInteract = true;
    float capTime = 0.1f;
    float jellyTime = 0.04f;
    float goTime = 0.45f;
    float comingTime = 0.5f;
    float scaleFactor = 0.18f;
    bool isGameComplete = false;
    bool canReturn = false;
    int slotsCount = 0;
    std::vector<Rgba> color;                                 // the scene palette
    std::vector<std::shared_ptr<eng::Sprite>> screwSprites;  // head sprite per ColorName
    eng::Ref<Slot> extraSlot;
    eng::Ref<eng::GameObject> levelObject;
    std::string levelName;  // the template playing, or the one that failed to load
    std::string loadError;  // empty once the level is playing

    // Flow.
    void TryToMoveScrew(Screw* screw);
    bool TryToGoInBox(Screw* screw);
    bool TryToGoInWaitingBar(Screw* screw);
    void MoveTowardsDestination(Screw* screw, eng::Vec3 destination, Slot* slot, bool canCheckLevelFail);
    eng::Routine MoveBoxForward();
    void JellyAnimation(Box* box, bool isFirst, bool isDual);
    void MoveWaitingBarScrewToBox();
    void SetStartBox();
    void ChangeCurrentBoxIndex(int i);
    void Initialize();
    void StartLevel();
    void SpawnLevel();
    void ReloadGame();
    void ReloadGameScene();
    void OnCliamSceneChange();
    void ActionAfterDelay(float delay, std::function<void()> action);
    void DoKill(eng::GameObject* go);
    eng::Vec3 CurrentLevelScale() const;
    void WarnUser();
    // One more waiting slot (template index 2): the Drill and the rescue of a lost level use it.
    void AddWaitingSlotPerk();
    // Skips to the next level (the load-error panel's second button).
    void LoadNextLevel();

    // Level intro, hard-level banner and background: the scene objects here, the motions in the
    // LevelIntro beside this component, which the operations below forward to.
    std::vector<eng::Ref<eng::GameObject>> lines;  // background lines, drifting down
    eng::Ref<eng::GameObject> perkAnimator;        // the booster bar
    eng::Ref<eng::GameObject> hardLevel;           // the hard-level banner
    eng::Ref<eng::GameObject> hardLevelBar;        // the banner's bar, scaled in and out
    eng::Ref<eng::RectTransform> skipLevelBtn;     // the skip-level button
    eng::Ref<LevelIntro> intro;
    void PlayLevelAnimation();
    void LayerAnimation();
    void PiecesAnimation();
    void OnStartAnimation();
    void ShowhardLevelLabel();
    void HardLevelAnim(std::function<void()> then);
    void DisplYHideSkipLevel(eng::RectTransform* element, int index);
    void CheckForRewardAtStart();
    void MoveLines();
    void RePositionLines();

    void DisableScrewCollider(Screw* screw);
    void AddRigidBody(Screw* screw);

    // Boosters (PerkOperations.cpp).
    std::vector<eng::Ref<Perk>> perks;  // Drill, Magnet, ToolBox
    int currentPerk = 0;                // index into perks of the booster being bought
    int perkIndex = 0;
    eng::Ref<Screw> s1;  // magnet scratch
    eng::Ref<Box> boxInFind;
    float pos1 = 0, pos2 = 0;       // tool box: local x of the two current boxes
    float DDDDDDDDDDDDDDDD = 0.5f;  // tool box: seconds for the second box to come in
    int perkTypeOnComplete = 0, addPerksOnComplete = 0;
    void SetCurrentPerk(int n);
    bool AddMagnetPerk();
    Screw* GetScrew(const std::string& colorName, BinderType slotType);
    bool CanAddToolBox();
    bool AddToolBoxPerk();
    void RemoveDualCurrentBox();
    void ShowExtraSlotDialog();
    void WatchAdToGetPerk();
    void WatchAdToGetDrillPerk();
    void WatchToGetPerk(bool isCompleted);
    void BuyPerk();
    void UpdateAllPerkQuantity();
    void PerkReward();
    void ShowToast(const std::string& message);  // 2 s
    void CLickSound();

    // Rewards, retries, skip and analytics (Rewards.cpp).
    int addCoins = 0;
    eng::Ref<eng::GameObject> coinsParticle;  // frame::CoinBurst objects; each arriving coin is +1
    eng::Ref<eng::GameObject> coinsParticle2X;
    int coinsParticleCount = 10;
    int coinsParticle2XCount = 20;
    eng::Vec3 boosterQuatity;
    float levelStartTime = 0;
    float timeDifference = 0;
    void CoinsReward();
    void OnClickCliamBtnLevelComplete();
    void WatchAdToGet2XReward();
    void WatchToGet2XReward(bool isCompleted);
    void OnParticleAttracted();
    void WatchAdToGetCoins(int coins);
    void WatchToGetCoins(bool isCompleted);
    void AddCoins();
    void AddCoinsTemperary();
    void WatchAdToAddWaitingSlot();
    void WatchTOGetWaitingSlot(bool isCompleted);
    void BuyWaitingSlot();
    void TryAgain(bool canDisplayAd);
    void GiveUp();
    void WatchAdToSkkipLevel();
    void SkipLevel(bool state);
    void loadNExtLEvel();
    void loadPreviousLEvel();
    void ChangeScene();
    void CheckForRewardOnStart();
    void CheckForReward(int rewardIndex, eng::GameObject* logo, eng::GameObject* overlay);
    void AnimperkLogo(eng::GameObject* logo, std::function<void()> then);
    int playCount() const;
    void playCount(int v);
    void OnLevelStartLogEvent();
    void OnLevelCompleteLogEvent();
    void OnLevelFailLogEvent();
    void OnPerkUseLogEvent(int boosterID);
    void InspectRewards(eng::Inspector& in) const;

    // Screws under way to a slot; the bot and the tests wait for none.
    int flyingScrews() const;
    // Plate bodies falling free and still on screen (hanging plates do not count).
    int platesInMotion() const;
    bool levelReady() const { return levelReady_; }

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreateBoxes();
    void CreateWaitingBar();
    void OnLanded(Screw* screw, Slot* slot, bool canCheckLevelFail);
    void LossTest();
    void OnJellyComplete(bool dual);
    eng::Routine CloseBox(eng::Ref<Box> box, bool isFirst, bool isDual);
    eng::Routine SecondBoxLeaves(eng::Ref<Box> second, int boxIndex);
    eng::Routine BoxLeaves(eng::Ref<Box> leaving, rules::ConveyorAdvance advance);
    eng::Routine FirstBoxArrives();
    eng::Routine SecondBoxArrives(eng::Ref<Box> second);  // the tool box's
    void OnLevelComplete();
    void OnLevelFailed();
    eng::Routine HandOutReward(int rewardIndex, eng::Ref<eng::GameObject> logo,
                               eng::Ref<eng::GameObject> overlay);
    eng::Routine FlyRewardLogo(eng::GameObject* target);
    eng::Routine FlyLogoThen(eng::Ref<eng::GameObject> logo, std::function<void()> then);
    void ShowLoadError();
    void BuildState();
    rules::ScrewInSlot ScrewState(const Screw* screw) const;
    void SendToBoxSlot(Screw* screw, rules::BoxSlotChoice choice);
    void SendToWaitingSlot(Screw* screw, int index);
    void FreeWaitingSlot(int index);
    bool levelReady_ = false;
};

}  // namespace screwsort::scene
