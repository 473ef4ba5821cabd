// The 2D physics world of one Engine: Box2D stepped on the engine's fixed step, plus the queries.
//
// Units are metres, kilograms and seconds; the game keeps objects between 0.1 and 10 units.
// Colliders without a Rigidbody2D (on themselves or an ancestor) are static bodies placed by
// their transform. Before each step (and before every query) moved transforms are pushed into
// their bodies; after each step dynamic and kinematic bodies write their pose back.
//
// Install it once at start-up (app/ does). Colliders and bodies install it lazily on first use
// as a fallback, which is fine in tests but must not happen inside another system's hook.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

// Every layer: the default filter of all queries.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;
// Rays asked for "forever" stop here (metres); far beyond any scene.
inline constexpr float kMaxRayDistance = 100000.0f;

struct PhysicsSettings {
    Vec2 gravity{0, -9.81f};     // m/s^2
    int velocityIterations = 8;  // Box2D solver passes per step
    int positionIterations = 3;
    bool queriesHitTriggers = true;  // ray casts and overlaps report trigger colliders too
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;          // world point where the ray enters the shape (the origin when it starts inside)
    Vec2 normal;         // surface normal there (minus the direction when it starts inside)
    float distance = 0;  // metres from the origin
    float fraction = 0;  // distance / ray length
    GameObject* gameObject() const;
};

class PhysicsSystem : public EngineSystem {
public:
    // The engine's physics system, added now if it has none (settings apply only then).
    static PhysicsSystem& Install(Engine& engine, const PhysicsSettings& settings = {});
    // Null when the engine has no physics system.
    static PhysicsSystem* Find(const Engine& engine);

    PhysicsSystem(Engine& engine, const PhysicsSettings& settings);
    ~PhysicsSystem() override;

    void FixedStep(float dt) override;

    Vec2 gravity() const;
    void SetGravity(Vec2 g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

    // Collision matrix: whether colliders on layers a and b touch (both ways). Layers 0-31.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool LayersCollide(int a, int b) const { return (masks_[a & 31] >> (b & 31)) & 1u; }

    // Pushes moved transforms, changed shapes and layers into Box2D now (queries do it themselves).
    void SyncTransforms();

    // Queries. Results are ordered as documented in Physics2D.h; pointers stay valid until the
    // objects are destroyed.
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask);
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask);
    std::vector<Collider2D*> OverlapCollider(const Collider2D& collider, uint32_t layerMask);

    Engine& engine() const { return engine_; }
    size_t bodyCount() const;  // Box2D bodies, static ones of lone colliders included

    // Box2D state, for the physics sources only (PhysicsInternal.h defines it).
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void Register(Rigidbody2D* rb);
    void Unregister(Rigidbody2D* rb);
    void Refilter();
    void DispatchContacts();
    bool Accepts(const Collider2D* c, uint32_t layerMask) const;

    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::array<uint32_t, kLayerCount> masks_;
    int velocityIterations_, positionIterations_;
    bool queriesHitTriggers_;
};

}  // namespace eng
