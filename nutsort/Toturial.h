// The guided first levels (indexes 0 and 1): a hand points at a screw that fits the hole, and
// once it is lifted, at the hole. On level 1 a message takes over after two nuts are solved.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace nutsort {

class Spindar;

class Toturial : public eng::Component {
public:
    eng::Ref<eng::GameObject> hintHand, tutorialToast;
    eng::Ref<Spindar> GM;
    int tempNut = -1;  // the nut last pointed at
    int remScrewAtStart = 0;
    int pointingAt = -1;  // the nut the hand points at now, or -1

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    eng::Routine Begin();
    eng::Routine Finish();
    void search();
    void PointAt(int nut);
    bool started_ = false;
};

}  // namespace nutsort
