// The physics world: stepping, transform sync, the collision matrix, contact delivery and queries.
#include "engine/media/physics/PhysicsSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/media/physics/PhysicsInternal.h"
#include "engine/media/physics/Rigidbody2D.h"

namespace eng {

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
GameObject* Collision2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

// Replaces Box2D's own category and mask test, so the layer matrix alone decides here. It reads
// the layer stored in builtLayer_, not the object's live one.
bool PhysicsSystem::Impl::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return system->LayersCollide(ColliderOf(a)->builtLayer_, ColliderOf(b)->builtLayer_);
}

// Box2D calls this inside Step while the world is locked and bodies cannot be created or
// destroyed, so the contact is only recorded here. DispatchContacts delivers it afterwards.
void PhysicsSystem::Impl::Listener::BeginContact(b2Contact* contact) {
    PendingContact p;
    b2Fixture *fa = contact->GetFixtureA(), *fb = contact->GetFixtureB();
    p.a = ColliderOf(fa);
    p.b = ColliderOf(fb);
    p.sensor = fa->IsSensor() || fb->IsSensor();
    // Box2D computes no contact points for sensors, so the normal, points and velocities keep
    // their defaults.
    if (!p.sensor) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        p.normal = FromB2(wm.normal);
        p.pointCount = contact->GetManifold()->pointCount;
        for (int i = 0; i < p.pointCount; ++i) p.points[i] = FromB2(wm.points[i]);
        // Velocities are sampled now, before Box2D resolves this contact, because after the step
        // they would already show the bounce. If there is no contact point, the centre of the
        // first body stands in.
        b2Vec2 at = p.pointCount > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
        p.velocityA = FromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
        p.velocityB = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
    }
    pending->push_back(std::move(p));
}

PhysicsSystem& PhysicsSystem::Install(Engine& engine, const PhysicsSettings& settings) {
    // A repeated Install returns the existing system, and the new settings are ignored.
    if (auto* s = engine.GetSystem<PhysicsSystem>()) return *s;
    auto sys = std::make_unique<PhysicsSystem>(engine, settings);
    PhysicsSystem* raw = sys.get();
    engine.AddSystem(std::move(sys));
    return *raw;
}

PhysicsSystem* PhysicsSystem::Find(const Engine& engine) { return engine.GetSystem<PhysicsSystem>(); }

// Bad settings are replaced rather than rejected: non-finite gravity becomes (0, -9.81) and
// iteration counts below 1 become 1.
PhysicsSystem::PhysicsSystem(Engine& engine, const PhysicsSettings& settings)
    : engine_(engine),
      impl_(std::make_unique<Impl>(Finite(settings.gravity) ? settings.gravity : Vec2{0, -9.81f})),
      velocityIterations_(std::max(1, settings.velocityIterations)),
      positionIterations_(std::max(1, settings.positionIterations)),
      queriesHitTriggers_(settings.queriesHitTriggers) {
    // Bit b of masks_[a] is set when layers a and b collide. At the start every pair does,
    // including a layer with itself.
    masks_.fill(0xFFFFFFFFu);
    impl_->filter.system = this;
    // The world and the listener hold plain pointers into Impl, which lives on the heap and so
    // keeps its address. DispatchContacts empties this vector but leaves it in place.
    impl_->listener.pending = &impl_->pending;
    impl_->world.SetContactFilter(&impl_->filter);
    impl_->world.SetContactListener(&impl_->listener);
}

PhysicsSystem::~PhysicsSystem() {
    // Normally every component has left already (the engine clears objects before systems);
    // anything still here must not touch the world once it is gone.
    for (auto* c : std::vector<Collider2D*>(colliders_)) c->ReleaseAll();
    // Like the loop above, this walks a copy, so a body that unregisters itself on release does
    // not disturb the iteration.
    for (auto* rb : std::vector<Rigidbody2D*>(bodies_)) rb->Release();
    // Impl's members are destroyed in reverse order, the listener before the world, so the world
    // must not keep a pointer to it.
    impl_->world.SetContactListener(nullptr);
}

Vec2 PhysicsSystem::gravity() const { return FromB2(impl_->world.GetGravity()); }

