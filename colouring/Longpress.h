// Hold still for 0.3 s to colour by dragging: once the hold is recognised it stays on until the
// finger lifts, whatever the finger does meanwhile, and its icon shows.
#pragma once
#include "engine/core/Component.h"

namespace colouring {

class Longpress : public eng::Component {
public:
    static inline bool isLongPressed = false;
    float holdTime = 0.3f;  // seconds
    float slop = 10;        // reference pixels the finger may drift while the hold is timed
    eng::GameObject* icon = nullptr;

    void Clear();
    void Inspect(eng::Inspector& in) const override;

protected:
    void Update() override;
    void OnDestroy() override { isLongPressed = false; }

private:
    bool timing_ = false;
    float held_ = 0;
    eng::Vec2 start_;
};

}  // namespace colouring
