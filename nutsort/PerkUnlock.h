// The booster introductions: the buttons a level shows (hint from level index 2, swap from 4,
// auto-solve from 8), the first level's instruction, and on levels 2, 4 and 8 a dialog with a
// hand on the new booster, which its first use closes.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"

namespace nutsort {

class GamePlayUI;

class PerkUnlock : public eng::Component {
public:
    eng::Ref<eng::GameObject> hintHand, dialogueBox, panelBG, instruction, circleBG;
    eng::Ref<eng::Image> dialogueImage;
    eng::Ref<eng::Text> dialogueStatement;
    eng::Ref<eng::Button> hintBtn, swapBtn, autoSolveBtn;
    eng::Ref<GamePlayUI> hud;
    std::array<std::string, 3> instructions = {"Use Hint If You Can't Find The Bolt",
                                               "Use this to Swap Two Unsolved Nuts",
                                               "Use AutoSolve To Complete The Level"};
    eng::Vec2 handOffSet{60, -120};  // canvas units from the button's centre to the hand's
    int hintUnlock = 2, swapUnlock = 4, autoSolveUnlock = 8;
    int introduced = -1;  // the booster introduced on this level, or -1

    void closePanel();
    void closePanelAndEnablePerk();

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetVisibility(int level);
    void Introduce(int k);
    eng::Routine Begin();
};

}  // namespace nutsort
