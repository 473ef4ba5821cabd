// The demo's behaviour: counts button taps and releases a spark from the star every second.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/media/ui/Text.h"

namespace app {

class DemoController : public eng::Component {
public:
    int taps = 0;
    int sparks = 0;
    bool plateLanded = false;
    eng::Ref<eng::Text> counter;

    void Tapped();
    eng::Routine Sparks();
    void Inspect(eng::Inspector& in) const override;
};

}  // namespace app
