// Taps on the locked slot at the end of the waiting bar open the extra-slot offer.
#pragma once

#include "engine/core/Component.h"

namespace screwsort::scene {

class ExtraSlotTap : public eng::Component {
public:
    float radius = 0.42f;  // world units around the locked slot's centre that count as on it
    int opened = 0;        // offers opened by a tap (for the dump)

    void Inspect(eng::Inspector& in) const override;

protected:
    void Update() override;

private:
    bool pressSeen_ = false;
};

}  // namespace screwsort::scene
