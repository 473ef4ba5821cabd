// A booster never reaches a player at 0 in its introduction: the dialog gives one first.
#include "nutsort/PerkUnlock.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "nutsort/GamePlayUI.h"
#include "nutsort/SpindarArt.h"
#include "nutsort/SpindarPrefs.h"

namespace nutsort {

void PerkUnlock::Awake() {
    const int level = Level_SP();
    // Past the last introduction the buttons keep the scene's visibility: all shown.
    if (level > autoSolveUnlock) gameObject().SetActive(false);
}

void PerkUnlock::Start() {
    // The buttons are wired after the component is added, so their first visibility waits for here.
    SetVisibility(Level_SP());
    StartRoutine(Begin());
}

void PerkUnlock::SetVisibility(int level) {
    const bool hint = level >= hintUnlock, swap = level >= swapUnlock, solve = level >= autoSolveUnlock;
    if (hintBtn) hintBtn->gameObject().SetActive(hint);
    if (swapBtn) swapBtn->gameObject().SetActive(swap);
    if (autoSolveBtn) autoSolveBtn->gameObject().SetActive(solve);
    // An empty bar is no bar: its strip goes with the last button.
    if (hintBtn && hintBtn->gameObject().parent())
        if (auto* strip = hintBtn->gameObject().parent()->GetComponent<eng::Image>()) strip->SetEnabled(hint);
}

eng::Routine PerkUnlock::Begin() {
    co_await eng::WaitSeconds{0.21f};
    const int level = Level_SP();
    if (level > autoSolveUnlock) co_return;
    SetVisibility(level);
    if (level == 0) {
        if (circleBG) circleBG->SetActive(true);
        if (instruction) instruction->SetActive(true);
        SetVisibility(-1);
    }
    if (level == hintUnlock) Introduce(0);
    if (level == swapUnlock) Introduce(1);
    if (level == autoSolveUnlock) Introduce(2);
}

void PerkUnlock::Introduce(int k) {
    int (*get[3])() = {&HintCount_SP, &swapCount_SP, &AutoSovleCount_SP};
    void (*set[3])(int) = {&HintCount_SP, &swapCount_SP, &AutoSovleCount_SP};
    if (get[k]() == 0) {
        set[k](1);
        if (hud) hud->updatePerksCount();
    }
    introduced = k;
    if (panelBG) panelBG->SetActive(true);
    if (dialogueBox) {
        dialogueBox->SetActive(true);
        eng::Tweens::Kill(dialogueBox.Get());
        dialogueBox->transform().SetLocalScale(0.0f);
        eng::Tweens::Scale(dialogueBox.Get(), 1.0f, 0.35f).SetEase(eng::Ease::OutBack).SetUnscaled();
    }
    if (dialogueImage) dialogueImage->SetShape(art::BoosterIcon(k, 220));
    if (dialogueStatement) dialogueStatement->text = instructions[static_cast<size_t>(k)];
    eng::Button* buttons[3] = {hintBtn.Get(), swapBtn.Get(), autoSolveBtn.Get()};
    for (int i = 0; i < k; ++i)
        if (buttons[i]) buttons[i]->interactable = false;
    eng::Button* target = buttons[k];
    if (!target) return;
    target->interactable = true;
    if (hintHand) {
        // The hand shares the booster bar with the buttons and draws above them.
        hintHand->SetActive(true);
        auto* handRt = hintHand->GetComponent<eng::RectTransform>();
        auto* buttonRt = target->gameObject().GetComponent<eng::RectTransform>();
        eng::Tweens::Kill(hintHand.Get());
        if (handRt && buttonRt) {
            const eng::Vec2 at = buttonRt->anchoredPosition() + handOffSet;
            handRt->SetAnchoredPosition(at);
            // A gentle tap-tap towards the button.
            eng::Tweens::AnchorPosY(handRt, at.y + 30, 0.45f)
                .SetEase(eng::Ease::InOutSine)
                .SetLoops(-1, eng::LoopType::Yoyo)
                .SetUnscaled();
        }
    }
    eng::Ref<PerkUnlock> self(this);
    target->onClick.AddListener([self] {
        if (self) self->closePanel();
    });
}

void PerkUnlock::closePanel() {
    if (!gameObject().activeSelf()) return;
    if (hintHand) {
        eng::Tweens::Kill(hintHand.Get());
        hintHand->SetActive(false);
    }
    gameObject().SetActive(false);
}

void PerkUnlock::closePanelAndEnablePerk() {
    closePanel();
    for (auto* b : {hintBtn.Get(), swapBtn.Get(), autoSolveBtn.Get()})
        if (b) b->interactable = true;
}

void PerkUnlock::Inspect(eng::Inspector& in) const {
    in.Field("introduced", introduced);
    in.Field("dialogue", dialogueBox && dialogueBox->activeInHierarchy());
    in.Field("hand", hintHand && hintHand->activeInHierarchy());
}

}  // namespace nutsort
