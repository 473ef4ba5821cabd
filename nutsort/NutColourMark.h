// The colour marks on the nut puzzle's screws: the screw puzzle's white symbols, one per colour,
// drawn on each head while the "Colour marks" switch is on, for players who do not tell colours
// apart.
#pragma once

#include "engine/core/GameObject.h"

namespace nutsort {

// Puts the mark of colour index `colour` on `screw`'s head (replacing the slot) when the switch
// is on; does nothing when it is off.
void AddNutColourMark(eng::GameObject* screw, int colour);
// Puts the mark of the nut's own colour in its hole, so an empty nut tells which screw it wants.
void AddNutHoleMark(eng::GameObject* nut, int colour);

}  // namespace nutsort
