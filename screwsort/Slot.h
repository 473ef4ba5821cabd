// One place a screw can go: in a box (of a kind) or in the waiting bar (any screw).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/render/SpriteRenderer.h"
#include "screwsort/rules/ContainerState.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort::scene {

class Screw;

class Slot : public eng::Component {
public:
    BinderType slotType = BinderType::General;  // ignored in the waiting bar
    eng::Ref<Screw> screw;                      // set when a screw is sent here, before it arrives
    eng::Ref<eng::SpriteRenderer> bg;
    eng::Ref<eng::SpriteRenderer> starLogo;  // StartHead slots only
    eng::Ref<eng::SpriteRenderer> glow;      // waiting slots: pulses when the level is lost
    eng::Ref<eng::GameObject> warning;       // waiting slots: shown on the last one when the bar is full

    // A StartHead slot's star takes the colour table entry of `c`; ordinary slots stay as they are.
    void ChangColor(ColorName c);
    bool IsAvailable() const { return !screw; }
    // The slot as the rules read it.
    rules::SlotState State() const;

    void Inspect(eng::Inspector& in) const override;
};

}  // namespace screwsort::scene
