// The hash-argument tween style: named arguments in a small map, over the same tween engine.
//
//   HashTween::MoveTo(go, Hash{{"position", Vec3{0, 2, 0}}, {"time", 0.5f}, {"easetype", "easeOutBack"},
//                              {"islocal", true}, {"oncomplete", std::function<void()>([] { ... })}});
//
// Keys (case-insensitive), for every call:
//   "time" seconds (1), "delay" seconds (0), "easetype" an ease name such as "easeOutBack",
//   "linear" or "spring" (the engine default, OutQuad), "looptype" "none" | "loop" | "pingPong"
//   (loops run endless), "ignoretimescale" bool, "name" the tween's id,
//   "onstart", "oncomplete" std::function<void()>, "onupdate" std::function<void()> (ValueTo:
//   std::function<void(float)> with the value).
// Per call:
//   MoveTo    "position" Vec3, or "x" / "y" / "z" alone; "islocal" bool (false: world)
//   MoveAdd   "amount" Vec3 or "x" / "y" / "z"; "space" "self" (own axes, default) | "world"
//   ScaleTo   "scale" Vec3 or number, or "x" / "y" / "z"
//   RotateAdd "amount" Vec3 of degrees, or "x" / "y" / "z" degrees, or a number "amount" with
//             "axis" "x" | "y" | "z"; "space" "self" (default) | "world"
//   ValueTo   "from", "to" numbers, "onupdate" std::function<void(float)>
//   Punch*    "amount" Vec3 or "x" / "y" / "z"; "vibrato" (10), "elasticity" (1)
// Unknown keys and values of the wrong kind are logged and ignored.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace eng {

class GameObject;

using HashValue = std::variant<bool, int, float, double, std::string, Vec3, std::function<void()>,
                               std::function<void(float)>>;
using Hash = std::map<std::string, HashValue>;

namespace HashTween {

Tween MoveTo(GameObject* go, const Hash& args);
Tween MoveAdd(GameObject* go, const Hash& args);
Tween ScaleTo(GameObject* go, const Hash& args);
Tween RotateAdd(GameObject* go, const Hash& args);
Tween ValueTo(GameObject* go, const Hash& args);
Tween PunchPosition(GameObject* go, const Hash& args);
Tween PunchScale(GameObject* go, const Hash& args);
Tween PunchRotation(GameObject* go, const Hash& args);
Tween PunchPosition(GameObject* go, Vec3 amount, float time);
Tween PunchScale(GameObject* go, Vec3 amount, float time);
Tween PunchRotation(GameObject* go, Vec3 amount, float time);
// Stops every tween of the object, as Tweens::Kill does.
void Stop(GameObject* go);

}  // namespace HashTween
}  // namespace eng
