// Box2D side of the physics sources: the world, contact hooks and conversions. Not for game code.
#pragma once
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/physics/Collider2D.h"
#include "engine/media/physics/Collision2D.h"
#include "engine/media/physics/PhysicsSystem.h"

namespace eng {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Closer than this, two outline points are one (Box2D welds at half of it).
inline constexpr float kWeldDistance = b2_linearSlop;

struct PhysicsSystem::Impl {
    struct Filter : b2ContactFilter {
        PhysicsSystem* system = nullptr;
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };
    // Contacts found inside the step; handed to listeners once the world is unlocked.
    struct PendingContact {
        Ref<Collider2D> a, b;
        bool sensor = false;
        Vec2 normal;  // from a to b
        Vec2 points[b2_maxManifoldPoints];
        int pointCount = 0;
        Vec2 velocityA, velocityB;  // of each body at the first point
    };
    struct Listener : b2ContactListener {
        std::vector<PendingContact>* pending = nullptr;
        void BeginContact(b2Contact* contact) override;
    };

    explicit Impl(Vec2 gravity) : world(ToB2(gravity)) {}
    b2World world;
    Filter filter;
    Listener listener;
    std::vector<PendingContact> pending;
};

}  // namespace eng