void PhysicsSystem::SetGravity(Vec2 g) {
    if (!Finite(g)) {
        Log::Error("physics: gravity must be finite; keeping the old value");
        return;
    }
    impl_->world.SetGravity(ToB2(g));
    // Box2D does not apply gravity to sleeping bodies, so a resting one would otherwise hang where
    // it is after the change.
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        Log::Error(Str("physics: IgnoreLayerCollision(", a, ", ", b, "): layers are 0-31"));
        return;
    }
    // Both masks change together to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 of
    // masks_[3] and bit 3 of masks_[5]. With a == b both lines touch the same bit, which is
    // harmless.
    uint32_t ba = 1u << a, bb = 1u << b;
    if (ignore) {
        masks_[a] &= ~bb;
        masks_[b] &= ~ba;
    } else {
        masks_[a] |= bb;
        masks_[b] |= ba;
    }
    Refilter();
}

bool PhysicsSystem::GetIgnoreLayerCollision(int a, int b) const {
    // An unknown layer reads as not ignored, and unlike the setter this logs nothing.
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return !LayersCollide(a, b);
}

// Needed in both directions: Box2D also looks for new pairs on refiltering, so shapes that already
// overlap can start to collide once their layers are no longer ignored.
void PhysicsSystem::Refilter() {
    // Existing contacts are re-tested against the matrix on the next step.
    for (auto* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

void PhysicsSystem::Register(Collider2D* c) {
    // Registering twice keeps a single entry; a duplicate would be synced twice.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}
void PhysicsSystem::Unregister(Collider2D* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}
void PhysicsSystem::Register(Rigidbody2D* rb) {
    if (std::find(bodies_.begin(), bodies_.end(), rb) == bodies_.end()) bodies_.push_back(rb);
}
void PhysicsSystem::Unregister(Rigidbody2D* rb) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), rb), bodies_.end());
}

size_t PhysicsSystem::bodyCount() const { return static_cast<size_t>(impl_->world.GetBodyCount()); }

// The order matters. Bodies take their transforms first, colliders then sync against those bodies
// and may rebuild shapes, and mass is applied last to bodies marked dirty by then.
void PhysicsSystem::SyncTransforms() {
    for (auto* rb : bodies_) rb->SyncToBody();
    for (auto* c : colliders_) c->Sync();
    for (auto* rb : bodies_)
        if (rb->massDirty_) rb->ApplyMass();
}

void PhysicsSystem::FixedStep(float dt) {
    // Written as !(dt > 0) so that NaN is refused along with zero and negative steps.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    SyncTransforms();
    for (auto* rb : bodies_) rb->PrepareStep(dt);
    impl_->world.Step(dt, velocityIterations_, positionIterations_);
    for (auto* rb : bodies_) rb->WriteBack();
    // Runs last, once the world is unlocked, all bodies have written back and the loops over
    // bodies_ are over, so a listener that adds or removes bodies cannot upset them.
    DispatchContacts();
}

