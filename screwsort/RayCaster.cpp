// Picking and the camera shake.
#include "screwsort/RayCaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/media/physics/Colliders.h"
#include "engine/media/physics/Physics2D.h"
#include "engine/media/render/EventSystem.h"
#include "screwsort/rules/Picking.h"
#include "screwsort/GameManager.h"
#include "screwsort/Screw.h"
#include "screwsort/ScrewSoundManager.h"

namespace screwsort::scene {

namespace {
// Turns a finished tap into a screw pick and runs the camera shake that answers a blocked one.
// Update pairs press and release, then Pick gathers the screws under the point, takes the top one
// and asks IsCovered whether something above hides its head. A free screw goes to the GameManager,
// while a covered one is counted and shakes the camera. Pick must set topScrewLayer before it
// calls IsCovered, which compares every collider with it.
geom::Vec2 World(const eng::Transform& t, eng::Vec2 local) {
    const eng::Vec3 w = t.TransformPoint(eng::Vec3(local));
    return {w.x, w.y};
}
// A circle collider's radius grows with the larger of its object's x and y scale.
double WorldRadius(const eng::Transform& t, float radius) {
    const eng::Vec3 s = t.lossyScale();
    return radius * std::max(std::abs(s.x), std::abs(s.y));
}

// Draws points in the cube until one falls inside the sphere, which keeps the spread even; about
// half the draws pass, so two tries are usual.
eng::Vec3 InsideUnitSphere() {
    for (;;) {
        const eng::Vec3 p{eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f),
                          eng::Random::Range(-1.0f, 1.0f)};
        if (p.Length() <= 1.0f) return p;
    }
}
}  // namespace

void RayCaster::Update() {
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->canInteract) return;
    const eng::InputState& input = engine().input();
    const eng::EventSystem* events = eng::EventSystem::current();
    // Read before the release, so a press and release that arrive in the same frame still count as
    // a tap.
    if (input.GetPointerDown()) pressSeen_ = true;
    if (input.GetPointerUp()) {
        // A release while a UI object is selected belongs to the UI and takes no screw, but it
        // still uses up the press.
        if (pressSeen_ && !(events && events->currentSelectedGameObject())) Pick(input.pointerPosition());
        pressSeen_ = false;
    }
    AdvanceShake();
}

void RayCaster::Pick(eng::Vec2 screenPoint) {
    allScrew.clear();
    resultCol.clear();
    topScrew = nullptr;
    topScrewLayer = 0;
    eng::Camera* cam = mainCamera ? mainCamera.Get() : eng::Camera::main(&engine());
    if (!cam) return;
    const eng::Vec2 world = cam->ScreenToWorldPoint(screenPoint);
    // The ray is so short that it amounts to a test of the single point under the finger.
    const std::vector<eng::RaycastHit2D> hits = eng::Physics2D::RaycastAll(world, {0, -1}, 0.001f);
    std::vector<rules::PickHit> picks;
    for (const eng::RaycastHit2D& hit : hits) {
        eng::GameObject* go = hit.gameObject();
        if (!go || go->tag != "Screw") continue;
        Screw* s = go->GetComponent<Screw>();
        // A screw can carry more than one collider and so be hit twice; it is listed once.
        if (!s || std::find(allScrew.begin(), allScrew.end(), eng::Ref<Screw>(s)) != allScrew.end()) continue;
        allScrew.push_back(s);
        // The id handed to the rules is the index in allScrew, not the screw's own screwId, and is
        // used as that index again below.
        picks.push_back({static_cast<int>(allScrew.size()) - 1, go->layer});
    }
    const auto top = rules::PickTopScrew(picks);
    if (!top) return;
    Screw* screw = allScrew[static_cast<std::size_t>(top->screwId)].Get();
    topScrew = screw;
    topScrewLayer = top->layer;
    // IsCovered reads collider2d[0] without a check of its own, so a screw without a head collider
    // must stop here.
    if (screw->collider2d.empty() || !screw->collider2d[0]) return;
    if (IsCovered(*screw)) {
        ++blockedTaps;
        if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->OnWrongScrewTap();
        Shake();
        return;
    }
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->OnCLickScrew();
    if (GameManager* gm = GameManager::instance()) gm->TryToMoveScrew(screw);
}

