// Gains arrive coin by coin through the burst; spends are checked against the stored balance.
#include "frame/CoinsManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "frame/Toast.h"
#include "platform/Current.h"

namespace CoinsWrapper {

namespace {
constexpr const char* kCoinsKey = "Coins";
}

void CoinsManager::Awake() {
    // A second wallet, as when its scene loads again, removes itself and leaves the first in
    // charge.
    if (instance && instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance = this;
    // The wallet may sit deep in a hierarchy, so the topmost parent is the object kept across
    // scenes.
    eng::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine().DontDestroyOnLoad(root);
}

void CoinsManager::Start() {
    if (_coinsParticles) {
        eng::Ref<CoinsManager> self(this);
        _coinsParticles->onParticleAttracted = [self] {
            if (self) self->OnParticleAttracted();
        };
    }
    ShowBalance();
}

void CoinsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the surviving wallet.
    if (instance.Get() == this) instance.Reset();
}

// The default counts only until a balance is first written.
int CoinsManager::Coins() const { return platform::Prefs().GetInt(kCoinsKey, _defaultCoins); }
bool CoinsManager::Coins(int value) { return platform::Prefs().SetInt(kCoinsKey, value); }

// Listeners hear every amount, zero and negative included, before the check. With the burst,
// AddCoins(5) raises the balance by 1 at each of five arrivals, so a balance read right after the
// call does not contain the gain yet.
void CoinsManager::AddCoins(int amount) {
    OnGetCoins.Invoke(amount);
    if (amount <= 0) return;
    if (_coinsParticles) {
        _coinsParticles->Emit(amount);
    } else {
        // Without the effect the coins would never arrive; credit them at once instead.
        for (int i = 0; i < amount; ++i) OnParticleAttracted();
    }
}

void CoinsManager::DeductCoins(int amount) {
    // Spending the whole balance is allowed: 10 coins cover a price of 10 and leave 0.
    if (Coins() < amount) {
        frame::ShowToast("Not Enough Coins", 1.5f);
        return;
    }
    // Listeners run before the write, so a balance they read is still the old one.
    OnSpendCoins.Invoke(amount);
    Coins(Coins() - amount);
    ShowBalance();
}

void CoinsManager::OnParticleAttracted() {
    Coins(Coins() + 1);
    ShowBalance();
    // The counter answers every coin with a small bump.
    if (_coinText) {
        eng::GameObject* label = &_coinText->gameObject();
        // Coins land 0.06 s apart by default while a bump lasts 0.2 s, so the running one is ended
        // first; overlapping bumps would add up on the label's scale.
        eng::Tweens::Kill(label, true);
        eng::Tweens::PunchScale(label, {0.15f, 0.15f, 0}, 0.2f);
    }
}

void CoinsManager::ShowBalance() {
    if (_coinText) _coinText->text = std::to_string(Coins());
}

void CoinsManager::Inspect(eng::Inspector& in) const {
    in.Field("Coins", Coins());
    in.Field("_defaultCoins", _defaultCoins);
    in.Field("shown", _coinText ? _coinText->text : std::string());
    in.Field("_coinsParticles", _coinsParticles);
}

}  // namespace CoinsWrapper

namespace Samples {

void Sample_Coins::AddCoins(int amount) {
    if (CoinsWrapper::CoinsManager::instance) CoinsWrapper::CoinsManager::instance->AddCoins(amount);
}

void Sample_Coins::DeductCoins(int amount) {
    if (CoinsWrapper::CoinsManager::instance) CoinsWrapper::CoinsManager::instance->DeductCoins(amount);
}

}  // namespace Samples
