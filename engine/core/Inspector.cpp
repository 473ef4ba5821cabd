// JSON conversions used by component dumps.
#include "engine/core/Inspector.h"

#include "engine/core/GameObject.h"

namespace eng {

// Turns vectors, colours and quaternions into JSON arrays in member order, and objects or
// components into their path, or null.
nlohmann::json ToJson(Vec2 v) { return {v.x, v.y}; }
nlohmann::json ToJson(Vec3 v) { return {v.x, v.y, v.z}; }
nlohmann::json ToJson(const Color& c) { return {c.r, c.g, c.b, c.a}; }
nlohmann::json ToJson(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

nlohmann::json PathJson(const GameObject* go) {
    if (!go || !go->IsAlive()) return nullptr;
    return go->Path();
}

nlohmann::json PathJson(const Component* c) {
    // The null and alive tests have to come before gameObject() is called on the component.
    if (!c || !c->IsAlive()) return nullptr;
    return c->gameObject().Path();
}

}  // namespace eng
