// A Box2D body driven by the physics step: the object's colliders (and its children's) move with it.
//
// Dynamic bodies fall and collide and write their pose back to the transform after each step;
// kinematic bodies move only by their velocity (or MovePosition); static bodies stay put. Moving
// the transform by hand teleports the body before the next step. Angles are degrees.
#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class PhysicsSystem;
class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D {
    Force,    // newtons, spread over the next step
    Impulse,  // newton-seconds, applied at once
};

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    float mass() const { return mass_; }  // kg, default 1; spread over the colliders by area
    void SetMass(float kg);
    float linearDrag() const { return linearDrag_; }  // 1/s, default 0
    void SetLinearDrag(float d);
    float angularDrag() const { return angularDrag_; }  // 1/s, default 0.05
    void SetAngularDrag(float d);
    float gravityScale() const { return gravityScale_; }  // default 1
    void SetGravityScale(float s);
    // When false the body and its colliders leave the world: no motion, contacts or query hits.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool on);

    Vec2 velocity() const;  // m/s
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees/s, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    // Pose of the body itself (the transform follows it after each step).
    Vec2 position() const;
    float rotation() const;

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);  // N*m, counter-clockwise
    // Kinematic bodies: arrive at this pose by the end of the next step, pushing what is in the way.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();

    void Inspect(Inspector& in) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    friend class Collider2D;
    void SyncToBody();           // create the body, or teleport it if the transform moved
    void PrepareStep(float dt);  // MovePosition / MoveRotation targets become velocities
    void WriteBack();            // after a step
    void ApplyMass();
    void Release();
    void CreateBody(Vec2 pos, float angleDeg);

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    bool simulated_ = true;
    bool freezeRotation_ = false;
    Vec2 velocity_;  // kept while there is no body yet
    float angularVelocity_ = 0;

    PhysicsSystem* system_ = nullptr;
    b2Body* body_ = nullptr;
    Vec2 lastPos_;  // transform pose last pushed or written, to spot hand moves
    float lastAngle_ = 0;
    bool massDirty_ = true;
    bool poseErrorLogged_ = false;
    std::optional<Vec2> movePosition_;
    std::optional<float> moveRotation_;
};

}  // namespace eng
