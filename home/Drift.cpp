// A Lissajous path on real time, so the drift goes on while dialogs freeze the game.
#include "home/Drift.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace home {

void Drift::Start() {
    if (auto* rt = gameObject().GetComponent<eng::RectTransform>()) home_ = rt->anchoredPosition();
}

void Drift::Update() {
    auto* rt = gameObject().GetComponent<eng::RectTransform>();
    if (!rt || period <= 0) return;
    const float t = static_cast<float>(engine().time().unscaledTime) / period + phase;
    const float w = 2 * std::numbers::pi_v<float> * t;
    rt->SetAnchoredPosition(
        {home_.x + amplitude.x * std::sin(w), home_.y + amplitude.y * std::sin(2 * w + 1)});
    angle_ += spin * engine().time().unscaledDeltaTime;
    gameObject().transform().SetLocalRotation(eng::Quat::Euler({0, 0, angle_}));
}

void Drift::Inspect(eng::Inspector& in) const {
    in.Field("amplitude", amplitude);
    in.Field("period", period);
}

}  // namespace home
