// The tilt is smoothed with a critically damped spring, so a flick settles without wobble. The
// back-side rest pose is the start pose turned half a turn about the flip axis, which is where
// the flip turn ends, so the toy never jumps when the turn hands over to the tilt.
#include "popit/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Time.h"
#include "popit/FixedTouchField.h"
#include "popit/PopitGame.h"

namespace popit {
namespace {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    return target + (change + temp) * e;
}

}  // namespace

eng::Vec3 ToyAxis(const std::string& name) {
    if (name == "x") return {1, 0, 0};
    if (name == "y") return {0, 0, 1};
    return {0, 1, 0};
}

void cameraFollow::Start() {
    start_ = transform().localRotation();
    back_ = eng::Quat::AngleAxis(180, ToyAxis(angle)) * start_;
    PopitGame::rotation = false;
}

void cameraFollow::LateUpdate() {
    float dt = eng::Time::deltaTime();
    FixedTouchField* field = touchField.Get();
    if (field && field->Pressed) {
        yAxis += field->TouchDist.x * rotationSensitivity * 0.5f;
        xAxis += field->TouchDist.y * rotationSensitivity * -0.5f;
    } else {
        xAxis = yAxis = 0;
    }
    if (first_) first_ = false;
    yAxis = std::clamp(yAxis, minY, maxY);
    xAxis = std::clamp(xAxis, minX, maxX);
    target_.x = SmoothDamp(target_.x, xAxis, velocity_.x, SmoothTime, dt);
    target_.y = SmoothDamp(target_.y, yAxis, velocity_.y, SmoothTime, dt);

    if (turning_) {
        // The flip: half a turn about the toy's axis over 1 s, linear.
        turned_ = std::min(180.0f, turned_ + 180 * dt);
        eng::Quat from = PopitGame::rotation ? start_ : back_;
        transform().SetLocalRotation(eng::Quat::AngleAxis(turned_, ToyAxis(angle)) * from);
        if (turned_ >= 180) rotating();
        return;
    }
    if (RotateMode) {
        turning_ = true;
        turned_ = 0;
        return;
    }
    // Drag down tips the top towards the player; drag right turns the face right.
    eng::Quat tilt =
        eng::Quat::AngleAxis(-target_.x, {1, 0, 0}) * eng::Quat::AngleAxis(-target_.y, {0, 1, 0});
    transform().SetLocalRotation(tilt * (PopitGame::rotation ? back_ : start_));
}

void cameraFollow::rotating() {
    turning_ = false;
    RotateMode = false;
}

void cameraFollow::Inspect(eng::Inspector& in) const {
    in.Field("angle", angle);
    in.Field("RotateMode", RotateMode);
    in.Field("turning", turning_);
    in.Field("xAxis", target_.x);
    in.Field("yAxis", target_.y);
}

}  // namespace popit
