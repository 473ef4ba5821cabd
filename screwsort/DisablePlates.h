// A trigger strip below the screen: a plate body that falls into it is switched off, so fallen
// plates cost nothing and never come back into view.
#pragma once

#include "engine/core/Component.h"
#include "engine/media/physics/Collision2D.h"

namespace screwsort::scene {

class DisablePlates : public eng::Component, public eng::CollisionListener {
public:
    int disabledCount = 0;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void Inspect(eng::Inspector& in) const override { in.Field("disabledCount", disabledCount); }
};

}  // namespace screwsort::scene
