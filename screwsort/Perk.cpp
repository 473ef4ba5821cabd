// Booster button: set-up, refusals, use with its cool-down, grants.
#include "screwsort/Perk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tweens.h"
#include "frame/Toast.h"
#include "screwsort/rules/Boosters.h"
#include "screwsort/GameManager.h"
#include "screwsort/PerkTutorial.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/UIManager.h"
#include "screwsort/WaitingBar.h"

namespace screwsort::scene {

namespace {
// The count itself lives in the UIManager. Without one the answer is -1, which the `quantity <= 0`
// tests treat like an empty stock.
int StoredCount(PerkType kind) {
    UIManager* ui = UIManager::instance();
    return ui ? ui->GetValue(kind) : -1;
}
void StoreCount(PerkType kind, int v) {
    if (UIManager* ui = UIManager::instance()) ui->SetValue(kind, v);
}
// The button's parts are optional references, so a missing one is skipped and the rest still
// update.
void SetShown(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void Perk::Start() { SetUp(); }

// Both Start and the level's start event may call this; the flag lets the first call do the work
// and turns later ones into no-ops. The lock is therefore decided once for the life of the button.
void Perk::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    // The Drill's limit follows the size of the waiting bar, with 0 slots passed when there is no
    // manager or bar. Setting canCheckLimit beforehand keeps a perkUseLimit chosen elsewhere.
    if (perkType == PerkType::Drill && !canCheckLimit) {
        GameManager* gm = GameManager::instance();
        const int slots = gm && gm->waitingBarSlots ? static_cast<int>(gm->waitingBarSlots->size()) : 0;
        perkUseLimit = rules::DrillUseLimit(slots);
        canCheckLimit = true;
    }
    const bool unlocked = rules::PerkUnlocked(levelLimit, ScrewGlobalValues::currLevel());
    isLocked = !unlocked;
    // isLocked has to be set before this call, because UpdateQuantity returns early on it.
    UpdateQuantity();  // a locked button leaves its count unread
    SetShown(lockImage, !unlocked);
    SetShown(counter, unlocked);
    SetShown(counter0, unlocked && quantity <= 0);
    if (levellimitText) {
        levellimitText->gameObject().SetActive(!unlocked);
        // With levelLimit 3 the button opens at currLevel 4, and the label reads 5.
        levellimitText->text = std::to_string(levelLimit + 2);
    }
    if (logoIcon) logoIcon->gameObject().SetActive(unlocked);  // with its detail parts
    // The button stays enabled while locked, so a tap explains the lock.
    if (onclickButton) onclickButton->interactable = true;
}

// `quantity` is a cached copy of the stored count, so this must follow each StoreCount on this
// button. It shows either the counter or the "get more" badge, never both.
void Perk::UpdateQuantity() {
    if (isLocked) return;
    quantity = StoredCount(perkType);
    SetShown(counter0, quantity <= 0);
    SetShown(counter, quantity > 0);
    if (qunatityText) qunatityText->text = std::to_string(quantity);
}

// The refusals run in a fixed order: moving boxes, lock, use limit, empty stock. Each returns
// before anything is spent. The Drill alone may be used while boxes move.
void Perk::OnClick() {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    if (perkType != PerkType::Drill && gm->boxState() == BoxState::Moving) {
        eng::Log::Info(std::string(ToString(perkType)) + " ignored while boxes move");
        return;
    }
    if (isLocked) {
        frame::ShowToast(rules::LockedPerkMessage(levelLimit), 2.0f);
        return;
    }
    // onUsePerk grows only after a successful use, so with a limit of 3 the fourth tap is refused,
    // even with stock left.
    if (onUsePerk >= perkUseLimit) {
        frame::ShowToast("Already Maximum Used", 2.0f);
        return;
    }
    if (quantity <= 0) {
        eng::Log::Error("quantity LEss");
        // The dialog ends in GameManager code that no longer knows this button: BuyPerk finds the
        // price through perkIndex, and WatchToGetPerk finds the booster to grant through
        // currentPerk. Both must be set before the dialog opens.
        gm->SetCurrentPerk(static_cast<int>(perkType));
        gm->perkIndex = rules::PerkIndexOf(perkType);
        if (UIManager* ui = UIManager::instance())
            ui->ShowBuyPerkDialog(std::string(ToString(perkType)), perkLogoSprite, use, perkPrice);
        return;
    }
    // A refused action leaves the stock, the use count and the cool-down as they were.
    if (!PerfromAction(perkType)) return;
    gm->CLickSound();
    StoreCount(perkType, StoredCount(perkType) - 1);
    UpdateQuantity();
    StartCoolDown();
    onUsePerk += 1;
}

// With no overlay there is no animation to wait for, so the button takes taps again at once.
void Perk::StartCoolDown() {
    if (onclickButton) onclickButton->interactable = false;
    if (!fillIcon) {
        if (onclickButton) onclickButton->interactable = true;
        return;
    }
    StartRoutine(CoolDown());
}

// StartCoolDown has already tested fillIcon. After the wait the references are tested again, since
// the objects may have gone in the meantime.
eng::Routine Perk::CoolDown() {
    fillIcon->gameObject().SetActive(true);
    fillIcon->fillAmount = 1;
    eng::Tween emptying =
        eng::Tweens::Fill(&fillIcon->gameObject(), 0.0f, coolDownSeconds).SetEase(eng::Ease::Linear);
    co_await emptying;
    if (onclickButton) onclickButton->interactable = true;
    if (fillIcon) {
        fillIcon->gameObject().SetActive(false);
        fillIcon->fillAmount = 1;
    }
}

// The result tells OnClick whether to charge for the use. The manager is not tested here because
// OnClick has done so.
bool Perk::PerfromAction(PerkType kind) {
    GameManager* gm = GameManager::instance();
    switch (kind) {
        case PerkType::Drill:
            gm->AddWaitingSlotPerk();
            gm->OnPerkUseLogEvent(0);
            return true;
        case PerkType::Magnet: {
            const bool ok = gm->AddMagnetPerk();
            gm->OnPerkUseLogEvent(1);
            return ok;
        }
        case PerkType::ToolBox: {
            const bool ok = gm->CanAddToolBox();
            gm->OnPerkUseLogEvent(2);
            if (!ok) return false;
            // With a UIManager the tool box goes through its animation; the direct call is the
            // fallback without one.
            if (UIManager* ui = UIManager::instance())
                ui->ToolBoxAnim();
            else
                gm->AddToolBoxPerk();
            return true;
        }
        default:
            return false;
    }
}

void Perk::AddPerk() {
    StoreCount(perkType, StoredCount(perkType) + perkToAdd);
    UpdateQuantity();
    if (UIManager* ui = UIManager::instance()) ui->DisplayHideAddPerkDialog(false);
}

// -1 marks a locked button, so callers can tell it from an unlocked one with nothing left.
int Perk::GetPerkQuantity() const { return isLocked ? -1 : quantity; }

// Acts only on the first level where the booster is open: with levelLimit 3, that is currLevel 4.
void Perk::UnlockPerk() {
    if (ScrewGlobalValues::currLevel() != levelLimit + 1) return;
    const int v = StoredCount(perkType);
    // The free booster is given only to an empty stock, so reaching this level again with one in
    // hand adds nothing.
    if (v < 1) {
        StoreCount(perkType, 1);
        UpdateQuantity();
    }
    // The delayed lambda holds a Ref instead of `this` and tests it, as the button may be gone
    // 0.25 s later.
    eng::Ref<Perk> self(this);
    if (GameManager* gm = GameManager::instance())
        gm->ActionAfterDelay(0.25f, [self] {
            if (self && self->secondaryBtn) self->secondaryBtn->SetActive(true);
            if (self)
                if (PerkTutorial* tutorial = PerkTutorial::instance())
                    tutorial->UnlockPerk(self->use, self->blankPos);
        });
}

// The cover button hides first, so a second tap cannot start the ending again while the spotlight
// opens.
void Perk::SecondaryBtnClick() {
    SetShown(secondaryBtn, false);
    // The booster acts once the spotlight has opened again.
    if (PerkTutorial* tutorial = PerkTutorial::instance()) {
        eng::Ref<Perk> self(this);
        tutorial->EndAnimation([self] {
            if (self) self->OnClick();
        });
        return;
    }
    OnClick();
}

void Perk::Inspect(eng::Inspector& in) const {
    in.Enum("perkType", ToString(perkType).data());
    in.Field("quantity", quantity);
    in.Field("isLocked", isLocked);
    in.Field("levelLimit", levelLimit);
    in.Field("perkUseLimit", perkUseLimit);
    in.Field("onUsePerk", onUsePerk);
    in.Field("perkToAdd", perkToAdd);
    in.Field("perkPrice", perkPrice);
    in.Field("use", use);
    in.Field("qunatityText", qunatityText ? qunatityText->text : std::string());
    in.Field("levellimitText", levellimitText ? levellimitText->text : std::string());
    in.Field("lockShown", lockImage && lockImage->activeSelf());
    in.Field("counter0Shown", counter0 && counter0->activeSelf());
    // CoolDown keeps the overlay active just while it runs, so its visibility stands for the
    // cool-down state.
    in.Field("coolingDown", fillIcon && fillIcon->gameObject().activeSelf());
    in.Field("fillAmount", fillIcon ? fillIcon->fillAmount : 0.0f);
    in.Field("interactable", onclickButton && onclickButton->interactable);
}

}  // namespace screwsort::scene
