// Making tweens: one call per property, returning a handle for fluent settings.
//
// Every call starts a tween at once (see TweenSystem for the first-frame rule) on the target's
// engine; Value and Sequence without a target use the current engine. A null target logs an
// error and returns an inactive handle. Durations are seconds, angles degrees. Tweens of an
// object die with it, without callbacks.
#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace eng {

class GameObject;
class RectTransform;

// Axes a RotateAdd turns about: the object's own or the world's.
enum class TweenSpace { Self, World };

namespace Tweens {

// Positions: world, local (relative to the parent), anchored (UI); single axes leave the others.
Tween Move(GameObject* go, Vec3 to, float duration);
Tween MoveX(GameObject* go, float to, float duration);
Tween MoveY(GameObject* go, float to, float duration);
Tween LocalMove(GameObject* go, Vec3 to, float duration);
Tween LocalMoveX(GameObject* go, float to, float duration);
Tween LocalMoveY(GameObject* go, float to, float duration);
// Only the axes in `axes` (kAxisX | kAxisY | kAxisZ) of `to` are used.
Tween MoveAxes(GameObject* go, Vec3 to, unsigned axes, float duration);
Tween LocalMoveAxes(GameObject* go, Vec3 to, unsigned axes, float duration);
Tween AnchorPos(RectTransform* rect, Vec2 to, float duration);
Tween AnchorPosX(RectTransform* rect, float to, float duration);
Tween AnchorPosY(RectTransform* rect, float to, float duration);

// Local scale: per axis, uniform, or one axis.
Tween Scale(GameObject* go, Vec3 to, float duration);
Tween Scale(GameObject* go, float to, float duration);
Tween ScaleX(GameObject* go, float to, float duration);
Tween ScaleY(GameObject* go, float to, float duration);
Tween ScaleZ(GameObject* go, float to, float duration);
Tween ScaleAxes(GameObject* go, Vec3 to, unsigned axes, float duration);

// Rotation to Euler angles (shortest arc), world or local; relative turns about own axes.
Tween Rotate(GameObject* go, Vec3 eulerDegrees, float duration);
Tween LocalRotate(GameObject* go, Vec3 eulerDegrees, float duration);
// Turns by Euler degrees, any number of turns ({0, 0, 720} spins twice about z).
Tween RotateAdd(GameObject* go, Vec3 eulerDegrees, float duration, TweenSpace space = TweenSpace::Self);

// Visual values through the first component of `go` that takes them (sprite, image, group).
Tween Color(GameObject* go, eng::Color to, float duration);
Tween Alpha(GameObject* go, float to, float duration);
Tween Fill(GameObject* go, float to, float duration);

// A number handed to `step` on every update; SetTarget binds it to an object.
Tween Value(float from, float to, float duration, std::function<void(float)> step);

// Punches: swing by `amount` and back to the start (see PunchTween): vibrato in swings per
// second, elasticity 0..1 for how far the swings past the start go. Position and rotation are local.
Tween PunchPosition(GameObject* go, Vec3 amount, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(GameObject* go, Vec3 amount, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(GameObject* go, Vec3 eulerDegrees, float duration, int vibrato = 10,
                    float elasticity = 1);

// An empty sequence on the current engine; fill it in the same frame.
eng::Sequence Sequence();

// Kills every tween of `go` (sequences holding one included), or completes them; returns how many.
int Kill(GameObject* go, bool complete = false);
int KillById(std::string_view id, bool complete = false);
bool IsTweening(const GameObject* go);

}  // namespace Tweens
}  // namespace eng
