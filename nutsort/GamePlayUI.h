// The nut puzzle's HUD: level label, timer, progress bar with three stars, the overview picture,
// booster buttons with their counts, the skip, pause and go-to-the-hole buttons, the deadlock
// panel, and the pause, win, revive and fail panels with their buttons and animations.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/Text.h"

namespace nutsort {

class Spindar;
class Timer;

class GamePlayUI : public eng::Component {
public:
    eng::Ref<Timer> timerController;
    eng::Ref<Spindar> controller;
    eng::Ref<eng::GameObject> SkipBtn;
    eng::Ref<eng::Text> LevelText, HintsCountText, AutoSolvesCountText, swapsCountText;
    eng::Ref<eng::GameObject> PausePanel, _WinPanel, gamePlayThings;
    eng::Ref<eng::GameObject> revivePanel, failPanel;
    eng::Ref<eng::Text> revivePnlHeading, revivePnlNutCountText, failPnlNutCountText;
    eng::Ref<eng::GameObject> currPanel;
    eng::Ref<eng::GameObject> clickParticle;          // the tap effect: a ring that spreads and fades
    std::vector<eng::Ref<eng::GameObject>> winItems;  // pop in one after another
    int rewardNo = 0;
    bool extraTimeMulti = false;

    void updatePerksCount();
    void showSkipBtn();
    void hideCurrOpenPanels();
    void openPanel(eng::GameObject* panel);
    void closePanel(eng::GameObject* panel);
    void openPausePanel();
    void closePausePanel();
    void showWinPanel(int solveNutCount);
    void GOHOME();
    void LoadNextLevel();
    void Reload();
    void tryAgain();
    void reStartLevel();
    void showLvlRevivePanel(bool isOutOfTime, int remainingNut);
    void showLvlFailPanel(int remainingNut);
    void playOnCoins();
    void watchAdToPlayOn();
    void ExtraChance(bool completed);
    // The deadlock panel covers whatever panel is open.
    void closeCurrentPanel();
    // Pops a panel in from nothing (out-back) on unscaled time.
    void PopIn(eng::GameObject* go);

    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;
    void Update() override;

private:
    eng::Routine WinPanelRoutine();
    void ShowInterstitial();
    // The first of next, restart and home wins: a second press while the level is being left
    // would skip a level, pay a gift twice or show a second advert.
    bool StartLeaving();
    bool leaving_ = false;
};

// Builds the HUD canvas and wires it to the controller and the timer.
GamePlayUI* BuildSpindarHud(eng::Engine& e, Spindar* controller, Timer* timer);

}  // namespace nutsort
