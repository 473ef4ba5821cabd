// Wallet layout: a gold-rimmed pill inside the top safe margin, coin on its left, digits right.
#include "frame/WalletView.h"

#include "frame/CoinBurst.h"
#include "frame/ui/Kit.h"

namespace frame {

using namespace eng;

namespace {
constexpr int kWalletCanvasOrder = 800;  // above screens, below toasts and the loading overlay
constexpr const char* kWalletName = "Coins Wallet";
}  // namespace

void ShowCoinsWallet(Engine& e, bool shown) {
    if (GameObject* wallet = e.Find(kWalletName)) wallet->SetActive(shown);
}

CoinsWrapper::CoinsManager* CreateCoinsWallet(Engine& e) {
    GameObject* canvas = ui::ScreenCanvas(e, kWalletName, kWalletCanvasOrder);
    ui::Counter counter = ui::MakeCounter(e, canvas, {});
    Text* label = counter.amount;

    auto* burstRt = ui::Stretched(e, "CoinBurst", canvas);
    auto* burst = burstRt->gameObject().AddComponent<CoinBurst>();
    burst->target = counter.icon;

    auto* wallet = canvas->AddComponent<CoinsWrapper::CoinsManager>();
    wallet->_coinText = label;
    wallet->_coinsParticles = burst;
    return wallet;
}

}  // namespace frame
