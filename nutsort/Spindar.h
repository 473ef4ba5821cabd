// The nut puzzle's controller: loads the level picture into a board of nuts, sets it up, turns
// taps into the board's move rule and animates what the rule reports (lifts, moves, the
// overview picture, progress and stars, the win wave), and runs the deadlock countdown.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/Texture.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/RawImage.h"
#include "engine/media/ui/Text.h"
#include "nutsort/Nut.h"
#include "nutsort/rules/Boosters.h"
#include "nutsort/rules/NutBoard.h"

namespace nutsort {

class Timer;
class GamePlayUI;
class ModelPanning;

class Spindar : public eng::Component {
public:
    static Spindar* instance() { return _instance.Get(); }
    static eng::Ref<Spindar> _instance;

    eng::Ref<eng::Camera> mainCamera;
    eng::Ref<Timer> timerController;
    eng::Ref<GamePlayUI> gamePlayUI;
    eng::Ref<eng::GameObject> deadLockPanel, deadLockMultiAd;
    eng::Ref<eng::Text> deadLockTimerText;
    eng::Ref<eng::Image> progessImage;
    std::vector<eng::Ref<eng::Image>> stars;
    eng::Ref<eng::RawImage> solveImage;
    eng::Ref<eng::GameObject> levelParent;
    std::shared_ptr<eng::Texture> solvedTexture;

    // The board's rules state; the views below mirror it nut for nut, in scan order.
    NutBoard board;
    std::vector<eng::Ref<Nut>> allNuts;

    eng::Vec2 modelStartPos;
    int totalLevels = 274;
    float xOffset = 7.14f, yOffset = 7.2f;
    float startAnimDelay = 0.11f, animDelay = 0.11f, sceceLoadDelay = 0.11f;
    bool isPerkActive = false;
    bool gameOver() const { return board.gameOver; }

    void handleNutClick(Nut* clikedNut);
    void checkLevelCompletion();
    void StartWinWave();
    void updateOverviewImage();
    void updateLevelProgress();
    bool isDeadLock() const { return board.isDeadLock(); }
    void startDeadLockTimer();
    void hideDeadLockPanel();
    // The deadlock countdown is running; it holds the level timer until it ends.
    bool deadLockRunning() const { return !deadLock_.expired(); }
    void handleLeveFail(bool isOutOfTime);
    void unlockMultiNut(bool deductCoin);
    // Offers the advert that opens the locked multi nut `multiNutToUnlock`.
    void watchAdToUnlockMultiNut();

    // Set-up facts for the dump.
    int pictureNumber = -1;
    bool fullShuffle = false;
    bool loaded = false;
    bool winWave = false;
    int starsFilled = 0;

    // Boosters and the adverts behind them.
    eng::Ref<eng::Button> hintBtn, swapBtn, autoSolveBtn;
    eng::Ref<ModelPanning> cameraHandler;
    eng::Ref<eng::GameObject> panningToturial, focusButton;
    RewardType rewardType = RewardType::hint;
    std::vector<int> screwToSolve;
    void handleHintClick();
    void handleSwapScrewClick();
    void handleAutoSolveClick();
    void watchAdForHint() { watchAdToGetReward(RewardType::hint); }
    void watchAdToSwapScrews() { watchAdToGetReward(RewardType::swapScrews); }
    void watchAdToSolveLevel() { watchAdToGetReward(RewardType::solveLevel); }
    // A level already won or lost is not skipped: the advert would throw away its result.
    void watchAdToSkipLevel() {
        if (!gameOver()) watchAdToGetReward(RewardType::skipLevel);
    }
    void watchAdToGetDoubleReward() { watchAdToGetReward(RewardType::doubleReward); }
    void watchAdTogetMultiNut() { watchAdToGetReward(RewardType::unlockMultiNut); }
    void watchAdToGetRandomMultiNut() { watchAdToGetReward(RewardType::unlockRandomMultiNut); }
    void watchAdToGetReward(RewardType reward);
    void grantReward(bool isCompleted);
    eng::Routine hintScrew();
    eng::Routine swapScrew();
    eng::Routine animateSwapNuts(int nut1, int nut2);
    eng::Routine solveLevel();
    void autoSolveLevel();
    void disableAllPerks();
    void enableAllPerks();
    // Level buttons: the scene reloads directly, without the loading overlay.
    void nextLevel();
    void prevLevel();
    // The go-to-the-hole button: the hole comes to the world origin.
    void focusEmptyNut();
    // Taps nut `index` as a player would (boosters and the tutorial's checks).
    void TapNut(int index);

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine LoadLevel();
    bool texutreReading(const eng::Texture& texture);
    void shuffleOnBoard();
    void animateLevel();
    eng::Routine playLevelCompleteEffect();
    eng::Routine deadLockCountDown(int timeCount);
    void Apply(const std::vector<BoardEvent>& events);
    void RefreshCounts();
    void RefundSwap();
    bool SingleHintMove();
    void FrameCamera();
    void LayBackdrop();
    void FillStars();
    void FillStarsTo(int count);
    eng::Color ColorOf(int colorIndex) const;

    eng::RoutineHandle deadLock_;
    bool deadLockEverStarted_ = false;
    bool winStarted_ = false;
    // Both screws of a swap are up and change nuts: a tap now would select a screw that the
    // exchange then seats, leaving a selection with nothing lifted.
    bool exchanging_ = false;
};

}  // namespace nutsort
