// Decorations that animate themselves with tweens: bounce, float, spin, breathe, scale up.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace frame {

// 1.4 s after start, scales to 1.1 over 1.2 s, again and again from the start.
class BounceAnimation : public eng::Component {
protected:
    void Start() override;
};

// Floats up by floatDistance and back while shown; returns to where it was when hidden.
class FloatingAnimation : public eng::Component {
public:
    float floatDistance = 50;  // canvas units
    float duration = 2;        // seconds one way
    void Inspect(eng::Inspector& in) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Tween tween_;
    eng::Vec2 rest_{};
    bool floating_ = false;
};

// Turns by rotationVector every timePerCircle seconds while shown.
class RotateSelf : public eng::Component {
public:
    float timePerCircle = 21;
    eng::Vec3 rotationVector{0, 0, 360};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Tween tween_;
};

// Breathes between its own scale and scaleFactor times it while shown.
class scaleAnimation : public eng::Component {
public:
    float scaleFactor = 1.05f;
    float time = 1.1f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Tween tween_;
    eng::Vec3 rest_{1, 1, 1};
};

// At start, grows one axis to 1 over `time` after `delay`.
class ScaleUpAnimation : public eng::Component {
public:
    float delay = 0;
    float time = 0.5f;
    char axis = 'x';  // 'x', 'y' or 'z'

protected:
    void Start() override;
};

}  // namespace frame
