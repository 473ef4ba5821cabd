// Coins are UI images under the burst's object; they die on arrival or with the effect.
#include "frame/CoinBurst.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "frame/ui/Kit.h"

namespace frame {

using namespace eng;

// Each coin gets its own sequence: wait, jump out, fly to the target, report. Coin i arrives after
// i x stagger + burstSeconds + flySeconds; with the defaults the tenth (i = 9) takes 0.54 + 0.35 +
// 0.55 = 1.44 s.
void CoinBurst::Emit(int count) {
    Engine& e = engine();
    for (int i = 0; i < count; ++i) {
        RectTransform* coin = ui::Rect(e, "Coin", &gameObject(), {0.5f, 0.5f}, origin, {coinSize, coinSize});
        ui::Shape(&coin->gameObject(), ui::CoinShape(coinSize));
        GameObject* go = &coin->gameObject();
        go->transform().SetLocalScale(0.2f);
        float angle = e.random().Range(0.0f, 360.0f) * 3.14159265f / 180.0f;
        // With the default spread of 220 the first jump covers 99 to 220 units.
        float dist = spread * e.random().Range(0.45f, 1.0f);
        Vec2 out{origin.x + dist * std::cos(angle), origin.y + dist * std::sin(angle)};
        // Without a target the coins fall back to where they started, and still count as arrived.
        Vec2 end = origin;
        if (target)
            if (auto* trt = target->GetComponent<RectTransform>()) {
                Rect r = trt->CanvasRect();
                auto* own = gameObject().GetComponent<RectTransform>();
                Vec2 mine = own ? own->CanvasRect().Center() : Vec2{};
                // Coins are placed relative to the centre of the burst's object, so its own centre
                // is subtracted: a target at (300, 800) and a burst at (0, 100) give (300, 700).
                end = r.Center() - mine;
            }
        Ref<GameObject> self(&gameObject());
        auto arrived = [this, self, go] {
            // Must come before any use of `this`, which is valid only while the burst lives.
            if (!self) return;
            engine().Destroy(go);
            if (onParticleAttracted) onParticleAttracted();
        };
        float delay = stagger * static_cast<float>(i);
        Sequence seq = Tweens::Sequence();
        seq.SetTarget(go);
        seq.AppendInterval(delay);
        seq.Append(Tweens::AnchorPos(coin, out, burstSeconds).SetEase(Ease::OutQuad));
        seq.Join(Tweens::Scale(go, 1.0f, burstSeconds).SetEase(Ease::OutBack));
        seq.Append(Tweens::AnchorPos(coin, end, flySeconds).SetEase(Ease::InQuad));
        seq.Join(Tweens::Scale(go, 0.7f, flySeconds).SetEase(Ease::InQuad));
        seq.AppendCallback(arrived);
    }
}

// Coins still waiting for their delay count too. One that has arrived may stay a child until its
// destruction is carried out, so it is skipped.
int CoinBurst::inFlight() const {
    int n = 0;
    for (auto& ch : gameObject().children())
        if (!ch->pendingDestroy() && ch->name == "Coin") ++n;
    return n;
}

void CoinBurst::Inspect(Inspector& in) const {
    in.Field("inFlight", inFlight());
    in.Field("target", target);
}

}  // namespace frame
