// Static physics calls: forward to the current engine's physics system.
#include "engine/media/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/media/physics/Collider2D.h"

namespace eng::Physics2D {
namespace {
// Looked up on each call and not cached, so a change of current engine or a later Install is
// picked up. Null when there is no engine or no physics system.
PhysicsSystem* System() {
    Engine* e = Engine::Current();
    return e ? PhysicsSystem::Find(*e) : nullptr;
}
}  // namespace

Vec2 gravity() {
    auto* s = System();
    // Without a system this reports the default gravity of PhysicsSettings, not zero.
    return s ? s->gravity() : PhysicsSettings{}.gravity;
}

void SetGravity(Vec2 g) {
    // A setting that cannot be stored is logged, whereas the queries below just return empty
    // results.
    if (auto* s = System())
        s->SetGravity(g);
    else
        Log::Error("Physics2D::SetGravity: no physics system installed");
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    if (auto* s = System())
        s->IgnoreLayerCollision(a, b, ignore);
    else
        Log::Error("Physics2D::IgnoreLayerCollision: no physics system installed");
}

bool GetIgnoreLayerCollision(int a, int b) {
    auto* s = System();
    // Without a system no pair counts as ignored.
    return s && s->GetIgnoreLayerCollision(a, b);
}

void SyncTransforms() {
    if (auto* s = System()) s->SyncTransforms();
}

std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    auto* s = System();
    return s ? s->RaycastAll(origin, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    // Collects and sorts all hits before taking the first, so it costs as much as RaycastAll.
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask) {
    // The list arrives sorted topmost first, so its front is the answer.
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask) {
    auto* s = System();
    return s ? s->OverlapPointAll(point, layerMask) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    auto* s = System();
    return s ? s->OverlapCircleAll(center, radius, layerMask) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> OverlapCollider(const Collider2D& collider, uint32_t layerMask) {
    // Uses the engine that owns the collider, which need not be the current one.
    PhysicsSystem* s = PhysicsSystem::Find(collider.engine());
    return s ? s->OverlapCollider(collider, layerMask) : std::vector<Collider2D*>{};
}

WorldPicker MakeWorldPicker(Engine& engine, uint32_t layerMask) {
    // The picker keeps this plain pointer, so the engine must outlive it. The system is found
    // again inside the lambda.
    Engine* e = &engine;
    return [e, layerMask](Vec2 p) {
        std::vector<GameObject*> out;
        PhysicsSystem* s = PhysicsSystem::Find(*e);
        if (!s) return out;
        for (Collider2D* c : s->OverlapPointAll(p, layerMask)) {
            // One object may carry several colliders. Keeping its first appearance leaves it at
            // the rank of its topmost collider.
            GameObject* go = &c->gameObject();
            if (std::find(out.begin(), out.end(), go) == out.end()) out.push_back(go);
        }
        return out;
    };
}

WorldPicker MakeWorldPicker() {
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error("Physics2D::MakeWorldPicker: no engine");
        // Callers still get a picker they can invoke, but this one stays empty even if an engine
        // becomes current later.
        return [](Vec2) { return std::vector<GameObject*>{}; };
    }
    // Binds the engine that is current now, so a later change of current engine does not affect
    // the picker.
    return MakeWorldPicker(*e);
}

}  // namespace eng::Physics2D
