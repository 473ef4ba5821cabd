// GameManager: coin rewards of a won level (single or doubled for an advert, credited per arriving
// coin), coins for an advert, the extra waiting slot that rescues a lost level, try again, give
// up, level skip and moves, the booster earned on the progress bar, the attempt counter and the
// level and booster analytics.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "frame/CoinBurst.h"
#include "frame/PlayerTracker.h"
#include "frame/Toast.h"
#include "platform/Ads.h"
#include "platform/Current.h"
#include "screwsort/GameManager.h"
#include "screwsort/LevelDataComponent.h"
#include "screwsort/Perk.h"
#include "screwsort/RewardedAdvert.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewMotion.h"
#include "screwsort/ScrewSoundManager.h"
#include "screwsort/UIManager.h"
#include "screwsort/WaitingBar.h"

namespace screwsort::scene {

namespace {
// Pays out coins, boosters and extra slots, and moves the player between levels. Advert entry
// points hand OfferRewardedAdvert a lambda that passes the watched flag to a second method, which
// does the work; purchases and direct buttons call that same method or skip the advert. Saved
// coins, level and play count live in ScrewGlobalValues::progress(), and coin changes here end by
// redrawing the counter. OnLevelStartLogEvent has to run before the other log events, because they
// measure time from the levelStartTime it sets.
constexpr int kWinCoins = 10;
void EmitCoins(const eng::Ref<eng::GameObject>& burst, int count) {
    if (!burst) return;
    if (auto* b = burst->GetComponent<frame::CoinBurst>()) b->Emit(count);
}
constexpr int kTemporaryCoins = 100;
void ShowBalance() {
    if (UIManager* ui = UIManager::instance()) ui->DisplayCoins(ScrewGlobalValues::totalCoins());
}
void Credit(int coins) {
    ScrewGlobalValues::progress().AddCoins(coins);
    ShowBalance();
}
// Writes only the reward label, "+20" for 20, and leaves the balance alone.
void ShowReward(int coins) {
    UIManager* ui = UIManager::instance();
    if (!ui || !ui->coinText) return;
    std::string text = "+";
    text += std::to_string(coins);
    ui->coinText->text = std::move(text);
}
}  // namespace

// Nothing is credited yet. `addCoins` is shared with WatchAdToGetCoins, so an AddCoins call after
// this one would pay 10.
void GameManager::CoinsReward() {
    ShowReward(kWinCoins);
    addCoins = kWinCoins;
}

// Starts the coin burst without touching the balance, which grows only as OnParticleAttracted is
// called for the coins.
void GameManager::OnClickCliamBtnLevelComplete() {
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->OnClickClaimBtnSound();
    EmitCoins(coinsParticle, coinsParticleCount);
    if (UIManager* ui = UIManager::instance()) ui->OnClickLevelCompleteBtns();
}

void GameManager::WatchAdToGet2XReward() {
    OfferRewardedAdvert(*this, [this](bool watched) { WatchToGet2XReward(watched); });
}

void GameManager::WatchToGet2XReward(bool isCompleted) {
    if (!isCompleted) return;
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) {
        sounds->OnClickClaimBtnSound();
        sounds->ChangeCoinSoundClip(sounds->coins20);
    }
    EmitCoins(coinsParticle2X, coinsParticle2XCount);
    // The label shows 2 * 10, so "+20"; the coins themselves still come in through
    // OnParticleAttracted.
    ShowReward(2 * kWinCoins);
    if (UIManager* ui = UIManager::instance()) {
        ui->OnClickLevelCompleteBtns();
        ui->ChangeScene();
    }
}

// Pays one coin per call and redraws the counter each time, so ten calls raise the balance by 10
// in visible steps.
void GameManager::OnParticleAttracted() {
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->OnparticleAttractedSound();
    Credit(1);
}

void GameManager::WatchAdToGetCoins(int coins) {
    // Stored before the advert because the callback carries only a bool; AddCoins reads the amount
    // back later. An advert not watched to its end leaves the value set but credits nothing.
    addCoins = coins;
    OfferRewardedAdvert(*this, [this](bool watched) { WatchToGetCoins(watched); });
}

void GameManager::WatchToGetCoins(bool isCompleted) {
    if (isCompleted) AddCoins();
}

void GameManager::AddCoins() { Credit(addCoins); }

void GameManager::AddCoinsTemperary() { Credit(kTemporaryCoins); }

void GameManager::WatchAdToAddWaitingSlot() {
    OfferRewardedAdvert(*this, [this](bool watched) { WatchTOGetWaitingSlot(watched); });
}