namespace {
// Listeners on the collider's object, then on its rigidbody's object when that is another one.
std::vector<Ref<Component>> ListenersFor(Collider2D& c) {
    // Holds Refs rather than plain pointers because a callback may destroy a component that is
    // still waiting in this list.
    std::vector<Ref<Component>> out;
    auto collect = [&](GameObject& go) {
        for (auto& comp : go.components())
            if (dynamic_cast<CollisionListener*>(comp.get())) out.emplace_back(comp.get());
    };
    collect(c.gameObject());
    // The second condition keeps a listener from being told twice when collider and rigidbody
    // share an object.
    if (Rigidbody2D* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
        collect(rb->gameObject());
    return out;
}

// Reports one contact from the side of self: its listeners are called, and collider in the message
// is the other one. All points share the single normal.
void DeliverCollision(Collider2D& self, Collider2D& other, Vec2 normalTowardSelf, const Vec2* points,
                      int count, Vec2 relativeVelocity) {
    Collision2D col;
    col.collider = &other;
    col.otherCollider = &self;
    col.rigidbody = other.attachedRigidbody();
    col.relativeVelocity = relativeVelocity;
    for (int i = 0; i < count; ++i) col.contacts.push_back({points[i], normalTowardSelf});
    for (auto& ref : ListenersFor(self)) {
        Component* comp = ref.Get();
        // Checked just before each call, since an earlier listener may have destroyed or disabled
        // this one.
        if (!comp || !comp->isActiveAndEnabled()) continue;
        dynamic_cast<CollisionListener*>(comp)->OnCollisionEnter2D(col);
        // Once either collider is switched off, the remaining listeners are not told of the
        // contact.
        if (!self.isActiveAndEnabled() || !other.isActiveAndEnabled()) return;
    }
}

void DeliverTrigger(Collider2D& self, Collider2D& other) {
    for (auto& ref : ListenersFor(self)) {
        Component* comp = ref.Get();
        if (!comp || !comp->isActiveAndEnabled()) continue;
        dynamic_cast<CollisionListener*>(comp)->OnTriggerEnter2D(other);
        if (!self.isActiveAndEnabled() || !other.isActiveAndEnabled()) return;
    }
}
}  // namespace

void PhysicsSystem::DispatchContacts() {
    // The queue is moved out first, so a contact recorded while listeners run joins the next
    // dispatch and does not invalidate this loop. The clear puts the moved-from vector in a known
    // empty state.
    auto pending = std::move(impl_->pending);
    impl_->pending.clear();
    for (auto& p : pending) {
        // A listener earlier in the list may have switched either side off.
        auto live = [&] { return p.a && p.b && p.a->isActiveAndEnabled() && p.b->isActiveAndEnabled(); };
        if (!live()) continue;
        if (p.sensor) {
            DeliverTrigger(*p.a, *p.b);
            if (live()) DeliverTrigger(*p.b, *p.a);
        } else {
            // The stored normal runs from a to b, so a gets it negated. If a falls at (0, -3) onto
            // a still b below it, a hears normal (0, 1) and velocity (0, 3), and b hears (0, -1)
            // and (0, -3).
            DeliverCollision(*p.a, *p.b, -p.normal, p.points, p.pointCount, p.velocityB - p.velocityA);
            if (live())
                DeliverCollision(*p.b, *p.a, p.normal, p.points, p.pointCount, p.velocityA - p.velocityB);
        }
    }
}

// ---- Queries ----

namespace {
// Topmost first: higher layer, then nearer the camera (smaller z), then the newer collider.
bool Above(const Collider2D* a, const Collider2D* b) {
    // Uses the object's live layer, unlike the contact filter. Each later key counts only when the
    // earlier ones are equal.
    int la = a->gameObject().layer, lb = b->gameObject().layer;
    if (la != lb) return la > lb;
    float za = a->transform().position().z, zb = b->transform().position().z;
    if (za != zb) return za < zb;
    return a->creationIndex() > b->creationIndex();
}

void SortTopmost(std::vector<Collider2D*>& v) { std::sort(v.begin(), v.end(), Above); }

// Gathers candidates only. Box2D compares enlarged boxes, so a fixture found here may still miss,
// and callers must run an exact test.
struct AabbCollector : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

b2AABB BoxAround(Vec2 c, float r) {
    b2AABB box;
    box.lowerBound = {c.x - r, c.y - r};
    box.upperBound = {c.x + r, c.y + r};
    return box;
}
}  // namespace

bool PhysicsSystem::Accepts(const Collider2D* c, uint32_t layerMask) const {
    if (!c || !c->isActiveAndEnabled()) return false;
    if (c->isTrigger() && !queriesHitTriggers_) return false;
    int layer = c->gameObject().layer;
    // The range check comes first because shifting a 32-bit value by a negative amount or by 32
    // and more is undefined. A mask of 5 accepts layers 0 and 2.
    return layer >= 0 && layer < kLayerCount && ((layerMask >> layer) & 1u);
}

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                    uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    float dirLen = direction.Length();
    // Infinity is allowed as a distance and clamped below; NaN is not. The length limit avoids
    // dividing by almost zero when the direction is normalised.
    if (!Finite(origin) || !Finite(direction) || dirLen < 1e-9f || std::isnan(distance)) {
        Log::Error("physics: RaycastAll needs a finite origin and a non-zero finite direction");
        return hits;
    }
    // A negative distance finds nothing and is not logged, while zero still runs the point test at
    // the origin.
    if (distance < 0) return hits;
    // Turns an unlimited ray into one with a finite end point, which Box2D needs. Hit fractions
    // are relative to this clamped length.
    distance = std::min(distance, kMaxRayDistance);
    SyncTransforms();
    Vec2 dir = direction / dirLen;

    // A collider can own several fixtures, so the nearest hit is kept for each collider. A hit at
    // distance 0 from the inside test cannot be displaced by the cast that follows.
    std::unordered_map<Collider2D*, RaycastHit2D> best;
    auto keep = [&](Collider2D* c, Vec2 point, Vec2 normal, float d) {
        if (!Accepts(c, layerMask)) return;
        auto it = best.find(c);
        if (it != best.end() && it->second.distance <= d) return;
        best[c] = {c, point, normal, d, distance > 0 ? d / distance : 0};
    };

