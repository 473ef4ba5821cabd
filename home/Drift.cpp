// A Lissajous path on real time, so the drift goes on while dialogs freeze the game. The pose is
// a function of the shared tick alone, so all drifts move on the same frames and rest together.
#include "home/Drift.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace home {

namespace {

double Tick(double seconds) { return std::floor(seconds * Drift::kStepsPerSecond); }

}  // namespace

void Drift::Start() {
    if (auto* rt = gameObject().GetComponent<eng::RectTransform>()) home_ = rt->anchoredPosition();
    startTick_ = Tick(engine().time().unscaledTime);
}

void Drift::Update() {
    auto* rt = gameObject().GetComponent<eng::RectTransform>();
    if (!rt || period <= 0) return;
    const double tick = Tick(engine().time().unscaledTime);
    if (tick == lastTick_) return;  // between steps the pose stands
    lastTick_ = tick;
    const double seconds = tick / kStepsPerSecond;
    const float t = static_cast<float>(std::fmod(seconds / period + phase, 1.0));
    const float w = 2 * std::numbers::pi_v<float> * t;
    rt->SetAnchoredPosition(
        {home_.x + amplitude.x * std::sin(w), home_.y + amplitude.y * std::sin(2 * w + 1)});
    const float angle = static_cast<float>(std::fmod(spin * (tick - startTick_) / kStepsPerSecond, 360.0));
    gameObject().transform().SetLocalRotation(eng::Quat::Euler({0, 0, angle}));
}

void Drift::Inspect(eng::Inspector& in) const {
    in.Field("amplitude", amplitude);
    in.Field("period", period);
}

}  // namespace home
