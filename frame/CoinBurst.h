// The wallet's coin-burst effect: coins spring out from a point, then fly to the wallet's coin;
// each one that arrives calls `onParticleAttracted` once.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace frame {

class CoinBurst : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;  // where the coins fly (a UI object of the same canvas)
    eng::Vec2 origin{0, 0};            // canvas units from the centre, y up
    float spread = 220;                // canvas units of the first outward jump
    float burstSeconds = 0.35f;
    float flySeconds = 0.55f;
    float stagger = 0.06f;  // seconds between successive coins leaving
    float coinSize = 84;
    std::function<void()> onParticleAttracted;

    // Sends `count` coins; returns at once, the arrivals follow over the next second or so.
    void Emit(int count);
    int inFlight() const;

    void Inspect(eng::Inspector& in) const override;
};

}  // namespace frame
