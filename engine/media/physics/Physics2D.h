// Static physics queries and settings over the current engine's physics world.
//
// Result order (ray casts by distance first, ties and point/overlap results by this rule):
// the topmost collider first, which is the higher `layer` (a higher layer is nearer the player),
// then the smaller world z (nearer the camera), then the collider created last. The event system
// picks the first object of OverlapPointAll as the world object under a pointer.
//
// Every query first pushes moved transforms into the world, so it sees objects where they are now.
// A shape the ray starts inside counts as a hit at distance 0. Overlap tests include Box2D's
// collision skin of 1 cm around polygons and edges. Without a physics system they return nothing.
#pragma once
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/media/physics/PhysicsSystem.h"

namespace eng::Physics2D {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

Vec2 gravity();
void SetGravity(Vec2 g);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
void SyncTransforms();

// Every collider along the ray, nearest first, one hit per collider.
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                     uint32_t layerMask = kAllLayers);
// The nearest hit.
std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                    uint32_t layerMask = kAllLayers);
// The topmost collider containing the point, or null.
Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
// Colliders overlapping `collider` (not itself) on the layers of the mask.
std::vector<Collider2D*> OverlapCollider(const Collider2D& collider, uint32_t layerMask = kAllLayers);

using WorldPicker = std::function<std::vector<GameObject*>(Vec2 worldPoint)>;
// Objects whose colliders contain a world point, topmost first, each once; for the event system.
// It reads the engine's physics system at every call, so it may be made before Install.
WorldPicker MakeWorldPicker(Engine& engine, uint32_t layerMask = kAllLayers);
WorldPicker MakeWorldPicker();  // over the current engine

}  // namespace eng::Physics2D
