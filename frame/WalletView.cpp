// Wallet layout: a gold-rimmed pill inside the top safe margin, coin on its left, digits right.
#include "frame/WalletView.h"

#include "frame/CoinBurst.h"
#include "frame/FrameUi.h"

namespace frame {

using namespace eng;

namespace {
constexpr int kWalletCanvasOrder = 800;  // above screens, below toasts and the loading overlay
}

CoinsWrapper::CoinsManager* CreateCoinsWallet(Engine& e) {
    GameObject* canvas = ui::ScreenCanvas(e, "Coins Wallet", kWalletCanvasOrder);
    auto* counter = ui::Rect(e, "Counter", canvas, {1, 1}, {-220, -190}, {300, 110});
    ShapeDef pill = ShapeDef::Pill(300, 110, Color::Hex(0x2a1f4a, 0.85f));
    pill.outlineWidth = 6;
    pill.outlineColor = Color::Hex(0xf3b63a);
    pill.shadowBlur = 10;
    pill.shadowOffset = {0, -6};
    ui::AddShape(&counter->gameObject(), pill)->raycastTarget = false;
    auto* coin = ui::Rect(e, "Coin", &counter->gameObject(), {0, 0.5f}, {42, 0}, {120, 120});
    ui::AddShape(&coin->gameObject(), ui::CoinShape(120))->raycastTarget = false;
    auto* amount = ui::Rect(e, "Amount", &counter->gameObject(), {0.5f, 0.5f}, {40, 2}, {190, 90});
    Text* label = ui::AddLabel(&amount->gameObject(), "0", 56);
    label->alignment = TextAnchor::MiddleCenter;

    auto* burstRt = ui::Stretched(e, "CoinBurst", canvas);
    auto* burst = burstRt->gameObject().AddComponent<CoinBurst>();
    burst->target = &coin->gameObject();

    auto* wallet = canvas->AddComponent<CoinsWrapper::CoinsManager>();
    wallet->_coinText = label;
    wallet->_coinsParticles = burst;
    return wallet;
}

}  // namespace frame
