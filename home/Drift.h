// A decoration that wanders slowly about its place and turns, for the hub's background.
// Its pose steps on a tick shared by every drift (kStepsPerSecond): the motion is a few canvas
// units a second, so steps that small look continuous, and the frames between steps are
// unchanged and not redrawn.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace home {

class Drift : public eng::Component {
public:
    // Steps of the shared tick a second. At the drifts' speeds (up to about 25 canvas units a
    // second, or one screen pixel a step on a phone) a step is not seen as a jump.
    static constexpr double kStepsPerSecond = 12;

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
    double startTick_ = 0;  // the tick the turning started from
    double lastTick_ = -1;  // the tick the pose was last set for
};

}  // namespace home
