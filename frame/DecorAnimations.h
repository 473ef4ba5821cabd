// Decorations driven frame by frame or by events: twinkling stars, scrolling textures, a steady
// turn, show/hide actions and the dust of falling plates.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/media/physics/Collision2D.h"
#include "engine/media/ui/RawImage.h"

namespace frame {

// Appears at random places inside its parent, fading in and out.
class StarAnimations : public eng::Component {
public:
    void Inspect(eng::Inspector& in) const override;

protected:
    void OnEnable() override;

private:
    eng::Routine Twinkle();
    void MoveToRandomPoint();
    eng::Tween fade_;
    int cycles_ = 0;
};

// Moves the texture window of its raw image by (x, y) per second; the window keeps its size and
// its offset wraps at 1 (seamless for textures drawn to tile).
class RawImgMovement : public eng::Component {
public:
    float x = 0, y = 0;
    eng::Ref<eng::RawImage> image;  // its own object's raw image unless set
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Update() override;
};

class ScrollingBackground : public eng::Component {
public:
    float _x = 0, _y = 0;
    eng::Ref<eng::RawImage> image;
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Update() override;
};

// Turns 100 degrees a second about the vertical axis.
class Rotate : public eng::Component {
protected:
    void Start() override;
    void Update() override;

private:
    eng::Quat start_{};
};

// Runs scene-wired actions when its object is shown and hidden.
class EnableDisable : public eng::Component {
public:
    std::function<void()> onEnable;
    std::function<void()> onDisable;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A falling plate that lands here raises dust at its x and disappears.
class DisablePlates : public eng::Component, public eng::CollisionListener {
public:
    eng::Ref<eng::GameObject> dust;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace frame
