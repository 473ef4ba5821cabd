// Slot tint and state.
#include "screwsort/Slot.h"

#include "engine/core/GameObject.h"
#include "screwsort/Screw.h"
#include "screwsort/ScrewGlobalValues.h"

namespace screwsort::scene {

// Paints a star slot's logo from the shared colour table and turns the slot's scene references
// into a plain SlotState value for the rules.
void Slot::ChangColor(ColorName c) {
    if (slotType != BinderType::StartHead || !starLogo) return;
    starLogo->color = ScrewGlobalValues::ColorOf(c);
}

rules::SlotState Slot::State() const {
    rules::SlotState s;
    s.slotType = slotType;
    // The screw is reported from the moment it is assigned, with Landed() telling a flying one
    // from an arrived one. An empty slot leaves the field at its default.
    if (const Screw* sc = screw.Get())
        s.screw = rules::ScrewInSlot{sc->screwId, sc->binderColor, sc->binderType, sc->Landed()};
    return s;
}

void Slot::Inspect(eng::Inspector& in) const {
    in.Enum("slotType", ToString(slotType).data());
    in.Field("screw", screw.Get() ? screw->screwId : -1);
    in.Field("screwLanded", screw.Get() ? screw->Landed() : false);
    in.Field("starLogoColor", starLogo ? starLogo->color : eng::Color::Clear());
    in.Field("glowShown", glow && glow->gameObject().activeSelf());
    in.Field("warningShown", warning && warning->activeSelf());
}

}  // namespace screwsort::scene
