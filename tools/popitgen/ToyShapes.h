// The 36 pop-it toys, made by rule so the set is the same on every run: an outline, the bubbles
// laid on a grid inside it and grouped by row band, and the settings each toy carries (flip axis,
// dressing mode, one colour per group).
#pragma once
#include "popit/rules/ToyDesign.h"

namespace popitgen {

// Toy `n` (0..35); the same numbers always give the same toys.
popit::rules::ToyDesign MakeToy(int n);

}  // namespace popitgen