void GameManager::BuyWaitingSlot() {
    // The slot's price is taken from the first perk, so without that perk the purchase ends here,
    // with no toast and no coins spent.
    if (perks.empty() || !perks[0]) return;
    const int price = perks[0]->perkPrice;
    // Payment comes before the slot: a refused spend returns with the fail screen still up and the
    // slot not added.
    if (!ScrewGlobalValues::progress().SpendCoins(price)) {
        frame::ShowToast("Not Enough Coins", 1.5f);
        return;
    }
    ShowBalance();
    WatchTOGetWaitingSlot(true);
}

// Shared ending of the advert and the purchase; BuyWaitingSlot passes true once the coins are
// spent. The slot is added before the fail screen goes away.
void GameManager::WatchTOGetWaitingSlot(bool isCompleted) {
    if (!isCompleted) return;
    AddWaitingSlotPerk();
    if (UIManager* ui = UIManager::instance()) ui->HideLevelFailUI();
    if (waitingBar) waitingBar->StopGlow();
    WarnUser();
}

// Hides the HUD canvas, boxes, waiting bar and level, restores normal time, then reloads.
void GameManager::TryAgain(bool canDisplayAd) {
    (void)canDisplayAd;  // the interstitial depends only on one being ready
    if (UIManager* ui = UIManager::instance(); ui && ui->levelComplete && ui->levelComplete->parent())
        ui->levelComplete->parent()->SetActive(false);  // the HUD's canvas
    if (boxParent) boxParent->SetActive(false);
    if (waitingBarParent) waitingBarParent->SetActive(false);
    if (levelObject) levelObject->SetActive(false);
    // Back to normal speed before the reload, whatever scale the lost level left behind.
    eng::Time::SetTimeScale(1);
    // The interstitial is optional and has no callback: ReloadGame is called straight after Show,
    // without waiting for a result.
    if (platform::Services* services = platform::CurrentServices(); services && services->ads)
        if (services->ads->IsAvailable(platform::AdKind::kInterstitial))
            services->ads->Show(platform::AdKind::kInterstitial, nullptr);
    ReloadGame();
}

void GameManager::GiveUp() { ReloadGame(); }

// With no advert ready the callback never runs, so the level number stays as it is and nothing
// reloads.
void GameManager::WatchAdToSkkipLevel() {
    OfferRewardedAdvert(*this, [this](bool watched) { SkipLevel(watched); });
}

void GameManager::SkipLevel(bool state) {
    // An advert closed early sends the player one level back.
    if (state)
        ScrewGlobalValues::progress().AdvanceLevel();
    else
        ScrewGlobalValues::progress().StepBackLevel();
    ReloadGame();
}

// Uses SkipLevel's flag as a direction: true advances, false steps back, and both reload.
void GameManager::loadNExtLEvel() { SkipLevel(true); }

void GameManager::loadPreviousLEvel() { SkipLevel(false); }

void GameManager::ChangeScene() { ReloadGame(); }

void GameManager::CheckForRewardOnStart() {
    const int r = ScrewGlobalValues::currentReward();
    // Valid rewards are 1 to 3; HandOutReward writes 0 to mean that none is waiting.
    if (r < 1 || r > 3) return;
    UIManager* ui = UIManager::instance();
    eng::GameObject* logo = nullptr;
    // Rewards count from 1 and images from 0: reward 2 needs at least two images and takes index
    // 1. With too few, the logo stays null and the booster is still granted, without the flight.
    if (ui && static_cast<int>(ui->imagesAtLevelStart.size()) >= r)
        logo = ui->imagesAtLevelStart[static_cast<std::size_t>(r - 1)].Get();
    CheckForReward(r, logo, ui ? ui->simpleOverlay.Get() : nullptr);
}

void GameManager::CheckForReward(int rewardIndex, eng::GameObject* logo, eng::GameObject* overlay) {
    StartRoutine(
        HandOutReward(rewardIndex, eng::Ref<eng::GameObject>(logo), eng::Ref<eng::GameObject>(overlay)));
}

// Keeps the overlay up for the length of the flight, then grants the booster. The objects are held
// as Refs and tested again after the wait, since they may be destroyed during it.
eng::Routine GameManager::HandOutReward(int rewardIndex, eng::Ref<eng::GameObject> logo,
                                        eng::Ref<eng::GameObject> overlay) {
    if (overlay) overlay->SetActive(true);
    if (logo) co_await FlyRewardLogo(logo.Get());
    if (overlay) overlay->SetActive(false);
    // Cleared before the perk lookup, so a reward with no matching perk is also used up and is not
    // offered at the next start.
    ScrewGlobalValues::currentReward(0);
    // Reward 1 maps to perks[0]. An index of 0 would wrap to a huge unsigned value and fail the
    // size test below.
    const std::size_t i = static_cast<std::size_t>(rewardIndex - 1);
    if (i >= perks.size() || !perks[i]) co_return;
    Perk* perk = perks[i].Get();
    perk->UnlockPerk();
    perk->perkToAdd = 1;
    perk->AddPerk();
}

