// The nut puzzle's HUD for now: timer, progress bar with three stars, the overview picture in
// its corner frame, the deadlock panel, and the win, revive and fail panels. Built from the
// engine's UI widgets and the frame's UI helpers so it can move onto the shared kit.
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
    eng::Ref<eng::GameObject> winPanel, revivePanel, failPanel;
    eng::Ref<eng::Text> reviveTitle, winStarsText;
    eng::Ref<eng::GameObject> currentPanel;

    void showWinPanel(int nutCount);
    void showLvlRevivePanel(bool isOutOfTime, int unsolved);
    void showLvlFailPanel(int unsolved);
    void closeCurrentPanel();
    // Pops a panel in from nothing (out-back) on unscaled time.
    void PopIn(eng::GameObject* go);

    void NextLevel();
    void Retry();
    void ReviveWithAdvert();

    void Inspect(eng::Inspector& in) const override;

private:
    void Open(eng::GameObject* panel);
};

// Builds the HUD canvas and wires it to the controller and the timer.
GamePlayUI* BuildSpindarHud(eng::Engine& e, Spindar* controller, Timer* timer);

}  // namespace nutsort
