// A decoration that wanders slowly about its place and turns, for the hub's background.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace home {

class Drift : public eng::Component {
public:
    eng::Vec2 amplitude{60, 40};  // canvas units either side of the start
    float period = 14;            // seconds for one loop
    float phase = 0;              // 0..1 of a loop
    float spin = 8;               // degrees per second

    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;
    void Update() override;

private:
    eng::Vec2 home_{};
    float angle_ = 0;
};

}  // namespace home
