// GameManager: the boosters' actions (extra waiting slot, magnet, tool box), buying a booster
// with coins or for a rewarded advert, the extra-slot offer and the random booster reward.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tweens.h"
#include "frame/Toast.h"
#include "screwsort/rules/Boosters.h"
#include "screwsort/GameManager.h"
#include "screwsort/Perk.h"
#include "screwsort/RewardedAdvert.h"
#include "screwsort/Screw.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewSoundManager.h"
#include "screwsort/SlotContainer.h"
#include "screwsort/UIManager.h"
#include "screwsort/WaitingBar.h"

namespace screwsort::scene {

// The ToolBox is stored as 2 and other values pass unchanged. WatchToGetPerk later uses the result
// as an index into `perks`.
void GameManager::SetCurrentPerk(int n) { currentPerk = n == static_cast<int>(PerkType::ToolBox) ? 2 : n; }

// Fills the first current box, or the second when the first is already full. Each false return
// reaches Perk::OnClick through PerfromAction, so a magnet that finds no screw or cannot place one
// costs nothing.
bool GameManager::AddMagnetPerk() {
    const std::vector<Box*> current = CurrentBoxes();
    if (current.empty()) return false;
    std::size_t entry = 0;
    if (rules::IsBoxFull(state.CurrentBoxes()[0])) {
        if (current.size() < 2) return false;
        entry = 1;
    }
    // The scene box and the rules' contents are parallel lists; one `entry` must index both, or
    // the screw would be sought for a different box.
    boxInFind = current[entry];
    const rules::BoxContents& target = state.CurrentBoxes()[entry];
    // Each free slot's search replaces the last: the screw sought is the rightmost free slot's.
    Screw* chosen = nullptr;
    for (const rules::SlotState& slot : target.slots)
        if (slot.IsAvailable()) chosen = GetScrew(std::string(ToString(target.colorname)), slot.slotType);
    s1 = chosen;
    if (!chosen) return false;
    // The waiting slot is looked up before the move but freed only after it succeeds, so a refused
    // move leaves the slot taken.
    const std::optional<int> waitingSlot = state.WaitingSlotOf(chosen->screwId);
    if (!TryToGoInBox(chosen)) return false;
    // A screw taken from the waiting bar leaves its slot free behind it.
    if (waitingSlot) FreeWaitingSlot(*waitingSlot);
    return true;
}

// Returns the first live screw in allScrews that matches both colour and binder type, or null when
// there is none. Callers must test for null.
Screw* GameManager::GetScrew(const std::string& colorName, BinderType slotType) {
    // Screw objects share one name; the colour a screw carries is what names it here.
    for (const auto& ref : allScrews)
        if (ref && ToString(ref->binderColor) == colorName && ref->binderType == slotType) return ref.Get();
    eng::Log::Info("Return Null Screw.");
    return nullptr;
}

// Only gathers a snapshot for the rule and changes nothing, so it can be asked before the booster
// is spent. With no current box the position is given as 0.
bool GameManager::CanAddToolBox() {
    rules::ToolBoxState s;
    const std::vector<Box*> current = CurrentBoxes();
    s.currentBoxIndex = state.CurrentBoxIndex();
    s.boxCount = static_cast<int>(allBoxes.size());
    s.currentBoxes = static_cast<int>(current.size());
    s.currentBoxX = current.empty() ? 0.0f : current[0]->transform().position().x;
    s.screenHalfWidth = screenSize.x;
    s.boxState = boxState();
    return rules::CanAddToolBox(s);
}

// Opens the box after the current one as a second target. It returns false before changing
// anything when no further box exists or no box is current.
bool GameManager::AddToolBoxPerk() {
    const int next = state.CurrentBoxIndex() + 1;
    const std::vector<Box*> current = CurrentBoxes();
    if (next >= static_cast<int>(allBoxes.size()) || current.empty()) return false;
    const float sx = screenSize.x;
    state.AddSecondBox();
    // The two boxes end up mirrored about the centre: with sx = 7, a is 2, pos1 is 3 and pos2 is
    // -3.
    const float a = sx / 3.5f;
    pos1 = sx - 2 * a;
    pos2 = sx - 5 * a;
    Box* second = allBoxes[static_cast<std::size_t>(next)].Get();
    second->gameObject().SetActive(true);
    // The box after the second one moves up to wait out of sight, half a half-width beyond the
    // left edge: at -10.5 for sx = 7.
    if (next + 1 < static_cast<int>(allBoxes.size())) {
        eng::GameObject* after = &allBoxes[static_cast<std::size_t>(next + 1)]->gameObject();
        after->SetActive(true);
        eng::Tweens::LocalMoveX(after, -1.5f * sx, 0.5f);
    }
    eng::Tweens::LocalMoveX(&current[0]->gameObject(), pos1, 0.25f).SetEase(eng::Ease::Linear).SetDelay(0.1f);
    StartRoutine(SecondBoxArrives(eng::Ref<Box>(second)));
    return true;
}

// The conveyor is released and the waiting screws are sent only after the tween has ended, so they
// head for a box that stands at its final place.
eng::Routine GameManager::SecondBoxArrives(eng::Ref<Box> second) {
    eng::Tween arrive =
        eng::Tweens::LocalMoveX(&second->gameObject(), pos2, DDDDDDDDDDDDDDDD).SetEase(eng::Ease::InBack);
    co_await arrive;
    state.SetConveyor(BoxState::NotMoving);
    MoveWaitingBarScrewToBox();
}

// Drops the second current box and keeps the first; with fewer than two it does nothing. The index
// is read before RemoveSecondBox changes the state, because both the scene object and the state
// need it.
void GameManager::RemoveDualCurrentBox() {
    if (state.CurrentBoxes().size() < 2) return;
    const int second = state.CurrentBoxAt(1);
    if (Box* box = allBoxes[static_cast<std::size_t>(second)].Get()) box->gameObject().SetActive(false);
    state.RemoveSecondBox(second);
}

void GameManager::ShowExtraSlotDialog() {
    if (perks.empty() || !perks[0]) return;
    perkIndex = static_cast<int>(perks[0]->perkType);
    currentPerk = rules::PerkIndexOf(perks[0]->perkType);
    if (UIManager* ui = UIManager::instance(); ui && ui->buyExtraSlot) ui->OnPanel(ui->buyExtraSlot.Get());
}

// The reward depends on the callback's answer: an advert not watched to the end reaches
// WatchToGetPerk as false and grants nothing.
void GameManager::WatchAdToGetPerk() {
    OfferRewardedAdvert(*this, [this](bool watched) { WatchToGetPerk(watched); });
}

void GameManager::WatchAdToGetDrillPerk() {
    currentPerk = 0;
    WatchAdToGetPerk();
}

// Adverts and coin purchases both end here. The booster is granted and then used at once through
// OnClick. AddPerk has to come first, since OnClick on an empty stock would open the buy dialog
// again. If OnClick refuses, for example while boxes move, the granted booster stays in stock.
void GameManager::WatchToGetPerk(bool isCompleted) {
    if (!isCompleted) return;
    if (currentPerk >= 0 && currentPerk < static_cast<int>(perks.size()) &&
        perks[static_cast<std::size_t>(currentPerk)]) {
        Perk* perk = perks[static_cast<std::size_t>(currentPerk)].Get();
        perk->AddPerk();
        perk->OnClick();
    }
    WarnUser();
    if (UIManager* ui = UIManager::instance(); ui && ui->buyExtraSlot) ui->OffPanel(ui->buyExtraSlot.Get());
}

// The price comes from perkIndex but the grant from currentPerk, so both must name the same
// booster when this runs.
void GameManager::BuyPerk() {
    if (perkIndex < 0 || perkIndex >= static_cast<int>(perks.size()) ||
        !perks[static_cast<std::size_t>(perkIndex)])
        return;
    const int price = perks[static_cast<std::size_t>(perkIndex)]->perkPrice;
    // The coins are taken before the grant, and a failed payment returns with no booster given and
    // the dialog left as it is.
    if (!ScrewGlobalValues::progress().SpendCoins(price)) {
        frame::ShowToast("Not Enough Coins", 1.5f);
        return;
    }
    if (UIManager* ui = UIManager::instance()) ui->DisplayCoins(ScrewGlobalValues::totalCoins());
    WatchToGetPerk(true);
}

// Copies the stored counts to the buttons again after a change made elsewhere. Locked buttons
// ignore the call.
void GameManager::UpdateAllPerkQuantity() {
    for (auto& p : perks)
        if (p) p->UpdateQuantity();
}

// Picks a booster and an amount but adds nothing to the stock. It only sets perkToAdd, which the
// chosen button's next AddPerk will use.
void GameManager::PerkReward() {
    perkTypeOnComplete = eng::Random::Range(0, 3);
    addPerksOnComplete = eng::Random::Range(1, 3);
    // Only the upper bound needs a test, as the draw starts at 0; with fewer buttons than kinds
    // the pick may have no button.
    if (perkTypeOnComplete < static_cast<int>(perks.size()) &&
        perks[static_cast<std::size_t>(perkTypeOnComplete)])
        perks[static_cast<std::size_t>(perkTypeOnComplete)]->perkToAdd = addPerksOnComplete;
}

void GameManager::ShowToast(const std::string& message) { frame::ShowToast(message, 2.0f); }

void GameManager::CLickSound() {
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->playClick();
}

}  // namespace screwsort::scene
