// The nut template: a hexagonal nut with a tap collider and a screw (head with its slot, body,
// thread, shadow) as child 0, registered as an engine template named "Nut".
#pragma once

#include "engine/core/Engine.h"

namespace nutsort {

inline constexpr const char* kNutTemplate = "Nut";

void RegisterNutTemplate(eng::Engine& e);

// Gives a nut the locked (true) or open (false) multi-nut look.
void SetMultiLook(eng::GameObject* nut, bool locked);

}  // namespace nutsort
