// Builds the toast's look: a dark pill with white text low on the screen, hidden until a message.
#pragma once
#include "engine/core/Engine.h"
#include "frame/Toast.h"

namespace frame {

// The scene's toast, under `canvas` or on a canvas of its own above the screen.
Toast* CreateSceneToast(eng::Engine& e, eng::GameObject* canvas = nullptr);
// The persistent toast under a canvas that outlives scene loads.
ToastWrapper::Toast* CreatePersistentToast(eng::Engine& e, eng::GameObject* canvas);

}  // namespace frame
