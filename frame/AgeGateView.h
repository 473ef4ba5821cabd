// The age gate's panels, built under the persistent advertising object: a welcome screen with the
// player's profile (age label and slider) and, over it, the age question with its options and the
// confirm button.
#pragma once
#include "engine/core/Engine.h"
#include "frame/ProfileManager.h"

namespace frame {

// Both panels start hidden; the advertising start-up opens them when the age is not yet known.
ProfileManager* CreateAgeGate(eng::Engine& e, eng::GameObject* parent);

}  // namespace frame
