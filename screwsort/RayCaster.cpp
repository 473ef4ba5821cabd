// Picking and the camera shake.
#include "screwsort/RayCaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/media/physics/Physics2D.h"
#include "engine/media/render/EventSystem.h"
#include "screwsort/rules/Picking.h"
#include "screwsort/GameManager.h"
#include "screwsort/Screw.h"
#include "screwsort/ScrewSoundManager.h"

namespace screwsort::scene {

namespace {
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
    if (input.GetPointerDown()) pressSeen_ = true;
    if (input.GetPointerUp()) {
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
    const std::vector<eng::RaycastHit2D> hits = eng::Physics2D::RaycastAll(world, {0, -1}, 0.001f);
    std::vector<rules::PickHit> picks;
    for (const eng::RaycastHit2D& hit : hits) {
        eng::GameObject* go = hit.gameObject();
        if (!go || go->tag != "Screw") continue;
        Screw* s = go->GetComponent<Screw>();
        if (!s || std::find(allScrew.begin(), allScrew.end(), eng::Ref<Screw>(s)) != allScrew.end()) continue;
        allScrew.push_back(s);
        picks.push_back({static_cast<int>(allScrew.size()) - 1, go->layer});
    }
    const auto top = rules::PickTopScrew(picks);
    if (!top) return;
    Screw* screw = allScrew[static_cast<std::size_t>(top->screwId)].Get();
    topScrew = screw;
    topScrewLayer = top->layer;
    if (screw->collider2d.empty() || !screw->collider2d[0]) return;
    resultCol = eng::Physics2D::OverlapCollider(*screw->collider2d[0], filter);
    const bool blocked = std::any_of(resultCol.begin(), resultCol.end(), [&](eng::Collider2D* c) {
        return c->gameObject().layer > topScrewLayer;
    });
    resultCol.clear();
    if (blocked) {
        ++blockedTaps;
        if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->OnWrongScrewTap();
        Shake();
        return;
    }
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->OnCLickScrew();
    if (GameManager* gm = GameManager::instance()) gm->TryToMoveScrew(screw);
}

void RayCaster::Shake() {
    eng::Camera* cam = mainCamera ? mainCamera.Get() : eng::Camera::main(&engine());
    if (!cam) return;
    if (_shakeTimeRemaining <= 0) originalPosition = cam->transform().position();
    _shakeTimeRemaining = shakeDuration;
}

void RayCaster::AdvanceShake() {
    if (_shakeTimeRemaining <= 0) return;
    eng::Camera* cam = mainCamera ? mainCamera.Get() : eng::Camera::main(&engine());
    if (!cam) return;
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
