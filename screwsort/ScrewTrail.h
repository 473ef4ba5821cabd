// A short motion trail behind a flying screw: fading, shrinking copies of a soft dot at the
// positions the screw passed over the last frames. The ghosts live under their own root object,
// so they stay where the screw was.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/render/SpriteRenderer.h"

namespace screwsort::scene {

class ScrewTrail : public eng::Component {
public:
    eng::Color startColor = eng::Color::White();
    float width = 0.36f;  // world units at the head of the trail
    int length = 10;      // ghosts
    bool emitting = false;

    void SetEmitting(bool on) { emitting = on; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void EnsureGhosts();
    std::deque<eng::Vec3> history_;
    eng::Ref<eng::GameObject> root_;
    std::vector<eng::Ref<eng::SpriteRenderer>> ghosts_;
};

}  // namespace screwsort::scene