bool RayCaster::IsCovered(const Screw& screw) {
    const auto* head = dynamic_cast<const eng::CircleCollider2D*>(screw.collider2d[0].Get());
    // A head that is not a circle counts as uncovered.
    if (!head) return false;
    // Physics only finds what lies near the head; whether it covers the head is the rules' test,
    // the one the board model uses too, fed with where the plates are now.
    resultCol = eng::Physics2D::OverlapCollider(*head, filter);
    std::vector<std::vector<geom::Vec2>> outlines;
    struct Disc {
        int layer;
        geom::Vec2 centre;
        double radius;
    };
    std::vector<int> outlineLayers;
    std::vector<Disc> discs;
    for (eng::Collider2D* c : resultCol) {
        const int layer = c->gameObject().layer;
        // Shapes on the screw's own layer or below it cannot cover it.
        if (layer <= topScrewLayer) continue;
        const eng::Transform& t = c->transform();
        if (const auto* poly = dynamic_cast<const eng::PolygonCollider2D*>(c)) {
            for (int i = 0; i < poly->pathCount(); ++i) {
                // Each path becomes an outline of its own; outlineLayers grows in step, so entry i
                // of both belongs together.
                std::vector<geom::Vec2>& out = outlines.emplace_back();
                for (const eng::Vec2& p : poly->GetPath(i)) out.push_back(World(t, c->offset() + p));
                outlineLayers.push_back(layer);
            }
        } else if (const auto* circle = dynamic_cast<const eng::CircleCollider2D*>(c)) {
            discs.push_back({layer, World(t, c->offset()), WorldRadius(t, circle->radius())});
        }
    }
    // These are raw pointers, so none is kept past the test.
    resultCol.clear();
    std::vector<rules::CoverShape> shapes;
    for (std::size_t i = 0; i < outlines.size(); ++i)
        shapes.push_back({outlineLayers[i], outlines[i], {}, 0.0});
    for (const Disc& d : discs) shapes.push_back({d.layer, {}, d.centre, d.radius});
    const eng::Transform& ht = head->transform();
    return rules::IsScrewBlocked(World(ht, head->offset()), WorldRadius(ht, head->radius()), topScrewLayer,
                                 shapes);
}

void RayCaster::Shake() {
    eng::Camera* cam = mainCamera ? mainCamera.Get() : eng::Camera::main(&engine());
    if (!cam) return;
    // Taken only when no shake is running: a second blocked tap in mid-shake would otherwise store
    // a displaced camera as its resting place.
    if (_shakeTimeRemaining <= 0) originalPosition = cam->transform().position();
    _shakeTimeRemaining = shakeDuration;
}

void RayCaster::AdvanceShake() {
    if (_shakeTimeRemaining <= 0) return;
    eng::Camera* cam = mainCamera ? mainCamera.Get() : eng::Camera::main(&engine());
    if (!cam) return;
    // Offsets start from the resting place and not from the last frame's position, so they never
    // add up.
    cam->transform().SetPosition(originalPosition + InsideUnitSphere() * shakeAmount);
    _shakeTimeRemaining -= eng::Time::deltaTime();
    if (_shakeTimeRemaining <= 0) cam->transform().SetPosition(originalPosition);
}

void RayCaster::Inspect(eng::Inspector& in) const {
    in.Field("topScrew", topScrew.Get() ? topScrew->screwId : -1);
    in.Field("topScrewLayer", topScrewLayer);
    std::vector<int> ids;
    for (const auto& s : allScrew) ids.push_back(s ? s->screwId : -1);
    in.Field("allScrew", ids);
    in.Field("shakeAmount", shakeAmount);
    in.Field("shakeDuration", shakeDuration);
    in.Field("originalPosition", originalPosition);
    in.Field("_shakeTimeRemaining", _shakeTimeRemaining);
    in.Field("blockedTaps", blockedTaps);
}

}  // namespace screwsort::scene
