// The nut puzzle's boosters: hint, swap and auto-solve, the rewarded adverts that stand in for
// them at a count of 0, and the reward hub every advert of the puzzle is granted through.
#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "frame/Toast.h"
#include "nutsort/GamePlayUI.h"
#include "nutsort/ModelPanning.h"
#include "nutsort/SFXManager.h"
#include "nutsort/Spindar.h"
#include "nutsort/SpindarPrefs.h"
#include "nutsort/Timer.h"
#include "platform/Ads.h"
#include "platform/Current.h"

namespace nutsort {

// Runs the boosters on two parallel views of the level: board, the rules' state, and allNuts, the
// scene objects under the same indices. A click spends a stored count or, at 0, shows an advert
// whose answer comes back through grantReward; both ways start the same routines. Hints go through
// TapNut like a player's own taps, while swap and auto-solve change the board directly and then
// move the screws to match. isPerkActive and the disabled buttons keep boosters from overlapping,
// so a path that ends a booster must clear the flag.
void Spindar::TapNut(int index) {
    if (index < 0 || index >= static_cast<int>(allNuts.size())) return;
    handleNutClick(allNuts[static_cast<size_t>(index)].Get());
}

void Spindar::RefreshCounts() {
    if (gamePlayUI) gamePlayUI->updatePerksCount();
}

void Spindar::disableAllPerks() {
    for (auto* b : {hintBtn.Get(), swapBtn.Get(), autoSolveBtn.Get()})
        if (b) b->interactable = false;
}

void Spindar::enableAllPerks() {
    for (auto* b : {hintBtn.Get(), swapBtn.Get(), autoSolveBtn.Get()})
        if (b) b->interactable = true;
}

// At a count of 0 the click only asks for an advert. A hint won that way starts from grantReward
// and leaves the count untouched.
void Spindar::handleHintClick() {
    if (gameOver() || isPerkActive || !loaded) return;
    if (HintCount_SP() <= 0) return watchAdToGetReward(RewardType::hint);
    StartRoutine(hintScrew());
    HintCount_SP(HintCount_SP() - 1);
    RefreshCounts();
}

void Spindar::handleSwapScrewClick() {
    if (gameOver() || isPerkActive || !loaded) return;
    if (swapCount_SP() <= 0) return watchAdToGetReward(RewardType::swapScrews);
    // Set before the routine is started, so a second click is refused however soon the routine's
    // body runs.
    isPerkActive = true;
    StartRoutine(swapScrew());
    // The count is read afresh here and not kept from the check above, so a refund made by the
    // routine in the meantime is not overwritten.
    swapCount_SP(swapCount_SP() - 1);
    RefreshCounts();
}

void Spindar::handleAutoSolveClick() {
    if (gameOver() || isPerkActive || !loaded) return;
    if (AutoSovleCount_SP() <= 0) return watchAdToGetReward(RewardType::solveLevel);
    autoSolveLevel();
    AutoSovleCount_SP(AutoSovleCount_SP() - 1);
    RefreshCounts();
}

void Spindar::watchAdToGetReward(RewardType reward) {
    // The advert's answer is a bare bool, so the wanted reward waits in this field until
    // grantReward reads it.
    rewardType = reward;
    platform::Services* services = platform::CurrentServices();
    platform::AdService* ads = services ? services->ads.get() : nullptr;
    eng::Ref<Spindar> self(this);
    // The answer comes on a later frame; a level left meanwhile takes nothing.
    auto done = [self](bool watched) {
        if (self) self->grantReward(watched);
    };
    // A rewarded advert is preferred and a rewarded interstitial is the fallback. With neither, or
    // with no ad service, a toast is shown and nothing is granted.
    if (ads && ads->IsAvailable(platform::AdKind::kRewarded))
        ads->Show(platform::AdKind::kRewarded, done);
    else if (ads && ads->IsAvailable(platform::AdKind::kRewardedInterstitial))
        ads->Show(platform::AdKind::kRewardedInterstitial, done);
    else
        frame::ShowToast("Ad Not Availiable !", 1.5f);
}

void Spindar::grantReward(bool isCompleted) {
    if (!isCompleted) return;
    switch (rewardType) {
        case RewardType::solveLevel:
            // The conditions are checked again because the level may have ended, or another
            // booster started, while the advert was on screen.
            if (!gameOver() && !isPerkActive) autoSolveLevel();
            break;
        case RewardType::hint:
            if (!gameOver() && !isPerkActive) StartRoutine(hintScrew());
            break;
        case RewardType::swapScrews:
            if (!gameOver() && !isPerkActive) {
                isPerkActive = true;
                StartRoutine(swapScrew());
            }
            break;
        case RewardType::skipLevel:
            // Stored before the reload, since the stored level is what survives it.
            Level_SP(Level_SP() + 1);
            engine().ReloadScene();
            break;
        case RewardType::unlockMultiNut:
            unlockMultiNut(false);
            break;
        case RewardType::doubleReward:
        case RewardType::unlockRandomMultiNut:
            break;
    }
}

// Makes one move as two taps, lift then place, and returns false when it finds none. A source for
// the empty nut comes first; failing that, the first unsolved screw goes to a free multi nut. The
// list must be checked for emptiness before front() is called.
bool Spindar::SingleHintMove() {
    if (const int src = HintSource(board); src >= 0) {
        // A screw the player already lifted there would only be lowered by a second tap.
        if (board.prevSelectedNut != src) TapNut(src);
        TapNut(board.emptyNut);
        return true;
    }
    if (const int multi = FreeMultiNut(board); multi >= 0 && !board.unSolvedNuts.empty()) {
        if (board.prevSelectedNut != board.unSolvedNuts.front()) TapNut(board.unSolvedNuts.front());
        TapNut(multi);
        return true;
    }
    return false;
}

eng::Routine Spindar::hintScrew() {
    isPerkActive = true;
    disableAllPerks();
    if (SingleHintMove()) {
        PlaySound(SoundTypeSpindar::Hint);
        // Keeps the boosters locked for 1.5 s after the taps; with no move found they are released
        // at once.
        co_await eng::WaitSeconds{1.5f};
    }
    isPerkActive = false;
    enableAllPerks();
}

void Spindar::RefundSwap() {
    isPerkActive = false;
    enableAllPerks();
    frame::ShowToast("Swap Nut not Availiable", 1.5f);
    // Gives back the count handleSwapScrewClick took. A swap won by advert took none, so its
    // refund raises the count from 0 to 1 and the advert is not wasted.
    swapCount_SP(swapCount_SP() + 1);
    RefreshCounts();
    checkLevelCompletion();
}

// Tries a real exchange first. Without a pair, a deadlocked board gets a refund; otherwise the
// booster plays up to two hint moves instead.
eng::Routine Spindar::swapScrew() {
    hideDeadLockPanel();
    isPerkActive = true;
    disableAllPerks();
    const auto [a, b] = FindSwapPair(board);
    if (a >= 0) {
        StartRoutine(animateSwapNuts(a, b));
        // Returns with the lock still held: animateSwapNuts releases it when its animation ends.
        co_return;
    }
    if (isDeadLock()) {
        RefundSwap();
        co_return;
    }
    for (int moves = 0;;) {
        co_await eng::NextFrame{};
        if (!SingleHintMove()) {
            RefundSwap();
            co_return;
        }
        if (moves == 0) PlaySound(SoundTypeSpindar::Swap);
        // The first pass leaves moves at 1 and goes round again, the second makes it 2 and stops;
        // a finished game stops it sooner.
        if (++moves > 1 || gameOver()) break;
    }
    co_await eng::WaitSeconds{1.5f};
    isPerkActive = false;
    enableAllPerks();
}

eng::Routine Spindar::animateSwapNuts(int nut1, int nut2) {
    // A screw the player lifted goes back down first.
    if (board.prevSelectedNut >= 0) TapNut(board.prevSelectedNut);
    Nut* n1 = allNuts[static_cast<size_t>(nut1)].Get();
    Nut* n2 = allNuts[static_cast<size_t>(nut2)].Get();
    if (n1) n1->moveScrewUp();
    if (n2) n2->moveScrewUp();
    PlaySound(SoundTypeSpindar::Swap);
    // The rules change at once while the screws follow 0.4 s later. exchanging_ marks that gap, in
    // which board and scene disagree.
    ExchangeScrews(board, nut1, nut2);
    exchanging_ = true;
    co_await eng::WaitSeconds{0.4f};
    exchanging_ = false;
    // Looked up again because a nut may have been destroyed during the wait.
    n1 = allNuts[static_cast<size_t>(nut1)].Get();
    n2 = allNuts[static_cast<size_t>(nut2)].Get();
    if (n1 && n2) {
        // Both screws are fetched before either changes parent; after the first SetParent, n2
        // would hold two.
        eng::GameObject* s1 = n1->screw();
        eng::GameObject* s2 = n2->screw();
        if (s1) s1->SetParent(&n2->gameObject(), true);
        if (s2) s2->SetParent(&n1->gameObject(), true);
        if (s1) s1->SetSiblingIndex(0);
        if (s2) s2->SetSiblingIndex(0);
        for (Nut* n : {n1, n2}) {
            n->gameObject().tag = "solve";
            n->bringScrewHome();
        }
    }
    PlaySound(SoundTypeSpindar::ClosedNutBold);
    co_await eng::WaitSeconds{0.9f};
    isPerkActive = false;
    updateOverviewImage();
    enableAllPerks();
    checkLevelCompletion();
}

void Spindar::autoSolveLevel() {
    isPerkActive = true;
    // The board counts as over, and the timer is stopped, before the solve animation, so time
    // cannot run out during it.
    board.gameOver = true;
    hideDeadLockPanel();
    disableAllPerks();
    if (timerController) timerController->stopTimer();
    PlaySound(SoundTypeSpindar::AutoSolve);
    StartRoutine(solveLevel());
}

eng::Routine Spindar::solveLevel() {
    if (panningToturial) panningToturial->SetActive(false);
    eng::GameObject* boardGo = levelParent.Get();
    if (cameraHandler && cameraHandler->enabled() && mainCamera && boardGo) {
        // Zooms to fit the whole board plus a margin of two nuts. With width 4 and height 6 the
        // larger term is 6 / 1.2 = 5, giving 7 * xOffset.
        const float to = xOffset * (2 + std::max(static_cast<float>(board.width), board.height / 1.2f));
        const float from = mainCamera->orthographicSize;
        eng::Ref<eng::Camera> cam = mainCamera;
        eng::Tweens::Value(from, to, 0.75f, [cam](float v) {
            if (cam) cam->orthographicSize = v;
        });
        // Ends earlier moves of the board, such as focusEmptyNut's, which would pull against this
        // one.
        eng::Tweens::Kill(boardGo);
        eng::Tweens::Move(boardGo, {modelStartPos.x, modelStartPos.y, 0}, 0.75f);
        cameraHandler->SetPannable(false);
        // Slightly longer than the 0.75 s tweens, so they finish first; the later waits follow the
        // same pattern.
        co_await eng::WaitSeconds{0.85f};
    }
    if (board.prevSelectedNut >= 0) {
        if (Nut* n = allNuts[static_cast<size_t>(board.prevSelectedNut)].Get()) n->moveScrewDown();
        board.prevSelectedNut = -1;
    }
    // A copy, because the loops below span several waits and need the list as it was before
    // AutoSolve.
    const std::vector<int> lifted = board.unSolvedNuts;
    for (int i : lifted)
        if (Nut* n = allNuts[static_cast<size_t>(i)].Get()) n->moveScrewUp();
    co_await eng::WaitSeconds{0.41f};
    const eng::Vec3 centre = boardGo ? boardGo->transform().position() : eng::Vec3{};
    for (int i : lifted)
        if (Nut* n = allNuts[static_cast<size_t>(i)].Get())
            if (eng::GameObject* s = n->screw()) eng::Tweens::Move(s, centre, 0.6f).SetUnscaled();
    co_await eng::WaitSeconds{0.7f};

    // The rules settle which colour each nut ends with; screws of a colour are alike, so the
    // gathered screws are handed out by colour.
    std::map<int, std::vector<eng::GameObject*>> byColour;
    // Must run before AutoSolve, while each cell still names the colour of the screw lifted from
    // it. If nut 3 held colour 2 and AutoSolve gives nut 7 colour 2, nut 3's screw can go to nut
    // 7.
    for (int i : lifted)
        if (Nut* n = allNuts[static_cast<size_t>(i)].Get())
            if (eng::GameObject* s = n->screw())
                byColour[board.allNuts[static_cast<size_t>(i)].screw].push_back(s);
    const std::vector<int> touched = AutoSolve(board);
    screwToSolve = touched;
    co_await eng::WaitSeconds{0.25f};
    for (int i : touched) {
        Nut* n = allNuts[static_cast<size_t>(i)].Get();
        const NutCell& cell = board.allNuts[static_cast<size_t>(i)];
        if (!n || !cell.HasScrew()) continue;
        auto& pool = byColour[cell.screw];
        // No screw object of this colour is left, so the nut is passed over. Popping each one
        // below keeps a screw from being given to two nuts.
        if (pool.empty()) continue;
        eng::GameObject* s = pool.back();
        pool.pop_back();
        s->SetParent(&n->gameObject(), true);
        s->SetSiblingIndex(0);
        n->bringScrewHome();
    }
    // Goes over the whole board, not just the touched nuts, so tags, holes and overview pixels all
    // match the final state.
    for (size_t i = 0; i < allNuts.size(); ++i)
        if (Nut* n = allNuts[i].Get()) {
            const NutCell& cell = board.allNuts[i];
            n->gameObject().tag = std::string(Tag(cell.state));
            n->ShowHole(!cell.HasScrew());
            if (solvedTexture && n->nut) solvedTexture->SetPixel(n->posX, n->posY, n->nut->color);
        }
    if (solvedTexture) solvedTexture->Apply();
    if (progessImage) {
        eng::GameObject* bar = &progessImage->gameObject();
        eng::Tweens::Kill(bar);
        eng::Ref<Spindar> self(this);
        eng::Tweens::Value(progessImage->fillAmount, 1.0f, 0.9f, [self](float v) {
            if (!self || !self->progessImage) return;
            self->progessImage->fillAmount = v;
            // Stars follow the bar: 0.5 gives one, 0.8 two, 0.96 three. The test below only ever
            // adds stars.
            const int want = v > 0.95f ? 3 : v > 0.7f ? 2 : v > 0.45f ? 1 : 0;
            if (want > self->starsFilled) self->FillStarsTo(want);
        });
    }
    co_await eng::WaitSeconds{1.1f};
    isPerkActive = false;
    StartWinWave();
}

void Spindar::nextLevel() {
    Level_SP(Level_SP() + 1);
    engine().ReloadScene();
}

// At level 0 the index stays put, but the scene is still reloaded.
void Spindar::prevLevel() {
    if (Level_SP() > 0) Level_SP(Level_SP() - 1);
    engine().ReloadScene();
}

void Spindar::focusEmptyNut() {
    eng::GameObject* boardGo = levelParent.Get();
    if (!boardGo || board.emptyNut < 0) return;
    Nut* hole = allNuts[static_cast<size_t>(board.emptyNut)].Get();
    if (!hole) return;
    const eng::Vec3 p = hole->transform().localPosition();
    eng::Tweens::Kill(boardGo);
    // Moving the board by the negative of the nut's local position brings that nut to the middle:
    // a nut at (14, -7) sends the board to (-14, 7).
    eng::Tweens::Move(boardGo, {-p.x, -p.y, 0}, 1.1f);
}

}  // namespace nutsort