    // Box2D does not report shapes the ray starts in; these count as hits at distance 0.
    AabbCollector inside;
    impl_->world.QueryAABB(&inside, BoxAround(origin, 1e-4f));
    // There is no surface to take a normal from inside a shape, so the hit faces back along the
    // ray.
    for (b2Fixture* f : inside.found)
        if (f->TestPoint(ToB2(origin))) keep(ColliderOf(f), origin, -dir, 0);

    // Far from the origin a short ray can round to no length at all (1 mm at 1e9 m), which Box2D
    // cannot cast; such a ray is only the point test above.
    const b2Vec2 from = ToB2(origin), to = ToB2(origin + dir * distance);
    const bool castable = std::isfinite(to.x) && std::isfinite(to.y) && (to - from).LengthSquared() > 0.0f;
    if (distance > 0 && castable) {
        struct RayCollector : b2RayCastCallback {
            std::function<void(b2Fixture*, b2Vec2, b2Vec2, float)> onHit;
            float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
                onHit(f, p, n, fraction);
                return 1;  // keep going: every hit, not just the nearest
            }
        } ray;
        // Box2D gives the hit as a fraction of the ray: 0.25 on an 8 m ray is 2 m.
        ray.onHit = [&](b2Fixture* f, b2Vec2 p, b2Vec2 n, float fraction) {
            keep(ColliderOf(f), FromB2(p), FromB2(n), fraction * distance);
        };
        impl_->world.RayCast(&ray, from, to);
    }

    for (auto& [c, h] : best) hits.push_back(h);
    // The map yields its entries in no useful order, so the sort alone makes the result
    // repeatable.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return Above(a.collider, b.collider);
    });
    return hits;
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vec2 point, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    if (!Finite(point)) return out;
    SyncTransforms();
    AabbCollector q;
    impl_->world.QueryAABB(&q, BoxAround(point, 1e-4f));
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        // The exact test and the filter come before the search for duplicates, which is needed
        // because a collider may have several fixtures at the point.
        if (f->TestPoint(ToB2(point)) && Accepts(c, layerMask) &&
            std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
    }
    SortTopmost(out);
    return out;
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    if (!Finite(center) || !std::isfinite(radius) || radius <= 0) return out;
    SyncTransforms();
    b2CircleShape probe;
    probe.m_radius = radius;
    probe.m_p = ToB2(center);
    // The probe's centre is already in world coordinates, so its transform must be the identity.
    b2Transform identity;
    identity.SetIdentity();
    AabbCollector q;
    impl_->world.QueryAABB(&q, BoxAround(center, radius));
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        // A collider already listed is skipped before the costlier shape test.
        if (!Accepts(c, layerMask) || std::find(out.begin(), out.end(), c) != out.end()) continue;
        // Box2D tests one child of a shape at a time, and one overlapping child is enough.
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            if (b2TestOverlap(&probe, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) {
                out.push_back(c);
                break;
            }
        }
    }
    SortTopmost(out);
    return out;
}

std::vector<Collider2D*> PhysicsSystem::OverlapCollider(const Collider2D& collider, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    // Must come before fixtures_ is read, since syncing can rebuild the shapes. A collider that
    // has none returns an empty list.
    SyncTransforms();
    for (b2Fixture* mine : collider.fixtures_) {
        if (!mine->GetBody()->IsEnabled()) continue;
        const b2Transform& xfA = mine->GetBody()->GetTransform();
        for (int ca = 0; ca < mine->GetShape()->GetChildCount(); ++ca) {
            b2AABB box;
            // The box is computed from the current transform and only narrows the candidates;
            // b2TestOverlap decides on the real shapes.
            mine->GetShape()->ComputeAABB(&box, xfA, ca);
            AabbCollector q;
            impl_->world.QueryAABB(&q, box);
            for (b2Fixture* f : q.found) {
                Collider2D* c = ColliderOf(f);
                // Skips all fixtures of the collider itself, so a collider made of several pieces
                // does not report itself. Others on the same body are still reported.
                if (c == &collider || !Accepts(c, layerMask) ||
                    std::find(out.begin(), out.end(), c) != out.end())
                    continue;
                for (int cb = 0; cb < f->GetShape()->GetChildCount(); ++cb) {
                    if (b2TestOverlap(mine->GetShape(), ca, f->GetShape(), cb, xfA,
                                      f->GetBody()->GetTransform())) {
                        out.push_back(c);
                        break;
                    }
                }
            }
        }
    }
    SortTopmost(out);
    return out;
}

}  // namespace eng
