// The tweened properties: transform vectors, rotations, visual hooks, a plain value and punches.
#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/TweenCore.h"

namespace eng {

class Component;
class RectTransform;

enum class VectorProperty { Position, LocalPosition, AnchoredPosition, Scale };

class VectorTween : public TweenCore {
public:
    VectorTween(GameObject* go, VectorProperty property, Vec3 to, unsigned axes);
    VectorTween(RectTransform* rect, Vec2 to, unsigned axes);  // anchored position
    bool TargetsAlive() const override;

protected:
    void Capture() override;
    void RenderProgress(float p) override;

private:
    Vec3 Read() const;
    void Write(Vec3 v) const;
    VectorProperty property_;
    Ref<RectTransform> rect_;
    Vec3 from_{}, to_{};
    unsigned axes_;
};

// World and Local turn to an orientation along the shortest arc. AddSelf and AddWorld turn by
// Euler degrees about the object's own or the world's axes, any number of turns.
enum class RotationMode { World, Local, AddSelf, AddWorld };

class RotationTween : public TweenCore {
public:
    RotationTween(GameObject* go, RotationMode mode, Vec3 eulerDegrees);

protected:
    void Capture() override;
    void RenderProgress(float p) override;

private:
    RotationMode mode_;
    Vec3 euler_;
    Quat from_{}, to_{};
};

// Colour, alpha and fill live on visual components the core does not know; the first component
// of the target that answers the matching Get hook receives every step.
enum class VisualChannel { Color, Alpha, Fill };

class VisualTween : public TweenCore {
public:
    VisualTween(GameObject* go, VisualChannel channel, Color to);
    VisualTween(GameObject* go, VisualChannel channel, float to);
    bool TargetsAlive() const override;

protected:
    void Capture() override;
    void RenderProgress(float p) override;

private:
    VisualChannel channel_;
    Ref<Component> hook_;
    bool hooked_ = false;
    Color from_{}, to_{};  // alpha and fill use r only
};

// A number from `from` to `to`, handed to `step` on every update.
class ValueTween : public TweenCore {
public:
    ValueTween(float from, float to, std::function<void(float)> step);

protected:
    void Capture() override;
    void RenderProgress(float p) override;

private:
    float from_, to_;
    std::function<void(float)> step_;
};

// A decaying swing away from the start and back to it: the first swing reaches the full amount,
// each later one is smaller and those past the start are scaled by elasticity (0: no swing past
// the start, 1: as far back as forward). Vibrato is swings per second, two at least. The ease
// shapes each swing; the punch ends exactly on the start value.
enum class PunchProperty { LocalPosition, Scale, LocalRotation };

class PunchTween : public TweenCore {
public:
    PunchTween(GameObject* go, PunchProperty property, Vec3 amount, int vibrato, float elasticity);
    // The swing factor at linear progress u of one loop (0 at both ends, 1 at the first peak).
    float Swing(float u) const;

protected:
    void Capture() override;
    void RenderAt(int loop, float u) override;

private:
    float Peak(int swing) const;
    int Swings() const;
    PunchProperty property_;
    Vec3 amount_;
    int vibrato_;
    float elasticity_;
    Vec3 fromVec_{};
    Quat fromRot_{};
};

}  // namespace eng
