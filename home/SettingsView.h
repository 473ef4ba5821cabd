// Builds the settings panel ("SettingPanel", hidden until opened) and its `Universal` on a canvas;
// the home screen and the screw puzzle's screen both use it.
#pragma once

#include "engine/core/Engine.h"
#include "home/Universal.h"

namespace home {

// Under `canvas`: the panel (a backdrop with a canvas group, its first child the box) and an
// object "Universal" carrying the component.
Universal* BuildSettingsPanel(eng::Engine& e, eng::GameObject* canvas);

}  // namespace home
