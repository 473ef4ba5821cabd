// The app-wide coin wallet ("Coins"): a persistent balance with its label and a coin burst whose
// arriving coins credit the balance one by one.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/Text.h"
#include "frame/CoinBurst.h"
#include "engine/core/Signal.h"

namespace CoinsWrapper {

class CoinsManager : public eng::Component {
public:
    static inline eng::Ref<CoinsManager> instance;
    // Raised before a gain is shown and before a spend is stored.
    static inline eng::Signal<int> OnGetCoins;
    static inline eng::Signal<int> OnSpendCoins;

    int _defaultCoins = 10;
    eng::Ref<eng::Text> _coinText;
    eng::Ref<frame::CoinBurst> _coinsParticles;

    // The stored balance, read and written on every access.
    int Coins() const;
    bool Coins(int value);  // true when the balance reached the disk

    void AddCoins(int amount);
    void DeductCoins(int amount);
    void OnParticleAttracted();

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowBalance();
};

}  // namespace CoinsWrapper

namespace Samples {

// Forwards to the wallet, for test buttons.
class Sample_Coins : public eng::Component {
public:
    void AddCoins(int amount);
    void DeductCoins(int amount);
};

}  // namespace Samples