// `target` must not be null, as it is used at once; both callers test it first.
eng::Routine GameManager::FlyRewardLogo(eng::GameObject* target) {
    // A plain pointer in: the caller awaits this routine inline (see the GCC 12 note in Routine.h).
    const HudMotionDef& m = kScrewMotion.hud;
    eng::Ref<eng::GameObject> logo(target);
    logo->SetActive(true);
    eng::Tweens::Scale(logo.Get(), m.rewardLogoScale, m.rewardLogoSeconds).SetEase(eng::Ease::InBack);
    // The scale and the move share one duration, so awaiting the move covers both. The logo can
    // vanish meanwhile, hence the test before hiding it.
    eng::Tween fly =
        eng::Tweens::LocalMove(logo.Get(), {0, 0, 0}, m.rewardLogoSeconds).SetEase(eng::Ease::InBack);
    co_await fly;
    if (logo) logo->SetActive(false);
}

void GameManager::AnimperkLogo(eng::GameObject* logo, std::function<void()> then) {
    StartRoutine(FlyLogoThen(eng::Ref<eng::GameObject>(logo), std::move(then)));
}

// `then` runs even when there is no logo, so the caller's next step is not lost.
eng::Routine GameManager::FlyLogoThen(eng::Ref<eng::GameObject> logo, std::function<void()> then) {
    if (logo) co_await FlyRewardLogo(logo.Get());
    if (then) then();
}

int GameManager::playCount() const { return ScrewGlobalValues::progress().PlayCount(); }
void GameManager::playCount(int v) { ScrewGlobalValues::progress().SetPlayCount(v); }

void GameManager::OnLevelStartLogEvent() {
    // Counted first, so the play count logged below includes this attempt.
    ScrewGlobalValues::progress().CountPlay();
    // -1 marks a booster that does not exist, as distinct from one with none left: two perks
    // holding 3 and 0 log as (3, 0, -1).
    float q[3] = {-1, -1, -1};
    for (std::size_t i = 0; i < 3 && i < perks.size(); ++i)
        if (perks[i]) {
            perks[i]->SetUp();
            q[i] = static_cast<float>(perks[i]->GetPerkQuantity());
        }
    boosterQuatity = eng::Vec3{q[0], q[1], q[2]};
    if (frame::PlayerTracker* tracker = frame::PlayerTracker::instance.Get())
        tracker->LevelStartLogs(ScrewGlobalValues::currLevel(), boosterQuatity, playCount());
    levelStartTime = eng::Time::time();
}

void GameManager::OnLevelCompleteLogEvent() {
    timeDifference = eng::Time::time() - levelStartTime;
    const int totalSlots = currentLevelData ? currentLevelData->totalSlots : 0;
    if (frame::PlayerTracker* tracker = frame::PlayerTracker::instance.Get())
        tracker->LevelFailCompleteLogs(ScrewGlobalValues::currLevel(), timeDifference, totalSlots,
                                       playCount(), 'c');
    // Reset only after the log has read it. A failed level does not reset it, so attempts add up
    // until the level is won.
    playCount(0);
}

void GameManager::OnLevelFailLogEvent() {
    timeDifference = eng::Time::time() - levelStartTime;
    const int totalSlots = currentLevelData ? currentLevelData->totalSlots : 0;
    const int waiting = waitingBarSlots ? static_cast<int>(waitingBarSlots->size()) : 0;
    // With 30 level slots, 5 waiting slots and 12 entries in allScrews, this gives 30 + 5 - 12 =
    // 23. Missing level data or a missing waiting bar counts as 0.
    const int taken = totalSlots + waiting - static_cast<int>(allScrews.size());
    if (frame::PlayerTracker* tracker = frame::PlayerTracker::instance.Get())
        tracker->LevelFailCompleteLogs(ScrewGlobalValues::currLevel(), timeDifference, taken, playCount(),
                                       'f');
}

// Works out the elapsed time on the spot and leaves `timeDifference` to the level-end events.
void GameManager::OnPerkUseLogEvent(int boosterID) {
    if (frame::PlayerTracker* tracker = frame::PlayerTracker::instance.Get())
        tracker->PerkUseLogs(ScrewGlobalValues::currLevel(), boosterID, eng::Time::time() - levelStartTime,
                             playCount());
}

void GameManager::InspectRewards(eng::Inspector& in) const {
    in.Field("addCoins", addCoins);
    in.Field("currentPerk", currentPerk);
    in.Field("perkIndex", perkIndex);
    in.Field("playCount", playCount());
    in.Field("pos1", pos1);
    in.Field("pos2", pos2);
    in.Field("boosterQuatity", boosterQuatity);
}

}  // namespace screwsort::scene
