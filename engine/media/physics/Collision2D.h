// Collision callbacks: what a component hears when its collider starts touching another.
//
// Component is core and knows nothing of physics, so listening is an interface a component
// also inherits: `class Screw : public Component, public CollisionListener`. The physics system
// finds listeners with dynamic_cast on the collider's object and on its rigidbody's object.
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
    Vec2 point;   // world position
    Vec2 normal;  // unit, pointing from the other collider towards this one
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the incoming collider (the other object's)
    Collider2D* otherCollider = nullptr;  // this object's collider that was hit
    Rigidbody2D* rigidbody = nullptr;     // the incoming collider's body, null for a static one
    std::vector<ContactPoint2D> contacts;
    Vec2 relativeVelocity;           // incoming body's velocity minus ours at first touch, m/s
    GameObject* gameObject() const;  // the incoming collider's object
};

class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    // Two solid colliders started touching (delivered after the physics step).
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    // A trigger collider and another collider started overlapping.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
};

}  // namespace eng
