// The three objects that outlive every scene load: "Sound Manager", "Ads Scripts" (with the age gate) and
// "DontDestroyPanels" (with the loading overlay and the persistent toast).
#pragma once
#include "engine/core/Engine.h"

namespace frame {

// Creates them on the first call for this engine and does nothing after; the app's first scene
// (later the home screen) calls it from its builder. Clears GlobalValues::isFirstTime.
void EnsurePersistentObjects(eng::Engine& e);

}  // namespace frame
