// Hides fallen plates.
#include "screwsort/DisablePlates.h"

#include "engine/core/GameObject.h"
#include "engine/media/physics/Collider2D.h"
#include "engine/media/physics/Rigidbody2D.h"

namespace screwsort::scene {

// Switches off the whole body behind the entering collider; the active test keeps a plate with
// several colliders from being counted twice.
void DisablePlates::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::Rigidbody2D* rb = other.attachedRigidbody();
    if (!rb || !rb->gameObject().activeSelf()) return;
    rb->gameObject().SetActive(false);
    ++disabledCount;
}

}  // namespace screwsort::scene
