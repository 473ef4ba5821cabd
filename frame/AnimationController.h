// Keeps the home screen lively: the play button breathes and the icons ripple now and then.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace frame {

class AnimationController : public eng::Component {
public:
    eng::Ref<eng::GameObject> iconList;
    eng::Ref<eng::GameObject> PlayButton;

    float firstWave() const { return firstWave_; }
    float wavePeriod() const { return wavePeriod_; }
    int waves() const { return waves_; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;

private:
    eng::Routine Waves();
    void Wave();
    float firstWave_ = 0, wavePeriod_ = 0;
    int waves_ = 0;
};

}  // namespace frame
